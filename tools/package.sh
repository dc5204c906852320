#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-deb/mevrano_<version>_<arch>.deb: a
# hardened release build installed under /usr, binaries stripped, manuals
# and changelog compressed, Depends worked out by dpkg-shlibdeps from the
# binaries' real shared-library needs. Then lintian checks it; the script
# fails on any lintian error.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build-deb
build=$out/build
# dpkg-shlibdeps expects a source tree's layout: debian/control listing the
# package, and the package's files under debian/<package>.
pkg=$out/pkg
stage=$pkg/debian/mevrano
maintainer='Mevrano maintainers <maintainers@users.noreply.c-seed-c3c3a57d.example>'

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DMEVRANO_BUILD_UI=ON -DMEVRANO_BUILD_TESTS=OFF -DMEVRANO_BUILD_BENCH=OFF \
  -DMEVRANO_BUILD_FUZZ=OFF >/dev/null
cmake --build "$build" -j"$(($(nproc) < 2 ? $(nproc) : 2))"

version=$("$build/ui/mevrano" --version | cut -d' ' -f2)
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [[ $logged != "$version" ]]; then
  echo "packaging/changelog's newest entry is $logged, the program is $version: add an entry" >&2
  exit 1
fi
arch=$(dpkg --print-architecture)
deb=$out/mevrano_${version}_$arch.deb

rm -rf "$pkg"
DESTDIR=$stage cmake --install "$build" >/dev/null
# What Debian's own build helpers would do to the installed tree.
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$stage"/usr/bin/*
gzip -9n "$stage"/usr/share/man/man1/*.1
doc=$stage/usr/share/doc/mevrano
install -d "$doc"
install -m 0644 packaging/copyright "$doc/copyright"
install -D -m 0644 packaging/lintian-overrides "$stage/usr/share/lintian/overrides/mevrano"
gzip -9nc packaging/changelog >"$doc/changelog.gz"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "$stage"/usr/bin/*

install -d "$stage/DEBIAN"
printf 'Source: mevrano\n\nPackage: mevrano\nArchitecture: any\n' >"$pkg/debian/control"
depends=$(cd "$pkg" && dpkg-shlibdeps -O debian/mevrano/usr/bin/* | sed -n 's/^shlibs:Depends=//p')

cat >"$stage/DEBIAN/control" <<CONTROL
Package: mevrano
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$stage" | cut -f1)
Depends: $depends
Recommends: fonts-nanum, fonts-nanum-coding, qt6-wayland
Section: utils
Priority: optional
Homepage: https://github.com/mevrano/mevrano
Description: unit converter with a Korean interface
 Mevrano converts a number between the units of one of 39 physical
 quantities (length, area, volume, flow, time, velocity, mass, density,
 force, energy, power, pressure, angle, illuminance, temperature and a range
 of thermal, fluid, mechanical and electrical ones) in a small window with a
 Korean interface. The command mevrano-convert gives the same results to
 scripts.
 .
 Every quantity but temperature converts by fixed unit factors; all
 arithmetic is done in 80-bit extended precision.
CONTROL
(cd "$stage" && find usr -type f -print0 | LC_ALL=C sort -z | xargs -0 md5sum) >"$stage/DEBIAN/md5sums"
chmod 0644 "$stage/DEBIAN/control" "$stage/DEBIAN/md5sums"

dpkg-deb --root-owner-group -Zxz --build "$stage" "$deb" >/dev/null
echo "built $deb"
if command -v lintian >/dev/null; then
  lintian --info --display-info --fail-on error "$deb"
else
  echo "lintian is not installed: the package is unchecked" >&2
fi
