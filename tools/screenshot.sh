#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of the real window, taken in a private virtual X display.
#
#   tools/screenshot.sh [-b BUILD_DIR] [-o OUT_DIR] [-s SCALE] [NAME=KEYS ...]
#
# Writes OUT_DIR/startup.png (the window as it first shows) and
# OUT_DIR/converted.png (100 converted from "inch" to "cm" with the keyboard).
# Each NAME=KEYS argument then sends KEYS, xdotool key names separated by
# blanks, to the program and writes OUT_DIR/NAME.png of the whole screen, so
# dialogs show beside the window:
#
#   tools/screenshot.sh 'about=alt+h Up Return' 'help=Return F1'
#
# takes the about box, then closes it (Return) and takes the help window. A
# dialog a shot leaves open stays open for the next shot; at the end the
# script closes whatever is still open (Escape, or Return for the about box)
# before it ends the program with Alt+X. -s draws at a scale (1.25, 2), in a
# screen as much larger. Defaults: BUILD_DIR=build, OUT_DIR=shots, SCALE=1.
# Needs xvfb, x11-utils, xdotool and netpbm (tools/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build out=shots scale=1
usage() { sed -n '4,21p' "$0" >&2; exit 2; }
while getopts "b:o:s:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    o) out=$OPTARG ;;
    s) scale=$OPTARG ;;
    *) usage ;;
  esac
done
[[ $scale =~ ^[0-9]+(\.[0-9]+)?$ ]] && awk -v s="$scale" 'BEGIN { exit !(s >= 0.5 && s <= 4) }' || {
  echo "screenshot: -s takes a scale from 0.5 to 4, such as 1.25 or 2" >&2
  exit 2
}
export QT_SCALE_FACTOR=$scale
shift $((OPTIND - 1))
program=$build/ui/mevrano
[[ -x $program ]] || { echo "screenshot: $program not built" >&2; exit 1; }
for tool in Xvfb xwininfo xwd xdotool xwdtopnm pnmtopng pnmpaste; do
  command -v "$tool" >/dev/null || { echo "screenshot: $tool missing (run tools/setup.sh)" >&2; exit 1; }
done
mkdir -p "$out"

source tools/xvfb_window.sh
trap xvfb_stop EXIT
xvfb_start "$(awk -v s="$scale" 'BEGIN { printf "%dx%d", 800 * s + 0.5, 600 * s + 0.5 }')"
tmp=$xvfb_tmp
xvfb_run_program "$program"
xvfb_wait_for_window
echo "window $window: $(xprop -id "$window" _NET_WM_NAME | cut -d= -f2-)"
sleep 0.5

shoot_window() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$out/$1.png"; }
# Xvfb's picture of the root leaves windows mapped later black, so each
# visible top-level window is pasted over it by itself, bottom-most first.
shoot_screen() {
  xwd -silent -root | xwdtopnm 2>/dev/null >"$tmp/screen.pnm"
  xwininfo -root -children | awk '/^ +0x/ { print $1, $NF }' | tac |
    while read -r id place; do
      xwininfo -id "$id" | grep -q 'IsViewable' || continue
      IFS=+ read -r _ x y <<<"$place"
      xwd -silent -id "$id" | xwdtopnm 2>/dev/null >"$tmp/window.pnm" || continue
      if pnmpaste "$tmp/window.pnm" "$x" "$y" "$tmp/screen.pnm" >"$tmp/pasted.pnm" 2>/dev/null; then
        mv "$tmp/pasted.pnm" "$tmp/screen.pnm"
      fi
    done
  pnmtopng "$tmp/screen.pnm" >"$out/$1.png"
}
keys() { xdotool key --delay 60 "$@"; sleep 0.5; }

shoot_window startup
# Type 100; each arrow key in a list converts and sends the focus back to the
# input box, so every step starts from there with Shift+Tab.
xdotool type --delay 60 100
for _ in 1 2 3; do keys shift+Tab Down; done                   # right list: cm
for _ in 1 2 3 4 5 6; do keys shift+Tab shift+Tab Down; done   # left list: inch
shoot_window converted

for shot in "$@"; do
  name=${shot%%=*} sequence=${shot#*=}
  read -r -a words <<<"$sequence"
  keys "${words[@]}"
  sleep 1  # new windows draw after they map
  shoot_screen "$name"
done

# Closes what the shots left open, the modal one first: Escape closes a
# dialog or the help window, Return presses the about box's OK button, which
# Escape does not. Windows a modal one blocks close in a later round.
other_windows() {
  xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$((window))" || true
}
close_other_windows() {
  local round id key
  for round in 1 2 3 4; do
    [[ -n $(other_windows) ]] || return 0
    for key in Escape Return; do
      for id in $(other_windows); do
        xdotool windowfocus --sync "$id" key "$key" 2>/dev/null || true
        sleep 0.3
      done
    done
  done
  [[ -z $(other_windows) ]]
}
if ! close_other_windows; then
  echo "screenshot: a window the key sequences opened stays open after Escape and Return;" \
    "end its sequence with the keys that close it" >&2
  exit 1
fi

# End the program through its exit button (Alt+X) and expect a clean exit.
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key alt+x
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "screenshot: Alt+X did not end the program" >&2
  exit 1
fi
status=0
wait "$app_pid" || status=$?
app_pid=
echo "pictures in $out/; program exit status $status"
exit "$status"
