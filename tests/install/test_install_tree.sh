#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and uses it as a user would:
# the converter runs, the window program finds its help file under that
# prefix (also after the whole tree is moved), bash-completion finds the
# completion, the desktop entry and metainfo pass the validators and
# agree on one application ID, and the search service's registration files
# name the installed service and each other, also when several installs
# run at once.
set -euo pipefail
build=${1:?usage: test_install_tree.sh BUILD_DIR VERSION APP_ID SEARCH_BUS_NAME CONVERT_DOC_DIR}
version=${2:?version}
app_id=${3:?application ID}
search_name=${4:?search service bus name}
doc=${5:?documentation folder of the converter, under the prefix}

tmp=$(mktemp -d -t mevrano-install.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
tmp=$(realpath "$tmp")
prefix=$tmp/prefix
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log" >&2; exit 1; }

sizes=(16 22 24 32 48 64 128 256)
expected=(
  bin/mevrano bin/mevrano-convert libexec/mevrano-search
  share/mevrano/mevrano-help.html
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  share/man/man1/mevrano.1 share/man/man1/mevrano-convert.1 share/man/man1/mevrano-search.1
  share/bash-completion/completions/mevrano-convert
  "$doc/cli.md" "$doc/unit-names.txt" "$doc/deliberate-values.md" "$doc/added_units.md"
  "share/dbus-1/services/$search_name.service"
  "share/gnome-shell/search-providers/$app_id.search-provider.ini"
  "share/krunner/dbusplugins/$search_name.desktop"
)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x$size/apps/$app_id.png"); done
for file in "${expected[@]}"; do [[ -f $prefix/$file ]] || fail "not installed: $file"; done
((failures == 0)) || exit 1

# Each bitmap is the size its folder names (PNG header: width, height).
for size in "${sizes[@]}"; do
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 \
    "$prefix/share/icons/hicolor/${size}x$size/apps/$app_id.png")
  [[ $width == "$size" && $height == "$size" ]] || fail "${size}x$size icon is ${width}x$height"
done

# The converter.
got=$("$prefix/bin/mevrano-convert" 길이 inch cm 1) || fail "mevrano-convert exited with $?"
[[ $got == 2.54 ]] || fail "1 inch gave '$got' cm"

# The search service's registration: the bus starts the installed program
# by its absolute path (checked before the tree moves); GNOME Shell and
# KRunner reach it by the same name, GNOME through the installed desktop entry.
key() { sed -n "s/^$1=//p" "$2"; }
service=$prefix/share/dbus-1/services/$search_name.service
provider=$prefix/share/gnome-shell/search-providers/$app_id.search-provider.ini
runner=$prefix/share/krunner/dbusplugins/$search_name.desktop
grep -qx '\[D-BUS Service\]' "$service" || fail "service file has no [D-BUS Service]"
[[ $(key Name "$service") == "$search_name" ]] || fail "service file Name=$(key Name "$service")"
[[ $(key Exec "$service") == "$prefix/libexec/mevrano-search" ]] || fail "service file Exec=$(key Exec "$service")"
[[ -x $(key Exec "$service") ]] || fail "service file's program is not executable"
grep -qx '\[Shell Search Provider\]' "$provider" || fail "search provider file has no [Shell Search Provider]"
[[ -f $prefix/share/applications/$(key DesktopId "$provider") ]] ||
  fail "search provider DesktopId=$(key DesktopId "$provider") is not installed"
