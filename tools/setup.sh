#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build, run and test Mevrano.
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

# --web: what the web page's build and its browser tests add: Debian's
# Chromium, the font subsetter, Node.js, and the tests' npm packages (which
# never download a browser). The WebAssembly toolchain comes with --wasm.
if [[ " $* " == *" --web "* ]]; then
  web=(chromium python3-fonttools python3-brotli librsvg2-bin nodejs)
  command -v npm >/dev/null || web+=(npm)
  missing=()
  for p in "${web[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    SUDO=; [ "$(id -u)" -eq 0 ] || SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix "$(dirname "$0")/../tests/web" --no-audit --no-fund --silent
fi
