#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A launcher's choice opens the window on that conversion: in a virtual X
# display and a private session bus holding the installed tree, GNOME's
# ActivateResult and KRunner's Run are sent to the search service as the
# hosts send them, and a screen reader's view of each window that opens
# must show the value, both units, the result and the quantity.
# Exit 77 (skipped) when Xvfb, xdotool or the accessibility tools are missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: test_search_window.sh BUILD_DIR}
name=${2:?bus name}
gnome_path=${3:?GNOME object path}
runner_path=${4:?KRunner object path}

if [[ ${MEVRANO_IN_SESSION:-} != 1 ]]; then
  for tool in Xvfb xwininfo xdotool gdbus /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi missing"; exit 77; }
  source "$here/../../tools/xvfb_window.sh"
  trap xvfb_stop EXIT
  xvfb_start
  # The bus passes its environment on to the service it starts, and the
  # service to the window: both see this display and report to screen readers.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 MEVRANO_IN_SESSION=1
  status=0
  SEARCH_TEST_DISPLAY=1 "$here/run_on_session_bus.sh" "$build" "$0" "$@" || status=$?
  exit "$status"
fi

launcher_pid= window_pid=
cleanup() {
  [[ -n $window_pid ]] && kill "$window_pid" 2>/dev/null || true
  [[ -n $launcher_pid ]] && kill "$launcher_pid" 2>/dev/null || true
  return 0
}
trap cleanup EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
failures=0

call() { gdbus call --session --dest "$name" --timeout 20 "$@"; }

# Waits for the window, reads it, then closes it.
read_window() {
  local window= _
  window_pid=
  for _ in $(seq 400); do
    window=$(xwininfo -root -tree | awk '/"Mevrano  - / && !found { print $1; found = 1 }')
    [[ -n $window ]] && xwininfo -id "$window" | grep -q IsViewable && break
    window=
    sleep 0.05
  done
  [[ -n $window ]] || { echo "no window opened" >&2; return 1; }
  window_pid=$(xdotool getwindowpid "$window")
  # No window manager here: give it the keyboard as one would, which is
  # when the window takes up its start-up conversion.
  xdotool windowfocus --sync "$window"
  local contents=
  # The window fills in its boxes as it starts; read until they settle.
  for _ in $(seq 40); do
    sleep 0.25
    contents=$(/usr/bin/python3 "$here/window_contents.py" mevrano 2>/dev/null) || continue
    [[ $contents == *"변환후의 값="?* ]] && break
  done
  kill "$window_pid" 2>/dev/null || true
  wait_gone "$window_pid"
  window_pid=
  printf '%s\n' "$contents"
}

wait_gone() {
  local _
  for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.05; done
}

expect() {  # WHAT CONTENTS EXPECTED-LINE...
  local what=$1 contents=$2 line
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$contents" || {
      echo "FAIL: $what: no line '$line' in the window:" >&2
      printf '%s\n' "$contents" >&2
      failures=$((failures + 1))
    }
  done
}

# GNOME: the ids of the answers, then the user's choice of the first.
reply=$(call --object-path "$gnome_path" \
  --method org.gnome.Shell.SearchProvider2.GetInitialResultSet "['1', 'inch', 'to', 'cm']")
id=$(sed -n "s/^(\['\([^']*\)'.*/\1/p" <<<"$reply")
[[ -n $id ]] || { echo "FAIL: no answer for 1 inch to cm: $reply" >&2; exit 1; }
call --object-path "$gnome_path" --method org.gnome.Shell.SearchProvider2.ActivateResult \
  "$id" "['1', 'inch', 'to', 'cm']" 12345 >/dev/null
contents=$(read_window) || { failures=$((failures + 1)); contents=; }
expect "GNOME ActivateResult $id" "$contents" "변환전의 값=1" "변환후의 값=2.54" \
  "변환전 단위=inch" "변환후 단위=cm" "label=길이"

# KRunner: Enter on the best answer for a temperature.
reply=$(call --object-path "$runner_path" --method org.kde.krunner1.Match "350F to C")
id=$(sed -n "s/^(\[('\([^']*\)'.*/\1/p" <<<"$reply")
[[ -n $id ]] || { echo "FAIL: no match for 350 F to C: $reply" >&2; exit 1; }
call --object-path "$runner_path" --method org.kde.krunner1.Run "$id" "" >/dev/null
contents=$(read_window) || { failures=$((failures + 1)); contents=; }
expect "KRunner Run $id" "$contents" "변환전의 값=350" "변환후의 값=176.6667" \
  "변환전 단위=화씨[F]" "변환후 단위=섭씨[C]" "label=온도"

((failures == 0)) && echo "ActivateResult and Run opened the window on their conversions"
exit $((failures > 0))
