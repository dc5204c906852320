// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The x87 80-bit extended format's constants, for the hardware's long double
// and SoftExtended alike: a 64-bit significand whose leading bit is stored,
// then the sign and a 15-bit biased exponent.
#pragma once

#include <cstdint>

namespace mevrano {

// The 128-bit integer the exact arithmetic works in.
using Uint128 = unsigned __int128;

inline constexpr int kExtendedBias = 16383;
// The exponent field's bits, and the exponent of infinities and NaNs.
inline constexpr int kExtendedExponentMask = 0x7FFF;
inline constexpr std::uint16_t kExtendedSignMask = 0x8000;

// 10^4932 is the largest power of ten below the largest finite value.
inline constexpr int kLargestFinitePowerOfTen = 4932;

// floor(x·log10 2), exact for |x| up to 16500: there x·log10 2 stays at
// least 2.7·10^-5 away from any integer other than 0, far beyond the 10^-6
// the truncated constant can be off by.
constexpr int FloorLog10OfPowerOfTwo(std::int64_t x) { return static_cast<int>((x * 1292913986) >> 32); }

}  // namespace mevrano
