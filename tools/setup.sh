#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs from Debian what this machine lacks to build and run Mevrano, and
# with --tests what the tests need too. The packages are those debian/control
# names, so the set-up and the package build never disagree:
#   (plain)   the Build-Depends of a build without tests (the nocheck
#             profile), less debhelper, which only the package build uses;
#             g++ and make; and what the window's package recommends (the
#             Korean font, Qt's Wayland plugin)
#   --tests   every Build-Depends, build-essential, the same recommends, and
#             what only the project's own checks use (below)
# --arm64 adds the arm64 cross compiler and qemu-user, --wasm emscripten and
# Node.js (both with the tests' packages, since those builds build their
# tests), --web Chromium, the font tools and the browser tests' npm packages.
#
# One line a step; apt's whole output goes to build/logs/setup.log, named if
# it fails (-v or --verbose shows it as well). apt runs with sudo unless
# this is root, waits up to ten minutes for another package manager to let
# go of the lock, and asks no questions.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/tools/steps.sh"

# What only the project's checks use, beyond the package build's tests:
# benchmarks, the sanitizer build, the licence lint, the package checks,
# screenshots and timings.
checks=(libbenchmark-dev clang libclang-rt-dev reuse lintian diffoscope-minimal
        x11-apps netpbm time)
tests= web= extras=()
for choice in "$@"; do
  case "$choice" in
    --tests) tests=1 ;;
    --arm64) tests=1; extras+=(g++-aarch64-linux-gnu qemu-user googletest) ;;
    --wasm) tests=1; extras+=(emscripten nodejs googletest) ;;
    --web) web=1; extras+=(chromium python3-fonttools python3-brotli librsvg2-bin nodejs) ;;
    -v|--verbose) STEPS_VERBOSE=1 ;;
    *) echo "usage: $0 [--tests] [--arm64] [--wasm] [--web] [-v|--verbose]" >&2; exit 2 ;;
  esac
done

