#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and runs a command on a private
# session bus whose data folders hold that prefix, so that the bus starts
# the search service from its installed service file.
#
#   run_on_session_bus.sh BUILD_DIR COMMAND [ARGUMENTS]
#
# The command sees MEVRANO_TEST_PREFIX. Without SEARCH_TEST_DISPLAY=1 no
# display is passed on, so a window the service starts leaves at once.
set -euo pipefail
build=${1:?usage: run_on_session_bus.sh BUILD_DIR COMMAND [ARGUMENTS]}
shift
tmp=$(mktemp -d -t mevrano-search-bus.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
"${CMAKE:-cmake}" --install "$build" --prefix "$prefix" >"$tmp/install.log" ||
  { cat "$tmp/install.log" >&2; exit 1; }
mkdir -p "$tmp/home" "$tmp/runtime"
chmod 0700 "$tmp/runtime"
[[ ${SEARCH_TEST_DISPLAY:-} == 1 ]] || unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Only the prefix and the system's own folders: no user's services.
export XDG_DATA_DIRS=$prefix/share:/usr/share XDG_DATA_HOME=$tmp/home/.local/share
# The installed programs on PATH, as after a real install: GNOME Shell
# drops a provider whose desktop entry's TryExec is not found.
export PATH=$prefix/bin:$PATH
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/runtime MEVRANO_TEST_PREFIX=$prefix
unset DBUS_SESSION_BUS_ADDRESS
status=0
dbus-run-session -- "$@" || status=$?
exit "$status"
