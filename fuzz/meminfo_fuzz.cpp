// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the /proc/meminfo reader and checks that the
// figures stay sound whatever the file holds: a load within 0..100, a total
// in whole kilobytes, no load without a total, and lines are independent:
// a complete line of another name put in front changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/platform/proc_meminfo.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s in \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const mevrano::platform::MemoryStatus status = mevrano::platform::ParseMeminfo(text);
    if (status.memoryLoad > 100) Fail("load above 100 percent", text);
    if (status.totalPhys % 1024 != 0) Fail("total not in whole kilobytes", text);
    if (status.totalPhys == 0 && status.memoryLoad != 0) Fail("a load without a total", text);

    const std::string prefixed = "Cached:          123456 kB\n" + std::string(text);
    const mevrano::platform::MemoryStatus again = mevrano::platform::ParseMeminfo(prefixed);
    if (again.totalPhys != status.totalPhys || again.memoryLoad != status.memoryLoad)
        Fail("an unrelated line in front changed the figures", text);
    return 0;
}
