#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window under a Wayland compositor (weston, headless): it is configured,
# draws into its surface, and names itself to the compositor by the
# application ID of its desktop entry, so task bars match the two.
set -uo pipefail
program=${1:?usage: test_wayland_window.sh PATH_TO_MEVRANO APP_ID}
app_id=${2:?application ID}

tmp=$(mktemp -d -t mevrano-wayland.XXXXXX)
chmod 700 "$tmp"
weston_pid= app_pid=
stop() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap stop EXIT
export XDG_RUNTIME_DIR=$tmp
unset DISPLAY

weston --backend=headless-backend.so --use-pixman --socket=mevrano-test --idle-time=0 \
  --width=800 --height=600 --no-config >"$tmp/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do [[ -S $tmp/mevrano-test ]] && break; sleep 0.05; done
[[ -S $tmp/mevrano-test ]] || { echo "weston did not start" >&2; cat "$tmp/weston.log" >&2; exit 1; }

# The client's protocol log shows what it asked of the compositor. Objects
# are written wl_surface@12 by libwayland before 1.23 (Debian 12) and
# wl_surface#12 from then on (Debian 13).
WAYLAND_DISPLAY=mevrano-test QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client \
  "$program" >"$tmp/program.log" 2>&1 &
app_pid=$!
drawn=
for _ in $(seq 400); do
  if grep -q 'ack_configure' "$tmp/program.log" &&
    grep -Eq 'wl_surface[@#][0-9]+\.attach\(wl_buffer' "$tmp/program.log"; then
    drawn=yes
    break
  fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
failures=0
[[ -n $drawn ]] || { echo "FAIL: the window was never configured and drawn" >&2; failures=1; }
grep -q "set_app_id(\"$app_id\")" "$tmp/program.log" ||
  { echo "FAIL: the window did not name itself $app_id" >&2; failures=1; }
if ((failures)); then
  grep -v '^\[' "$tmp/program.log" | tail -20 >&2
  exit 1
fi
echo "the window is drawn under weston as $app_id"
