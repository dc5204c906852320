#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The one version the build sets is the one the release notes describe:
# NEWS's newest entry and the Debian changelog's newest entry (which, built
# for one Debian release, carries its suffix: 0.2~deb12u1 is 0.2).
set -uo pipefail
source_dir=${1:?usage: test_release_notes.sh SOURCE_DIR VERSION}
version=${2:?version}
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

news=$(head -n1 "$source_dir/NEWS")
[[ $news == "Mevrano $version" ]] || fail "NEWS begins '$news', expected 'Mevrano $version'"
logged=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
[[ ${logged%%~deb*} == "$version" ]] || fail "debian/changelog's newest entry is $logged, expected $version"
((failures == 0)) && echo "NEWS and the changelog describe $version"
exit $((failures > 0))
