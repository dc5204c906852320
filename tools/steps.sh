# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/setup.sh, tools/run.sh and tools/test.sh: one line a step
# on the terminal, each step's whole output in a log that is named, with its
# last lines, when the step fails. STEPS_VERBOSE=1 (the scripts' -v or
# --verbose) shows the whole output as well.
#
#   steps_log FILE        the log the next steps write to (made afresh)
#   say TEXT              one line on the terminal, whatever the step does
#   step TEXT COMMAND...  says TEXT, runs COMMAND into the log; on failure
#                         tells where the log is and exits with its status
STEPS_VERBOSE=${STEPS_VERBOSE:-}
steps_file=/dev/null
# The terminal, kept apart from what a step's command writes.
exec {steps_terminal}>&1

steps_log() {
  steps_file=$(realpath -m "$1")
  mkdir -p "$(dirname "$steps_file")"
  : >"$steps_file"
}

say() { printf '%s\n' "$*" >&"$steps_terminal"; }

step() {
  local text=$1 status=0
  shift
  say "$text"
  printf '\n==> %s\n$ %s\n' "$text" "$*" >>"$steps_file"
  if [[ -n $STEPS_VERBOSE ]]; then
    "$@" 2>&1 | tee -a "$steps_file" || status=${PIPESTATUS[0]}
  else
    "$@" >>"$steps_file" 2>&1 </dev/null || status=$?
  fi
  if ((status != 0)); then
    {
      echo "failed (exit status $status). The last lines of its output:"
      tail -n 15 "$steps_file" | sed 's/^/  | /'
      echo "The whole output is in $steps_file"
    } >&2
    exit "$status"
  fi
}
