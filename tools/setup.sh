#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 or 13 machine lacks to build, run and test
# Mevrano. Where the releases name a package differently, a line lists the
# choices ("a|b"): the first one apt offers is taken, so a later release with
# either name needs no edit. A name ending in "?" is installed where apt offers
# it and passed over where it does not (Debian 13's fonts-nanum holds the
# coding faces that Debian 12 ships apart).
# --arm64 adds the arm64 cross compiler and qemu-user, --wasm emscripten and
# Node.js, for tools/build-arm64.sh and tools/build-wasm.sh; --web Chromium,
# the font tools and the browser tests' npm packages, for tools/web.sh and
# tools/test-web.sh.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum fonts-nanum-coding? fontconfig
  fonts-noto-cjk fonts-unfonts-core
  openbox dbus libglib2.0-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  locales
  xvfb xauth x11-utils x11-apps netpbm xdotool python3-tk
  clang libclang-rt-dev
  librsvg2-bin desktop-file-utils appstream man-db groff bash-completion
  qt6-wayland weston dpkg-dev lintian
  time reuse diffoscope-minimal
)
for choice in "$@"; do
  case "$choice" in
    --arm64) packages+=(g++-aarch64-linux-gnu qemu-user googletest) ;;
    --wasm) packages+=(emscripten nodejs googletest) ;;
    --web) packages+=(chromium python3-fonttools python3-brotli librsvg2-bin nodejs) ;;
    *) echo "usage: $0 [--arm64] [--wasm] [--web]" >&2; exit 2 ;;
  esac
done

# Installed, though perhaps with a trigger still to run from another install.
installed() { [[ $(dpkg-query -W -f='${Status}' "$1" 2>/dev/null) =~ ^install\ ok\ (installed|triggers-) ]]; }
offered() { [[ $(apt-cache policy "$1" 2>/dev/null) =~ Candidate:\ [^\(] ]]; }

# Package lists are read once, and only when something is missing.
lists_read=
read_lists() {
  [[ -n $lists_read ]] && return
  $SUDO apt-get update -qq
  lists_read=1
}

SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
missing=()
for entry in "${packages[@]}"; do
  optional=; [[ $entry == *\? ]] && optional=1 && entry=${entry%\?}
  IFS='|' read -r -a choices <<<"$entry"
  chosen=
  for p in "${choices[@]}"; do installed "$p" && chosen=$p && break; done
  [[ -n $chosen ]] && continue
  read_lists
  for p in "${choices[@]}"; do offered "$p" && chosen=$p && break; done
  if [[ -n $chosen ]]; then
    missing+=("$chosen")
  elif [[ -z $optional ]]; then
    echo "setup: apt offers none of: ${choices[*]}" >&2
    exit 1
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fc-cache -f >/dev/null 2>&1 || true
fi

# The browser tests' npm packages, which never download a browser. npm is a
# package of its own in Debian; other builds of Node.js bring theirs.
if [[ " $* " == *" --web "* ]]; then
  if ! command -v npm >/dev/null; then
    read_lists
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm
  fi
  # Debian's Node.js trusts only its own list of authorities; the system's
  # (which apt, git and curl use, and where a site's own proxy authority is
  # added) is given to it too.
  system_authorities=/etc/ssl/certs/ca-certificates.crt
  if [[ -z ${NODE_EXTRA_CA_CERTS:-} && -r $system_authorities ]]; then
    export NODE_EXTRA_CA_CERTS=$system_authorities
  fi
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund --silent
fi
