#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints what a screen reader finds of the real window: the program runs in a
# private virtual X display and a private session bus with the accessibility
# registry, and tools/accessibility_tree.py walks its tree over AT-SPI.
#
#   tools/accessibility_tree.sh [-b BUILD_DIR] [KEYS]
#
# KEYS (xdotool key names, "alt+h Up Return") are sent first, so that a
# dialog can be opened and read too. Needs xvfb, xdotool, dbus, at-spi2-core
# and python3-pyatspi (tools/setup.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
while getopts "b:" opt; do
  case $opt in
    b) build=$OPTARG ;;
    *) sed -n '2,10p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
program=$build/ui/mevrano
[[ -x $program ]] || { echo "accessibility_tree: $program not built" >&2; exit 1; }
if [[ ${MEVRANO_IN_SESSION:-} != 1 ]]; then
  exec env MEVRANO_IN_SESSION=1 dbus-run-session -- "$0" -b "$build" "$@"
fi

source tools/xvfb_window.sh
trap 'kill "$launcher_pid" 2>/dev/null || true; xvfb_stop' EXIT
xvfb_start
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher_pid=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
xvfb_run_program "$program"
xvfb_wait_for_window
sleep 1
[[ $# -gt 0 ]] && { read -r -a words <<<"$*"; xdotool key --delay 100 "${words[@]}"; sleep 1; }
/usr/bin/python3 tools/accessibility_tree.py mevrano
