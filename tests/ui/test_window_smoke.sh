#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program: without any display, or with one it cannot reach, it
# says so and fails with status 1; in a virtual
# X display it maps its window, and Alt+X (the exit button) ends it with 0.
# Exit 77 (skipped) when Xvfb or xdotool is missing.
set -euo pipefail
program=${1:?usage: test_window_smoke.sh PATH_TO_MEVRANO}

# No display at all.
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1) || status=$?
if [[ $status -eq 0 || $message != *"no display"* ]]; then
  echo "without a display: status $status, message: $message" >&2
  exit 1
fi

# A display that nobody serves: the same message and status, no abort.
unserved=97
while [[ -e /tmp/.X11-unix/X$unserved ]]; do unserved=$((unserved + 1)); done
status=0
message=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:$unserved "$program" 2>&1) || status=$?
if [[ $status -ne 1 || $message != *"no display"*":$unserved"* ]]; then
  echo "with DISPLAY=:$unserved unserved: status $status, message: $message" >&2
  exit 1
fi

for tool in Xvfb xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
source "$(dirname "$0")/../../tools/xvfb_window.sh"
trap xvfb_stop EXIT
xvfb_start
xvfb_run_program "$program"
xvfb_wait_for_window
# Sent again while the program may still be taking the keyboard.
for _ in $(seq 10); do
  xdotool key alt+x
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break 2; sleep 0.05; done
done
kill -0 "$app_pid" 2>/dev/null && { echo "Alt+X did not end the program" >&2; exit 1; }
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || { echo "exit status $status" >&2; cat "$xvfb_tmp/program.log" >&2; exit 1; }
echo "window $window mapped; Alt+X ended the program with status 0"
