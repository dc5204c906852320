#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The sanitizer run's suppressions hide leaks of system libraries only: a
# leak of ours, from main, an event loop or a thread, still fails the run.
# Runs with the environment every sanitized test gets.
set -uo pipefail
probe=${1:?leak probe}
failed=0
for where in main event-loop thread; do
  report=$(QT_QPA_PLATFORM=offscreen "$probe" "$where" 2>&1)
  status=$?
  if [[ $status -eq 0 ]]; then
    echo "FAIL $where: the leak went unreported (exit 0)"; failed=1
  elif ! grep -q 'Direct leak of 77 byte' <<<"$report" || ! grep -q 'LeakOnPurpose' <<<"$report"; then
    echo "FAIL $where: exit $status without the leak's report:"; echo "$report"; failed=1
  else
    echo "ok   $where: reported, exit $status"
  fi
done
exit $failed
