#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# mevrano's two options answer on standard output and exit 0 before any
# display is needed, with or without one; other arguments are ignored.
set -euo pipefail
program=${1:?usage: test_program_options.sh PATH_TO_MEVRANO VERSION}
version=${2:?version}
failures=0
version_re=${version//./[.]}
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Columns: environment (none, or a platform that needs no screen), arguments,
# the status expected, a pattern the standard output must match.
while IFS='|' read -r environment arguments status pattern; do
  [[ -z $environment ]] && continue
  case $environment in
    none) env=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM) ;;
    offscreen) env=(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen) ;;
  esac
  read -ra args <<<"$arguments"
  pattern=${pattern//\\n/$'\n'}  # "\n" in a pattern stands for a line break
  got_status=0
  out=$("${env[@]}" timeout 20 "$program" "${args[@]}" 2>/dev/null) || got_status=$?
  [[ $got_status == "$status" ]] || fail "$environment $arguments: status $got_status, expected $status"
  [[ $out =~ $pattern ]] || fail "$environment $arguments: output does not match /$pattern/: $out"
done <<EOT
none|--version|0|^mevrano $version_re\nCopyright \(C\) [0-9]+ .*\nLicense GPLv3\+: .*\nThis is free software.*\nThere is NO WARRANTY
offscreen|--version|0|^mevrano $version_re\n
none|--help|0|^Usage: mevrano .*--version.*Help file: /.*mevrano-help\.html
offscreen|-h|0|^Usage: mevrano
none|--bogus --help|0|^Usage: mevrano
none|--bogus|1|^$
none|version|1|^$
EOT

# Unknown arguments are ignored: with no display the program still goes as
# far as saying so.
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --bogus 2>&1 >/dev/null) || true
[[ $message == *"no display"* ]] || fail "--bogus did not reach the display check: $message"

((failures == 0)) && echo "mevrano --help and --version answer without a display"
exit $((failures > 0))
