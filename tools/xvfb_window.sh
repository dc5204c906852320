# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/screenshot.sh and tests/ui/test_window_smoke.sh: the real
# program in a private virtual X display with no window manager.
#
#   xvfb_start [SIZE]        starts Xvfb with a screen of SIZE (800x600),
#                            exports DISPLAY; sets xvfb_tmp
#   xvfb_run_program PROGRAM [ARGUMENT...]
#                            starts it in the background; sets app_pid
#   xvfb_wait_for_window     waits for the main window to map, gives it the
#                            keyboard as a window manager would; sets window
#   xvfb_stop                ends what these started (install as EXIT trap)
xvfb_pid= app_pid= window= xvfb_tmp=

xvfb_stop() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [[ -n $xvfb_tmp ]] && rm -rf "$xvfb_tmp"
  return 0
}

xvfb_start() {
  xvfb_tmp=$(mktemp -d -t mevrano-xvfb.XXXXXX)
  # Xvfb picks a free display itself and names it on the pipe once ready.
  # -noreset: by default the server resets when its last client leaves, and
  # a program started during the reset cannot connect; the tests start one
  # program after another on the same display.
  mkfifo "$xvfb_tmp/displayfd"
  Xvfb -displayfd 3 -screen 0 "${1:-800x600}x24" -nolisten tcp -noreset \
    3>"$xvfb_tmp/displayfd" >"$xvfb_tmp/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local display
  read -r -t 20 display <"$xvfb_tmp/displayfd" || { cat "$xvfb_tmp/xvfb.log" >&2; return 1; }
  export DISPLAY=:$display LANG=${LANG:-C.UTF-8}
  unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
}

xvfb_run_program() {
  "$@" >"$xvfb_tmp/program.log" 2>&1 &
  app_pid=$!
}

xvfb_wait_for_window() {
  # The main window's caption starts with the program's name.
  local _
  window=
  for _ in $(seq 600); do
    # awk reads to the end: an early exit would fail the pipe under pipefail.
    window=$(xwininfo -root -tree | awk '/"Mevrano  - / && !found { print $1; found = 1 }')
    if [[ -n $window ]] && xwininfo -id "$window" | grep -q 'IsViewable'; then break; fi
    window=
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  if [[ -z $window ]]; then
    echo "the window never showed" >&2
    cat "$xvfb_tmp/program.log" >&2
    return 1
  fi
  xdotool windowfocus --sync "$window"
}
