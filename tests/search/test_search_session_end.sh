#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The search service leaves with its session: once the session bus that
# started it is gone, it ends at once instead of idling out its minute.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: test_search_session_end.sh BUILD_DIR BUS_NAME}
name=${2:?bus name}
pid=$("$here/run_on_session_bus.sh" "$build" bash -c '
  gdbus call --session --dest "$1" --object-path /runner --method org.kde.krunner1.Match "1 inch" >/dev/null
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$1" | sed -E "s/^\(uint32 ([0-9]+),\)$/\1/"' - "$name" 2>/dev/null)
[[ $pid =~ ^[0-9]+$ ]] || { echo "the service did not start: '$pid'" >&2; exit 1; }
for _ in $(seq 100); do
  [[ -d /proc/$pid ]] || { echo "service $pid left with its session"; exit 0; }
  sleep 0.1
done
echo "service $pid still runs 10 s after its session bus ended" >&2
kill "$pid"
exit 1