[[ $(key BusName "$provider") == "$search_name" ]] || fail "search provider BusName=$(key BusName "$provider")"
[[ $(key ObjectPath "$provider") == /* ]] || fail "search provider ObjectPath=$(key ObjectPath "$provider")"
[[ $(key Version "$provider") == 2 ]] || fail "search provider Version=$(key Version "$provider")"
[[ $(key X-Plasma-DBusRunner-Service "$runner") == "$search_name" ]] ||
  fail "runner X-Plasma-DBusRunner-Service=$(key X-Plasma-DBusRunner-Service "$runner")"
[[ $(key X-Plasma-DBusRunner-Path "$runner") == /* ]] || fail "runner X-Plasma-DBusRunner-Path is not a path"
[[ $(key X-Plasma-API "$runner") == DBus && $(key Type "$runner") == Service ]] || fail "runner is not a D-Bus runner"
for field in Name 'Name\[ko\]' Comment 'Comment\[ko\]'; do
  [[ -n $(key "$field" "$runner") ]] || fail "runner has no $field"
done
report=$(desktop-file-validate "$runner" 2>&1) || fail "desktop-file-validate (runner): $report"
[[ -z $report ]] || fail "desktop-file-validate has remarks on the runner: $report"
# Installs side by side (the search tests each make their own) write only
# their own trees: each service file names its own prefix.
for n in 1 2 3 4 5 6 7 8; do
  "${CMAKE:-cmake}" --install "$build" --prefix "$tmp/side$n" >"$tmp/side$n.log" 2>&1 &
done
for n in 1 2 3 4 5 6 7 8; do
  wait -n || fail "an install beside others failed"
done
for n in 1 2 3 4 5 6 7 8; do
  side=$tmp/side$n/share/dbus-1/services/$search_name.service
  [[ -f $side && $(key Exec "$side") == "$tmp/side$n/libexec/mevrano-search" ]] ||
    fail "install $n beside others: service file Exec=$(key Exec "$side" 2>/dev/null): $(grep -v '^--' "$tmp/side$n.log")"
done
got=$("$prefix/libexec/mevrano-search" --version)
[[ $got == "mevrano-search $version" ]] || fail "mevrano-search --version gave '$got'"

# The window program resolves its help file under whatever prefix it is in.
help_file() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1/bin/mevrano" --help |
    sed -n 's/^Help file: //p'
}
for place in prefix moved; do
  [[ $place == moved ]] && { mv "$prefix" "$tmp/moved"; prefix=$tmp/moved; }
  help=$(help_file "$prefix")
  [[ $help == "$prefix/share/mevrano/mevrano-help.html" ]] || fail "$place: help file '$help'"
  [[ -f $help ]] || fail "$place: help file '$help' does not exist"
done
got=$("$prefix/bin/mevrano" --version | head -n1)
[[ $got == "mevrano $version" ]] || fail "--version gave '$got'"

# bash-completion finds the completion under the prefix once the prefix's
# share folder is among the data folders, as for any other program there.
complete_line=$(env -u BASH_COMPLETION_USER_DIR XDG_DATA_HOME="$tmp/no-user-data" \
  XDG_DATA_DIRS="$prefix/share" bash --norc --noprofile -c '
    source /usr/share/bash-completion/bash_completion
    __load_completion mevrano-convert
    complete -p mevrano-convert
    shopt -s extdebug
    declare -F _mevrano_convert' 2>&1) || true
[[ $complete_line == *"-F _mevrano_convert mevrano-convert"*" $prefix/share/bash-completion/"* ]] ||
  fail "bash-completion did not load the completion from the prefix: $complete_line"

# The validators.
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z $report ]] || fail "desktop-file-validate has remarks: $report"
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1) || fail "appstreamcli: $report"
# Every remark but one: the application ID has capitals, as reverse-DNS IDs
# of desktop programs commonly do, and it names every installed file.
remarks=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ': cid-contains-uppercase-letter ') || true
[[ -z $remarks ]] || fail "appstreamcli has remarks: $remarks"

# One application ID, and the metainfo's newest release is this version.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ $(entry Icon) == "$app_id" ]] || fail "desktop entry Icon=$(entry Icon)"
[[ $(entry Exec) == mevrano* ]] || fail "desktop entry Exec=$(entry Exec)"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo launchable is not $app_id.desktop"
newest=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[[ $newest == "$version" ]] || fail "metainfo's newest release is '$newest', the program is $version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
  fail "metainfo does not give the program's licence, GPL-3.0-or-later"

((failures == 0)) && echo "installed under $prefix and moved: converter, help file, completion, desktop files, search service files all right"
exit $((failures > 0))
