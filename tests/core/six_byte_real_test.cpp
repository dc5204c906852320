// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "core/six_byte_real.h"

namespace mevrano {
namespace {

using Bytes = std::array<std::uint8_t, 6>;

std::string Hex(const Bytes& bytes) {
    std::string text;
    char buffer[4];
    for (auto b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X ", b);
        text += buffer;
    }
    return text;
}

Extended Exact(const char* decimal) { return std::strtold(decimal, nullptr); }

struct NearestCase {
    const char* decimal;
    Bytes bytes;
    const char* exactValue;  // the stored value, exactly
};

// The nearest six-byte real to a decimal, with its exact value. The format
// has 40 significant bits, so one unit in the last place of 1 is 2^-39.
const NearestCase kNearestCases[] = {
    {"1", {0x81, 0, 0, 0, 0, 0}, "1"},
    {"1000", {0x8A, 0, 0, 0, 0, 0x7A}, "1000"},
    {"0.001", {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03},
     "0.00099999999999944577666610712185502052307128906250"},
    {"-1", {0x81, 0, 0, 0, 0, 0x80}, "-1"},
    {"-1000", {0x8A, 0, 0, 0, 0, 0xFA}, "-1000"},
    {"2", {0x82, 0, 0, 0, 0, 0}, "2"},
    {"0.5", {0x80, 0, 0, 0, 0, 0}, "0.5"},
    // 1 + 2^-40 lies exactly halfway between 1 and 1 + 2^-39: to the even one, 1.
    {"1.0000000000009094947017729282379150390625", {0x81, 0, 0, 0, 0, 0}, "1"},
    // 1 + 3 * 2^-40 lies halfway between 1 + 2^-39 and 1 + 2^-38: to the even one.
    {"1.0000000000027284841053187847137451171875", {0x81, 2, 0, 0, 0, 0},
     "1.000000000003637978807091712951660156250"},
    // Just above and just below the first half.
    {"1.00000000000090949470177292823791503906251", {0x81, 1, 0, 0, 0, 0},
     "1.000000000001818989403545856475830078125"},
    {"1.00000000000090949470177292823791503906249", {0x81, 0, 0, 0, 0, 0}, "1"},
    // The same for negative decimals: away from zero just above the half.
    {"-1.00000000000090949470177292823791503906251", {0x81, 1, 0, 0, 0, 0x80},
     "-1.000000000001818989403545856475830078125"},
    {"-1.0000000000009094947017729282379150390625", {0x81, 0, 0, 0, 0, 0x80}, "-1"},
    // Rounding up across a power of two.
    {"1.99999999999999999", {0x82, 0, 0, 0, 0, 0}, "2"},
    // The smallest magnitude of the format, 2^-128.
    {"2.9387358770557187699E-39", {0x01, 0, 0, 0, 0, 0}, "0x1p-128"},
    {"1E9", {0x9E, 0, 0, 0x28, 0x6B, 0x6E}, "1E9"},
};

TEST(SixByteReal, NearestAndExactValue) {
    for (const NearestCase& c : kNearestCases) {
        const SixByteReal stored = SixByteReal::Nearest(c.decimal);
        EXPECT_EQ(Hex(stored.bytes), Hex(c.bytes)) << "decimal " << c.decimal;
        EXPECT_EQ(stored.ToExtended(), Exact(c.exactValue)) << "decimal " << c.decimal;
    }
}

TEST(SixByteReal, ZeroExponentByteReadsAsPositiveZero) {
    const Bytes kZeroes[] = {
        {0, 0, 0, 0, 0, 0},
        {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0, 0, 0, 0, 0, 0x80},
        {0, 0x8D, 0x97, 0x6E, 0x12, 0x03},
    };
    for (const Bytes& bytes : kZeroes) {
        const Extended value = SixByteReal{bytes}.ToExtended();
        EXPECT_EQ(value, 0.0L) << Hex(bytes);
        EXPECT_FALSE(SignBit(value)) << Hex(bytes);
    }
}

TEST(SixByteReal, LargestMagnitudeIsExact) {
    const SixByteReal largest{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}};
    EXPECT_EQ(largest.ToExtended(), ScaleByPowerOfTwo(2.0L - ScaleByPowerOfTwo(1.0L, -39), 126));
    const SixByteReal negative{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}};
    EXPECT_EQ(negative.ToExtended(), -largest.ToExtended());
}

TEST(SixByteReal, RejectsTextsItCannotHold) {
    struct Case {
        const char* decimal;
        bool outOfRange;  // otherwise not a decimal at all
    };
    const Case kCases[] = {
        {"abc", false}, {"", false}, {"1.5x", false},
        {"1E39", true}, {"-1E39", true}, {"1E-40", true},
    };
    for (const Case& c : kCases) {
        if (c.outOfRange)
            EXPECT_THROW(SixByteReal::Nearest(c.decimal), std::range_error) << c.decimal;
        else
            EXPECT_THROW(SixByteReal::Nearest(c.decimal), std::invalid_argument) << c.decimal;
    }
}

}  // namespace
}  // namespace mevrano
