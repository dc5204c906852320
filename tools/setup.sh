#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build, run and test Mevrano.
# --arm64 adds the arm64 cross compiler and qemu-user, --wasm emscripten and
# Node.js, for tools/build-arm64.sh and tools/build-wasm.sh; --web Chromium,
# the font tools and the browser tests' npm packages, for tools/web.sh and
# tools/test-web.sh.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-nanum fonts-nanum-coding fontconfig
  fonts-noto-cjk fonts-unfonts-core
  openbox dbus libglib2.0-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  locales
  xvfb xauth x11-utils x11-apps netpbm xdotool python3-tk
  clang libclang-rt-14-dev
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
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fc-cache -f >/dev/null 2>&1 || true
fi

# The browser tests' npm packages, which never download a browser. npm is a
# package of its own in Debian; other builds of Node.js bring theirs.
if [[ " $* " == *" --web "* ]]; then
  if ! command -v npm >/dev/null; then
    SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm
  fi
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund --silent
fi
