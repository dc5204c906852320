#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a window manager (openbox in a virtual X display):
# the main window and the about box stand centred on the screen with their
# frames, and neither offers to be maximized. Exit 77 (skipped) when Xvfb,
# openbox or xdotool is missing.
set -euo pipefail
program=${1:?usage: test_window_centred.sh PATH_TO_MEVRANO}
for tool in Xvfb openbox xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
source "$(dirname "$0")/../../tools/xvfb_window.sh"
wm_pid=
trap '[[ -n $wm_pid ]] && kill "$wm_pid" 2>/dev/null; xvfb_stop' EXIT
xvfb_start
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done

# Prints "x y width height" of the frame around a client window: the client's
# place widened by the frame extents the window manager announces.
frame_of() {
  local x y w h l=0 r=0 t=0 b=0 extents
  read -r x y w h < <(xwininfo -id "$1" | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /^ +Width:/ { w = $NF } /^ +Height:/ { h = $NF }
    END { print x, y, w, h }')
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ,)
  [[ -n $extents ]] && read -r l r t b <<<"$extents"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))
}

# Waits until the frame of the window stands centred on the 800 x 600 screen,
# allowing one pixel for odd sizes, or the slack given.
expect_centred() {
  local name=$1 id=$2 slack=${3:-1} x y w h
  for _ in $(seq 200); do
    read -r x y w h < <(frame_of "$id")
    if (( ${w:-0} > 0 && 2 * x + w - 800 <= slack && 800 - 2 * x - w <= slack &&
          2 * y + h - 600 <= slack && 600 - 2 * y - h <= slack )); then
      echo "$name centred: frame $w x $h at $x,$y"
      return 0
    fi
    sleep 0.05
  done
  echo "$name not centred: frame $w x $h at $x,$y on 800 x 600" >&2
  return 1
}

# Checks the buttons a window asks for through its Motif hints (the main
# window: minimize and close; the about box: close only; never maximize) and
# that the window manager allows no maximizing. Openbox still draws its
# maximize button, as disabled, and keeps minimize on dialogs: its own rules.
expect_buttons() {
  local name=$1 id=$2 minimize=$3 hints functions decorations
  hints=$(xprop -id "$id" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ,)
  read -r _ functions decorations _ <<<"$hints"
  local func_minimize=$(( functions & 0x8 ? 1 : 0 )) func_maximize=$(( functions & 0x10 ))
  local decor_minimize=$(( decorations & 0x20 ? 1 : 0 )) decor_maximize=$(( decorations & 0x40 ))
  if (( func_maximize || decor_maximize || functions & 0x1 || decorations & 0x1 ||
        func_minimize != minimize || decor_minimize != minimize || !(functions & 0x20) )); then
    echo "$name asks for the wrong buttons: _MOTIF_WM_HINTS = $hints" >&2
    return 1
  fi
  if xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE; then
    echo "$name may be maximized: $(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)" >&2
    return 1
  fi
  echo "$name: no maximize, minimize $minimize, close"
}

xvfb_run_program "$program"
xvfb_wait_for_window
expect_centred "main window" "$window"
expect_buttons "main window" "$window" 1

# Opens the about box from the keyboard. A loaded machine may deliver the keys
# before the program has taken the keyboard, so the keys are sent again until
# the box shows.
about=
for _attempt in 1 2 3 4 5; do
  sleep 0.5
  xdotool windowactivate --sync "$window" 2>/dev/null || true
  xdotool key --delay 100 alt+h Up Return
  for _ in $(seq 100); do
    about=$(xwininfo -root -tree | awk '/"이 프로그램은..."/ && !found { print $1; found = 1 }')
    [[ -n $about ]] && xwininfo -id "$about" | grep -q IsViewable && break 2
    about=
    sleep 0.05
  done
  xdotool key Escape Escape  # leave a menu that opened without the box
done
[[ -n $about ]] || { echo "the about box never showed" >&2; exit 1; }
expect_centred "about box" "$about"
expect_buttons "about box" "$about" 0
xdotool key Return
