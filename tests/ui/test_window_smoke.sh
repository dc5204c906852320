#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program: without any display, or with one it cannot reach, it
# says so and fails with status 1; in a virtual
# X display it maps its window, and Alt+X (the exit button) ends it with 0.
# Opened on a phrase it shows the conversion; on a phrase it does not
# understand, the error box.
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

# Alt+X (the exit button) ends the program with status 0.
exit_with_alt_x() {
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
}

# The error box: a second top-level window captioned with the program's
# name, shown (Qt's hidden client-leader window bears the name too).
error_box() {
  local id
  for id in $(xwininfo -root -tree | awk '/ "mevrano": / { print $1 }'); do
    xwininfo -id "$id" | grep -q IsViewable && { echo "$id"; return; }
  done
  return 0
}

xvfb_run_program "$program"
xvfb_wait_for_window
exit_with_alt_x
echo "window $window mapped; Alt+X ended the program with status 0"

# Opened on a phrase: the output box holds the result, read through the
# clipboard (Tab from the input box, select all, copy), and no error box.
xvfb_run_program "$program" --query "3평 m²"
xvfb_wait_for_window
if python3 -c 'import tkinter' 2>/dev/null; then
  copied=
  for _ in $(seq 20); do
    xdotool key Tab ctrl+a ctrl+c shift+Tab
    copied=$(python3 -c 'import tkinter; r = tkinter.Tk(); r.withdraw(); print(r.clipboard_get())' 2>/dev/null) || true
    [[ $copied == 9.917355 ]] && break
    sleep 0.1
  done
  [[ $copied == 9.917355 ]] || { echo "opened on \"3평 m²\", the output box holds \"$copied\"" >&2; exit 1; }
else
  echo "python3-tk missing: the output box is not read"
fi
[[ -z $(error_box) ]] || { echo "an error box came up for \"3평 m²\"" >&2; exit 1; }
exit_with_alt_x
echo "opened on \"3평 m²\": 9.917355 in the output box; Alt+X ended the program with status 0"

# A phrase not understood: the window as usual and the error box over it.
xvfb_run_program "$program" 5 floops
xvfb_wait_for_window
box=
for _ in $(seq 100); do box=$(error_box); [[ -n $box ]] && break; sleep 0.05; done
[[ -n $box ]] || { echo "no error box for \"5 floops\"" >&2; exit 1; }
xdotool windowfocus --sync "$box" key Return
for _ in $(seq 100); do [[ -z $(error_box) ]] && break; sleep 0.05; done
[[ -z $(error_box) ]] || { echo "Return did not close the error box" >&2; exit 1; }
xdotool windowfocus --sync "$window"
exit_with_alt_x
echo "opened on \"5 floops\": the error box came up and closed; Alt+X ended the program with status 0"
