#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/screenshot.sh does what its header shows: the about box, then the
# help window opened with F1, each shot taken, whatever they left open
# closed, and the program ended with status 0; at a scale too.
# Exit 77 (skipped) when a tool it needs is missing.
set -euo pipefail
build=${1:?usage: test_screenshot_example.sh BUILD_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
for tool in Xvfb xwininfo xwd xdotool xwdtopnm pnmtopng pnmpaste; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
out=$(mktemp -d -t mevrano-shots.XXXXXX)
trap 'rm -rf "$out"' EXIT
for scale in 1 2; do
  bash "$root/tools/screenshot.sh" -b "$build" -o "$out/$scale" -s "$scale" 'about=alt+h Up Return' 'help=Return F1'
  for shot in startup converted about help; do
    [[ -s $out/$scale/$shot.png ]] || { echo "no $shot.png at scale $scale" >&2; exit 1; }
  done
done
# At scale 2 the window is twice as large.
width() { python3 -c 'import sys; print(int.from_bytes(open(sys.argv[1], "rb").read()[16:20], "big"))' "$1"; }
[[ $(width "$out/2/startup.png") == $((2 * $(width "$out/1/startup.png"))) ]] || {
  echo "scale 2 gave $(width "$out/2/startup.png") pixels, scale 1 $(width "$out/1/startup.png")" >&2
  exit 1
}
echo "the header's example works"
