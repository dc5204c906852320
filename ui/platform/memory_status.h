// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The machine's physical memory figures.
#pragma once

#include <cstdint>

namespace mevrano::platform {

struct MemoryStatus {
    std::uint64_t totalPhys = 0;  // bytes
    std::uint32_t memoryLoad = 0;  // percent of physical memory in use, 0 to 100
};

class MemoryStatusSource {
public:
    virtual ~MemoryStatusSource() = default;
    virtual MemoryStatus Query() = 0;
};

}  // namespace mevrano::platform
