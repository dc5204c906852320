// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/proc_meminfo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>

namespace mevrano::platform {
namespace {

// Turns the text of a meminfo file into a total in bytes and a load in percent. Query reads the
// whole file afresh on each call and hands it to ParseMeminfo, which looks up two fields by name
// through FieldKilobytes. A figure that cannot be read leaves its default of zero, so a failure
// shows as zeros and not as an error.
constexpr std::uint64_t kBytesPerKilobyte = 1024;

// The kB figure of a line "Name:   12345 kB", or nothing when the line is
// not of that shape or the figure would not fit in bytes.
std::optional<std::uint64_t> FieldKilobytes(std::string_view text, std::string_view name) {
    std::size_t lineStart = 0;
    while (lineStart < text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        // The colon must follow the name directly, so a longer field name that merely begins with
        // it is passed over. The size test comes first because line[name.size()] needs that
        // character to exist.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name || line[name.size()] != ':') continue;
        std::string_view rest = line.substr(name.size() + 1);
        // from_chars skips no blanks itself, so the padding goes first.
        const std::size_t digits = rest.find_first_not_of(' ');
        if (digits == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(digits);

        std::uint64_t kilobytes = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), kilobytes);
        if (error != std::errc() || end == rest.data()) return std::nullopt;
        std::string_view unit(end, rest.data() + rest.size() - end);
        if (unit != " kB" && unit != " kB\r") return std::nullopt;
        // Keeps the caller's multiplication by 1024 from wrapping round.
        if (kilobytes > std::numeric_limits<std::uint64_t>::max() / kBytesPerKilobyte) return std::nullopt;
        return kilobytes;
    }
    return std::nullopt;
}

}  // namespace

MemoryStatus ParseMeminfo(std::string_view text) {
    MemoryStatus status;
    const std::optional<std::uint64_t> total = FieldKilobytes(text, "MemTotal");
    if (!total || *total == 0) return status;
    status.totalPhys = *total * kBytesPerKilobyte;

    const std::optional<std::uint64_t> available = FieldKilobytes(text, "MemAvailable");
    // Tested before the subtraction, which is unsigned and would wrap if more were available than
    // the total. With 8000 kB in all and 6000 available, 2000 are in use and the load is 25.
    if (!available || *available >= *total) return status;
    const long double inUse = static_cast<long double>(*total - *available);
    const long double percent = std::round(100.0L * inUse / static_cast<long double>(*total));
    status.memoryLoad = static_cast<std::uint32_t>(std::min(percent, 100.0L));
    return status;
}

ProcMeminfoSource::ProcMeminfoSource(std::string path) : path_(std::move(path)) {}

MemoryStatus ProcMeminfoSource::Query() {
    std::ifstream file(path_);
    if (!file) return {};
    std::ostringstream text;
    text << file.rdbuf();
    return ParseMeminfo(text.str());
}

}  // namespace mevrano::platform
