// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The six-byte real in which every unit factor is stored: exponent byte biased
// by 129 (0 means zero), then a 40-bit little-endian word holding a 39-bit
// fraction and, in its top bit, the sign.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/number/extended.h"

namespace mevrano {

struct SixByteReal {
    std::array<std::uint8_t, 6> bytes{};

    // Exact: every six-byte real is an extended value.
    Extended ToExtended() const;

    // The six-byte real nearest to a decimal written as the tables write it
    // ("39.37007874", "1E9", "3.240778655E-17"), ties to even. Throws
    // std::invalid_argument for a text that is no such decimal and
    // std::range_error for a magnitude the format cannot hold.
    static SixByteReal Nearest(std::string_view decimal);

    friend bool operator==(const SixByteReal&, const SixByteReal&) = default;
};

}  // namespace mevrano
