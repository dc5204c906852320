#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the page's server and the helper scripts say when they cannot do what
# they were asked: a plain sentence and an exit status, never a traceback.
# The server is run on ports this test holds itself; the scripts' bad
# arguments stop them before they build anything.
set -uo pipefail
root=${1:?usage: test_script_messages.sh SOURCE_DIR}
python=/usr/bin/python3
failures=0
work=$(mktemp -d -t mevrano-scripts.XXXXXX)
holder=
cleanup() {
  [[ -n $holder ]] && kill "$holder" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
echo '<!doctype html><title>x</title>' >"$work/index.html"

# A port held by another program, and the one after it free.
"$python" - >"$work/held" <<'EOF' &
import socket, sys, time
for port in range(20000, 30000, 2):
    held, after = socket.socket(), socket.socket()
    try:
        held.bind(("127.0.0.1", port)); held.listen()
        after.bind(("127.0.0.1", port + 1)); after.close()
    except OSError:
        continue
    print(port, flush=True)
    time.sleep(120)
    sys.exit(0)
EOF
holder=$!
for _ in $(seq 50); do [[ -s $work/held ]] && break; sleep 0.1; done
held=$(cat "$work/held")

# check NAME STATUS OUT ERR COMMAND...: the exit status, the first line of
# standard output (OUT a pattern) and all of standard error. A server that
# serves is stopped after two seconds, which counts as status 0.
check() {
  local name=$1 status=$2 out=$3 err=$4
  shift 4
  local got_status=0
  timeout 2 "$@" >"$work/out" 2>"$work/err" || got_status=$?
  ((got_status == 124)) && got_status=0
  local got_out got_err
  got_out=$(head -n 1 "$work/out")
  got_err=$(cat "$work/err")
  # shellcheck disable=SC2053
  if [[ $got_status != "$status" || $got_out != $out || $got_err != "$err" ]]; then
    echo "FAIL: $name: status $got_status, out [$got_out], err [$got_err];" \
      "expected $status, [$out], [$err]" >&2
    failures=$((failures + 1))
  fi
}

serve=("$python" "$root/tools/web_serve.py")
check "the port is taken" 3 "" "cannot serve on 127.0.0.1: port $held is in use by another program" \
  "${serve[@]}" "$work" "$held"
check "the next free port" 0 "serving on http://127.0.0.1:$((held + 1))/ (Ctrl+C stops)" "" \
  "${serve[@]}" --announce --next-free "$work" "$held"
check "a port of the system's choice, its address alone, for the tests" 0 "http://127.0.0.1:[1-9]*/" "" \
  "${serve[@]}" "$work" 0

check "web.sh: a port that is no number" 2 "" "web: --port takes a port number from 1 to 65535, not 'abc'" \
  bash "$root/tools/web.sh" --port abc
check "web.sh: a port past the last" 2 "" "web: --port takes a port number from 1 to 65535, not '70000'" \
  bash "$root/tools/web.sh" --port=70000
check "web.sh: --port without a number" 2 "" \
  "$(sed -n '4,8p' "$root/tools/web.sh")" bash "$root/tools/web.sh" --port
check "web.sh: an unknown argument" 2 "" "web: unknown argument '--frob'
$(sed -n '4,8p' "$root/tools/web.sh")" bash "$root/tools/web.sh" --frob
check "screenshot.sh: a scale that is none" 2 "" "screenshot: -s takes a scale from 0.5 to 4, such as 1.25 or 2" \
  bash "$root/tools/screenshot.sh" -s big
check "screenshot.sh: a scale too large" 2 "" "screenshot: -s takes a scale from 0.5 to 4, such as 1.25 or 2" \
  bash "$root/tools/screenshot.sh" -s 10

((failures == 0)) && echo "every message as expected"
exit $((failures > 0))
