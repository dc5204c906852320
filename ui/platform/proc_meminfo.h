// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Memory figures from the Linux kernel's /proc/meminfo.
#pragma once

#include <string>
#include <string_view>

#include "ui/platform/memory_status.h"

namespace mevrano::platform {

// Reads MemTotal and MemAvailable (kB) from the text of /proc/meminfo.
// The load is the share of the total that is not available, rounded to a
// whole percent and kept within 0..100. A missing or unreadable total gives
// zero figures; a missing MemAvailable counts as a load of 0.
MemoryStatus ParseMeminfo(std::string_view text);

class ProcMeminfoSource : public MemoryStatusSource {
public:
    explicit ProcMeminfoSource(std::string path = "/proc/meminfo");
    MemoryStatus Query() override;

private:
    std::string path_;
};

}  // namespace mevrano::platform
