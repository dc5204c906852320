#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Drives the bash completion of mevrano-convert as bash does: COMP_WORDS and
# COMP_CWORD set, the function called, COMPREPLY compared with the replies
# expected, in order and quoted as they are inserted on the command line.
set -uo pipefail
program=${1:?usage: test_completion.sh PATH_TO_MEVRANO_CONVERT COMPLETION_FILE}
completion=${2:?completion file}
export LC_ALL=C.UTF-8
# shellcheck source=/dev/null
source "$completion"
failures=0

# complete EXPECTED WORD...: the last WORD is the one being completed;
# EXPECTED lists the replies separated by "|", "" for none.
complete_words() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  _mevrano_convert
  local IFS='|'
  local got="${COMPREPLY[*]}"
  if [[ $got != "$expected" ]]; then
    echo "FAIL: [${*:2}] gave [$got], expected [$expected]" >&2
    failures=$((failures + 1))
  fi
}

p=$program
complete_words '--query|--batch|--list|--help|--version' "$p" -
complete_words '--query' "$p" --q
complete_words '--list' "$p" --l
complete_words '' "$p" --x
complete_words '온도' "$p" 온
complete_words '1|10|11|12|13|14|15|16|17|18|19' "$p" 1
complete_words '39' "$p" 39
complete_words '' "$p" 40
complete_words '열유속|열전도율|열발생율|열전달율|열용량' "$p" 열
complete_words '온도' "$p" --list 온
complete_words 'extra' "$p" --list e
complete_words '' "$p" --list 온도 ''
complete_words '' "$p" --batch ''
complete_words '' "$p" --query 3평 ''
complete_words '' "$p" -q ''
complete_words '' "$p" --help ''
# Units of the category on the line, named as listed, quoted for the shell.
complete_words '섭씨\[C\]|화씨\[F\]|절대\[K\]|랭킨\[R\]' "$p" 온도 ''
complete_words '섭씨\[C\]|화씨\[F\]|절대\[K\]|랭킨\[R\]' "$p" 15 '섭씨\[C\]' ''
complete_words '섭씨\[C\]' "$p" 온도 '섭씨\['
complete_words '섭씨\[C\]' "$p" 온도 "'섭씨["
complete_words '섭씨\[C\]' "$p" 온도 '"섭씨[C'
complete_words 'US\ mile|UK\ mile' "$p" 길이 U
complete_words 'UK\ mile' "$p" 길이 'UK\ '
complete_words 'UK\ mile' "$p" "'길이'" "'UK m"
complete_words 'gal\(UK\)|gal\(US\)' "$p" 체적 'gal\('
complete_words '3' "$p" 온도 '섭씨\[C\]' 3
complete_words '2|20|21|22|23|24|25|26' "$p" 길이 2
# Listed at the second Tab (COMP_TYPE '?') as the names read; inserted
# quoted whenever readline inserts what it is given.
COMP_TYPE=63 complete_words '섭씨[C]|화씨[F]|절대[K]|랭킨[R]' "$p" 온도 ''
COMP_TYPE=63 complete_words 'US mile|UK mile' "$p" 길이 U
COMP_TYPE=63 complete_words 'gal(UK)|gal(US)' "$p" 체적 'gal\('
COMP_TYPE=63 complete_words '온도' "$p" 온
COMP_TYPE=9 complete_words 'US\ mile|UK\ mile' "$p" 길이 U
COMP_TYPE=37 complete_words 'US\ mile|UK\ mile' "$p" 길이 U
COMP_TYPE=63 complete_words 'UK\ mile' "$p" 길이 'UK\ '
# show-all-if-ambiguous lists and inserts the shared start: as read where
# that start needs no quoting, quoted where it does.
COMP_TYPE=33 complete_words 'US mile|UK mile' "$p" 길이 U
COMP_TYPE=33 complete_words 'gal\(UK\)|gal\(US\)' "$p" 체적 gal
COMP_TYPE=64 complete_words '섭씨[C]|화씨[F]|절대[K]|랭킨[R]' "$p" 온도 ''
complete_words '' "$p" 길이 xyz
complete_words '' "$p" 길이 inch cm ''
complete_words '' "$p" 없는것 ''
complete_words '' "$p" "\$(touch $PWD/injected)" ''
[[ -e $PWD/injected ]] && { echo "FAIL: a typed word was run" >&2; failures=$((failures + 1)); }

# With the bare name, the program on PATH answers.
PATH=$(dirname "$program"):$PATH complete_words '--list' mevrano-convert --l
PATH=$(dirname "$program"):$PATH complete_words '온도' mevrano-convert 온

((failures == 0)) && echo "completion replies all as expected"
exit $((failures > 0))
