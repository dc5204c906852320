#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop entry's StartupWMClass is the class the window really carries
# under X, so task bars group the running window with its menu entry.
set -euo pipefail
program=${1:?usage: test_window_class.sh PATH_TO_MEVRANO DESKTOP_ENTRY}
entry=${2:?desktop entry}
source "$(dirname "$0")/../../tools/xvfb_window.sh"
trap xvfb_stop EXIT
xvfb_start
xvfb_run_program "$program"
xvfb_wait_for_window
# WM_CLASS(STRING) = "instance", "class"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$entry")
if [[ -z $class || $class != "$wanted" ]]; then
  echo "FAIL: the window's class is '$class', the desktop entry says '$wanted'" >&2
  exit 1
fi
echo "window class $class matches the desktop entry"
