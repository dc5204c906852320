#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a fresh Debian 12 machine lacks to build, run and test Mevrano.
# --arm64 adds the arm64 cross compiler and qemu-user, --wasm emscripten and
# Node.js, for tools/build-arm64.sh and tools/build-wasm.sh.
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
    *) echo "usage: $0 [--arm64] [--wasm]" >&2; exit 2 ;;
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