# A field of one stanza of debian/control (the stanza whose first line is
# given), its continuation lines joined; comment lines are no part of it.
control_field() {  # FIRST_LINE FIELD
  awk -v RS= -v first="$1" -v name="$2" '
    {
      m = 0; n = split($0, lines, "\n")
      for (i = 1; i <= n; i++) if (lines[i] !~ /^#/) kept[++m] = lines[i]
      if (kept[1] != first) next
      taking = 0
      for (i = 1; i <= m; i++) {
        if (index(kept[i], name ":") == 1) { value = substr(kept[i], length(name) + 2); taking = 1 }
        else if (taking && kept[i] ~ /^[ \t]/) value = value " " kept[i]
        else taking = 0
      }
      print value
    }' "$root/debian/control"
}
# One apt-get satisfy argument a dependency; without --tests, no debhelper.
wanted=()
IFS=, read -r -a entries <<<"$(control_field 'Source: mevrano' Build-Depends)"
for entry in "${entries[@]}"; do
  read -r entry <<<"$entry" || true  # without the blanks around it
  [[ -z $entry ]] && continue
  [[ -z $tests && $entry == debhelper* ]] && continue
  wanted+=("$entry")
done
IFS=, read -r -a entries <<<"$(control_field 'Package: mevrano' Recommends)"
for entry in "${entries[@]}"; do read -r entry <<<"$entry" || true; wanted+=("$entry"); done
profile=()
if [[ -n $tests ]]; then
  wanted+=(build-essential "${checks[@]}")
else
  wanted+=(g++ make)
  profile=(-P nocheck)
fi
wanted+=("${extras[@]}")

SUDO=
apt_as_root() {  # TIMEOUT ARGUMENT...: apt-get as root, asking no questions
  local options=(-o DPkg::Lock::Timeout="$1" -o APT::Install-Recommends=false -y)
  shift
  if [[ -z $SUDO ]]; then
    DEBIAN_FRONTEND=noninteractive apt-get "${options[@]}" "$@"
  else
    sudo DEBIAN_FRONTEND=noninteractive apt-get "${options[@]}" "$@"
  fi
}
# apt-get as root. When another package manager holds the lock (apt would
# wait without a word when its output is no terminal), says so and waits.
apt_get() {
  local attempt=$steps_file.apt status=0
  apt_as_root 0 "$@" 2>&1 | tee "$attempt" || status=${PIPESTATUS[0]}
  if ((status != 0)) && grep -q 'Could not get lock' "$attempt"; then
    say "setup: another package manager is at work ($(sed -n 's/.*It is held by //p' "$attempt" | head -n1)); waiting for it, up to 10 minutes"
    status=0
    apt_as_root 600 "$@" 2>&1 | tee "$attempt" || status=${PIPESTATUS[0]}
    if ((status != 0)) && grep -q 'Could not get lock' "$attempt"; then
      say "setup: the package manager stayed busy for 10 minutes: let it finish (or reboot) and run this again"
    fi
  fi
  rm -f "$attempt"
  return "$status"
}

cannot_be_root() {
  cat >&2 <<EOF
setup: installing Debian's packages needs root, and $1.
  Run the set-up as root, then this command again as yourself:
      su -c 'bash tools/setup.sh${tests:+ --tests}'
  or have an administrator give you sudo rights (then log in again):
      su -c 'adduser $(id -un) sudo'
EOF
  exit 1
}
become_root() {
  [[ $(id -u) == 0 ]] && return
  command -v sudo >/dev/null || cannot_be_root "sudo is not installed"
  SUDO=sudo
  if [[ -t 0 ]]; then
    sudo -v 2>/dev/null || cannot_be_root "sudo did not let $(id -un) in"
  else
    sudo -n true 2>/dev/null || cannot_be_root "sudo needs a password, with no terminal to ask it at"
  fi
}

# What apt would install; it works out the names and alternatives itself.
plan() { apt-get satisfy -s --no-install-recommends "${profile[@]}" "${wanted[@]}" 2>&1; }
steps_log "$root/build/logs/setup.log"
planned=$(plan) && ! grep -q '^Inst ' <<<"$planned" || {
  become_root
  step "setup: reading Debian's package lists" apt_get update
  planned=$(plan) || { printf '%s\n' "$planned" >>"$steps_file"; step "setup: working out what to install" false; }
}
count=$(grep -c '^Inst ' <<<"$planned" || true)
if ((count > 0)); then
  # apt's own figures, with no lock (it answers no, ending with status 1).
  summary=$(${SUDO:+sudo} apt-get -o Debug::NoLocking=1 satisfy --assume-no --no-install-recommends "${profile[@]}" "${wanted[@]}" 2>/dev/null || true)
  download=$(sed -n 's/^Need to get \([^ ]* [kMG]*B\).*/\1/p' <<<"$summary")
  disk=$(sed -n 's/^After this operation, \([^ ]* [kMG]*B\).*/\1/p' <<<"$summary")
  step "setup: installing $count packages (${download:-?} to download, ${disk:-?} on disk)" \
    apt_get satisfy "${profile[@]}" "${wanted[@]}"
else
  say "setup: every package needed is installed"
fi

# The browser tests' npm packages, which never download a browser. npm is a
# package of its own in Debian; other builds of Node.js bring theirs.
if [[ -n $web ]]; then
  if ! command -v npm >/dev/null; then
    become_root
    step "setup: installing npm" apt_get install npm
  fi
  # Debian's Node.js trusts only its own list of authorities; the system's
  # (which apt, git and curl use, and where a site's own proxy authority is
  # added) is given to it too.
  system_authorities=/etc/ssl/certs/ca-certificates.crt
  if [[ -z ${NODE_EXTRA_CA_CERTS:-} && -r $system_authorities ]]; then
    export NODE_EXTRA_CA_CERTS=$system_authorities
  fi
  step "setup: installing the browser tests' npm packages" \
    env PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$root/tests/web" --no-audit --no-fund
fi
