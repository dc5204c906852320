#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Mevrano developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The search service under a launcher's load, over a real private session
# bus that starts it from its installed service file: per-query latency
# for phrases and other texts, cold start to the first answer, and the
# service's resident memory. Prints a Markdown table.
# Usage: bench/search_bus.sh [BUILD_DIR] [ROUNDS] [COLD_STARTS]   (default: build, 300, 20)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
client=$build/bench/search_bus_client
[[ -x $client ]] || { echo "missing $client: build targets mevrano-search and search_bus_client" >&2; exit 2; }
exec tests/search/run_on_session_bus.sh "$build" "$client" "${2:-300}" "${3:-20}"
