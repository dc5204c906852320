#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package build-deb/mevrano_<version>~deb<N>u1_<arch>.deb: a
# hardened release build installed under /usr, binaries stripped, manuals
# and changelog compressed, Depends worked out by dpkg-shlibdeps from the
# binaries' real shared-library needs. Then lintian checks it; the script
# fails on any lintian error.
#
# Usage: tools/package.sh [OUT_DIR]   (default build-deb)
# The package is reproducible: the same commit gives the same bytes from
# any build folder, at any time, as any user. Every time stamp is the last
# commit's (SOURCE_DATE_EPOCH), paths of the machine are mapped away from
# the binaries, and files are listed in a fixed order with fixed owners.
# tools/check_reproducible.sh builds twice and compares.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build-deb}")
build=$out/build
# dpkg-shlibdeps expects a source tree's layout: debian/control listing the
# package, and the package's files under debian/<package>.
pkg=$out/pkg
stage=$pkg/debian/mevrano
maintainer='Mevrano maintainers <maintainers@users.noreply.c-seed-c3c3a57d.example>'

if [[ -z ${SOURCE_DATE_EPOCH:-} ]]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null ||
                      dpkg-parsechangelog -l packaging/changelog -S Timestamp)
fi
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
# The sources and the build folder are named by where they are only in the
# compiler's view; the binaries see "." and "build".
prefix_maps="-ffile-prefix-map=$PWD=. -ffile-prefix-map=$build=build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$CXXFLAGS $CPPFLAGS $prefix_maps" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" \
  -DMEVRANO_BUILD_UI=ON -DMEVRANO_BUILD_TESTS=OFF -DMEVRANO_BUILD_BENCH=OFF \
  -DMEVRANO_BUILD_FUZZ=OFF -DMEVRANO_RUN_FROM_BUILD_TREE=OFF >/dev/null
cmake --build "$build" -j"$(($(nproc) < 2 ? $(nproc) : 2))"

version=$("$build/ui/mevrano" --version | head -n1 | cut -d' ' -f2)
logged=$(dpkg-parsechangelog -l packaging/changelog -S Version)
if [[ $logged != "$version" ]]; then
  echo "packaging/changelog's newest entry is $logged, the program is $version: add an entry" >&2
  exit 1
fi
# One package a release where both can exist: 0.1~deb12u1 and 0.1~deb13u1
# sort below 0.1, and Debian 13's above Debian 12's, so an upgrade of the
# system upgrades the package too. A release without a number (testing)
# gets the plain version.
release=$( . /etc/os-release && echo "${VERSION_ID:-}")
[[ -n $release ]] && version+="~deb${release}u1"
arch=$(dpkg --print-architecture)
deb=$out/mevrano_${version}_$arch.deb
# Debian 12 ships the fixed-pitch Nanum faces in a package of their own;
# Debian 13's fonts-nanum holds them.
recommends="fonts-nanum"
dpkg -L fonts-nanum 2>/dev/null | grep -q 'NanumGothicCoding' || recommends+=", fonts-nanum-coding"
recommends+=", qt6-wayland"

rm -rf "$pkg"
DESTDIR=$stage cmake --install "$build" >/dev/null
# What Debian's own build helpers would do to the installed tree.
# The programs: those on PATH and the search service the session bus starts.
programs=("$stage"/usr/bin/* "$stage"/usr/libexec/*)
strip --strip-unneeded --remove-section=.comment --remove-section=.note "${programs[@]}"
gzip -9n "$stage"/usr/share/man/man1/*.1
doc=$stage/usr/share/doc/mevrano
install -d "$doc"
install -m 0644 packaging/copyright "$doc/copyright"
install -D -m 0644 packaging/lintian-overrides "$stage/usr/share/lintian/overrides/mevrano"
gzip -9nc packaging/changelog >"$doc/changelog.gz"
gzip -9nc NEWS >"$doc/NEWS.gz"
find "$stage" -type d -exec chmod 0755 {} +
find "$stage" -type f -exec chmod 0644 {} +
chmod 0755 "${programs[@]}"
# Installed-Size as dpkg counts it, from the files' sizes rather than the
# blocks a file system happens to give them.
installed_size=$(find "$stage" -path "$stage/DEBIAN" -prune -o -type f -printf '%s\n' |
                 awk '{ kb += int(($1 + 1023) / 1024) } END { print kb + 0 }')

install -d "$stage/DEBIAN"
printf 'Source: mevrano\n\nPackage: mevrano\nArchitecture: any\n' >"$pkg/debian/control"
depends=$(cd "$pkg" && dpkg-shlibdeps -O debian/mevrano/usr/bin/* debian/mevrano/usr/libexec/* |
  sed -n 's/^shlibs:Depends=//p')

cat >"$stage/DEBIAN/control" <<CONTROL
Package: mevrano
Version: $version
Architecture: $arch
Maintainer: $maintainer
Installed-Size: $installed_size
Depends: $depends
Recommends: $recommends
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

# dpkg-deb sorts the members and clamps their times to SOURCE_DATE_EPOCH;
# one compression thread, so the archive does not depend on the machine.
find "$stage" -newermt "@$SOURCE_DATE_EPOCH" -exec touch --no-dereference --date="@$SOURCE_DATE_EPOCH" {} +
dpkg-deb --root-owner-group --threads-max=1 -Zxz --build "$stage" "$deb" >/dev/null
echo "built $deb"
if command -v lintian >/dev/null; then
  lintian --info --display-info --fail-on error "$deb"
else
  echo "lintian is not installed: the package is unchecked" >&2
fi
