#!/usr/bin/env bash
# The real program: without any display it says so and fails; in a virtual
# X display it maps its window, and Alt+X (the exit button) ends it with 0.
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

for tool in Xvfb xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool missing"; exit 77; }
done
tmp=$(mktemp -d -t mevrano-smoke.XXXXXX)
xvfb_pid= app_pid=
cleanup() {
  [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
mkfifo "$tmp/displayfd"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/displayfd" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 20 display <"$tmp/displayfd" || { cat "$tmp/xvfb.log" >&2; exit 1; }
export DISPLAY=:$display
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

"$program" >"$tmp/program.log" 2>&1 &
app_pid=$!
window=
for _ in $(seq 600); do
  window=$(xwininfo -root -tree | awk '/"Mevrano  - / { print $1; exit }')
  if [[ -n $window ]] && xwininfo -id "$window" | grep -q 'IsViewable'; then break; fi
  window=
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.05
done
[[ -n $window ]] || { echo "the window never mapped" >&2; cat "$tmp/program.log" >&2; exit 1; }

# No window manager gives the window the keyboard: do it as one would. The
# key is sent again while the program is still starting up its focus.
xdotool windowfocus --sync "$window"
for _ in $(seq 10); do
  xdotool key alt+x
  for _ in $(seq 20); do kill -0 "$app_pid" 2>/dev/null || break 2; sleep 0.05; done
done
kill -0 "$app_pid" 2>/dev/null && { echo "Alt+X did not end the program" >&2; exit 1; }
status=0
wait "$app_pid" || status=$?
app_pid=
[[ $status -eq 0 ]] || { echo "exit status $status" >&2; cat "$tmp/program.log" >&2; exit 1; }
echo "window $window mapped; Alt+X ended the program with status 0"
