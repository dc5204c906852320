#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Opt-in: the search service inside the real desktop launchers, headless.
# Installs the build into a temporary prefix, starts a private session bus
# whose data folders hold it, and asks the hosts themselves:
#   krunner  KF5's RunnerManager in a small host program (launcher_hosts/):
#            finds the runner, shows its matches (phrases with no ASCII
#            digit among them), sends no text that cannot be a phrase to
#            the service, and Enter opens the window;
#   gnome    GNOME Shell 43, headless on a virtual monitor, with an
#            automation module that types into the overview's search.
#
#   tools/check_launchers.sh [-b BUILD_DIR] [-s SHOT_DIR] [krunner] [gnome]
#
# The hosts are big (KF5 runner ~180 MiB, GNOME Shell ~390 MiB): this script
# installs them itself, with apt-get, and nothing else needs them.
# Screenshots (with -s): the window KRunner's Enter opened, and GNOME
# Shell's overview for each query.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=$root/build shots=
while getopts "b:s:" opt; do
  case $opt in
    b) build=$(realpath "$OPTARG") ;;
    s) mkdir -p "$OPTARG"; shots=$(realpath "$OPTARG") ;;
    *) sed -n '2,18p' "$0" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
hosts=("$@")
((${#hosts[@]})) || hosts=(krunner gnome)
name=io.github.mevrano.Mevrano.SearchProvider
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  local sudo=; [[ $(id -u) -eq 0 ]] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Lines "KIND<TAB>query<TAB>text..." from a host; EXPECTED lines must appear.
expect_lines() {  # HOST OUTPUT LINE...
  local host=$1 output=$2 line
  shift 2
  for line in "$@"; do
    grep -qxF -- "$line" <<<"$output" || fail "$host: no line '$line' in:"$'\n'"$output"
  done
}

check_krunner() {
  install_packages libkf5runner-dev cmake g++ xvfb x11-utils x11-apps netpbm xdotool
  cmake -S "$here/launcher_hosts" -B "$build/launcher-hosts" >/dev/null
  cmake --build "$build/launcher-hosts" -j2 >/dev/null
  local host=$build/launcher-hosts/krunner_host out
  source "$here/xvfb_window.sh"
  trap xvfb_stop EXIT
  xvfb_start
  # The host program draws nothing; the window the service opens goes to
  # the virtual display.
  unset QT_QPA_PLATFORM
  # Texts that cannot be phrases never reach the service: the bus never starts it.
  SEARCH_TEST_DISPLAY=1 "$root/tests/search/run_on_session_bus.sh" "$build" bash -c '
    QT_QPA_PLATFORM=offscreen "$1" firefox "inch to cm" terminal
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner "$2"' - "$host" "$name" >"$xvfb_tmp/krunner.out" 2>&1 || true
  out=$(<"$xvfb_tmp/krunner.out")
  echo "$out"
  expect_lines KRunner "$out" "RUNNER	$name	found" "NONE	firefox" "NONE	inch to cm" "(false,)"
  # The answers, then Enter on the best one of the last query.
  SEARCH_TEST_DISPLAY=1 "$root/tests/search/run_on_session_bus.sh" "$build" bash -c '
    QT_QPA_PLATFORM=offscreen "$1" --run 0 "1 inch to cm" "3평 m²" "350F to C" "100 lbs → kg" "10 인치를 센티미터로" \
      "두 근은 몇 그램" "사과 한 근은 몇 그램" "how many feet in a yard" "¾ inch to mm" "１２ｃｍ ｔｏ ｍｍ" "1 inch to cm"
    for _ in $(seq 200); do
      window=$(xwininfo -root -tree | awk "/\"Mevrano  - / && !found { print \$1; found = 1 }")
      [[ -n $window ]] && break
      sleep 0.05
    done
    echo "WINDOW	${window:-none}"
    [[ -n $window ]] || exit 0
    xdotool windowfocus --sync "$window"
    sleep 1
    [[ -n $2 ]] && xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$2/krunner-enter-window.png"
    kill "$(xdotool getwindowpid "$window")"' - "$host" "$shots" >"$xvfb_tmp/krunner.out" 2>&1 || true
  out=$(<"$xvfb_tmp/krunner.out")
  echo "$out"
  expect_lines KRunner "$out" \
    "MATCH	1 inch to cm	2.54 cm	1 inch = 2.54 cm · 길이	100	1.00	Mevrano에서 열기" \
    "MATCH	3평 m²	9.917355 m²	3 평 = 9.917355 m² · 면적	100	1.00	Mevrano에서 열기" \
    "MATCH	350F to C	176.6667 섭씨[C]	350 화씨[F] = 176.6667 섭씨[C] · 온도	100	1.00	Mevrano에서 열기" \
    "MATCH	100 lbs → kg	45.35924 kg	100 파운드 = 45.35924 kg · 질량	100	1.00	Mevrano에서 열기" \
    "MATCH	10 인치를 센티미터로	25.4 cm	10 inch = 25.4 cm · 길이	100	1.00	Mevrano에서 열기" \
    "MATCH	두 근은 몇 그램	1200 gram	2 근 = 1200 gram · 질량	100	1.00	Mevrano에서 열기" \
    "MATCH	사과 한 근은 몇 그램	400 gram	사과 1 근(과일·채소 400 g) = 400 gram · 질량	100	1.00	Mevrano에서 열기" \
    "MATCH	how many feet in a yard	3 feet	1 yard = 3 feet · 길이	100	1.00	Mevrano에서 열기" \
    "MATCH	¾ inch to mm	19.05 mm	0.75 inch = 19.05 mm · 길이	100	1.00	Mevrano에서 열기" \
    "MATCH	１２ｃｍ ｔｏ ｍｍ	120 mm	12 cm = 120 mm · 길이	100	1.00	Mevrano에서 열기" \
    "RUN	2.54 cm	"
  grep -q "^WINDOW	0x" <<<"$out" || fail "KRunner: Enter opened no window"
  xvfb_stop
  trap - EXIT
}

check_gnome() {
  install_packages gnome-shell dbus
  local tmp out attempt status=0
  tmp=$(mktemp -d -t mevrano-gnome.XXXXXX)
  # GNOME Shell talks to logind: a throw-away system bus that allows all.
  cat >"$tmp/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$tmp/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
CONF
  dbus-daemon --config-file="$tmp/system.conf" --fork --print-pid >"$tmp/system.pid"
  export DBUS_SYSTEM_BUS_ADDRESS=unix:path=$tmp/system_bus_socket
  local queries=$'1 inch to cm\n3평 m²\n350F\n두 근은 몇 그램\n사과 한 근은 몇 그램\nhow many feet in a yard\n¾ inch to mm\nfirefox'
  # One start in ten hangs while spawning ibus-daemon: limit it and retry.
  for attempt in 1 2 3; do
    status=0
    env GJS_PATH="$here/launcher_hosts" SHELL_PERF_MODULE=mevranoSearch \
      MEVRANO_QUERIES="$queries" MEVRANO_SHOTS="$shots" GSETTINGS_BACKEND=memory \
      "$root/tests/search/run_on_session_bus.sh" "$build" timeout 25 \
      gnome-shell --wayland --headless --no-x11 --virtual-monitor 1024x768 \
      >"$tmp/shell.out" 2>"$tmp/shell.log" || status=$?
    [[ $status -eq 124 ]] || break
    echo "GNOME Shell hung while starting (attempt $attempt); retrying" >&2
  done
  kill "$(cat "$tmp/system.pid")" 2>/dev/null || true
  out=$(<"$tmp/shell.out")
  echo "$out"
  [[ $status -eq 0 ]] || { grep -i -e search -e error "$tmp/shell.log" | tail -20 >&2; fail "GNOME Shell: status $status"; }
  expect_lines "GNOME Shell" "$out" \
    "PROVIDER	io.github.mevrano.Mevrano.desktop	found" \
    "RESULT	1 inch to cm	2.54 cm	1 inch = 2.54 cm · 길이" \
    "RESULT	3평 m²	9.917355 m²	3 평 = 9.917355 m² · 면적" \
    "RESULT	350F	176.6667 섭씨[C]	350 화씨[F] = 176.6667 섭씨[C] · 온도" \
    "RESULT	두 근은 몇 그램	1200 gram	2 근 = 1200 gram · 질량" \
    "RESULT	사과 한 근은 몇 그램	400 gram	사과 1 근(과일·채소 400 g) = 400 gram · 질량" \
    "RESULT	how many feet in a yard	3 feet	1 yard = 3 feet · 길이" \
    "RESULT	¾ inch to mm	19.05 mm	0.75 inch = 19.05 mm · 길이" \
    "NONE	firefox"
  rm -rf "$tmp"
}

for host in "${hosts[@]}"; do
  case $host in
    krunner) check_krunner ;;
    gnome) check_gnome ;;
    *) echo "unknown host '$host': krunner or gnome" >&2; exit 2 ;;
  esac
done
((failures == 0)) && echo "launchers checked: ${hosts[*]}"
exit $((failures > 0))
