// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts written for an extended value against the C library's for the
// same x87 value: with the software type, our own big-integer writing must
// give the same characters.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "core/number/backend.h"

namespace mevrano {
namespace {

// Assembles the value byte by byte in the x87 layout: the significand in the first eight bytes,
// then sign and exponent in the next two. Bytes past the tenth are padding and stay zero.
long double X87Value(ExtendedFields fields) {
    static_assert(sizeof(long double) >= 10);
    unsigned char bytes[sizeof(long double)] = {};
    // The sign is the top bit above a 15-bit exponent: for -0.75, 16382 (0x3FFE) becomes 0xBFFE.
    const auto signAndExponent =
        static_cast<std::uint16_t>(fields.biasedExponent | (fields.negative ? 0x8000 : 0));
    std::memcpy(bytes, &fields.significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    long double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

void ExpectLibraryTexts(ExtendedFields fields) {
    const long double x87 = X87Value(fields);
    std::array<char, 64> text;
    // std::to_chars writes no terminating NUL, so the returned end pointer bounds the string. The
    // copy also lets the buffer be reused below.
    const std::string shortest(text.data(), std::to_chars(text.data(), text.data() + text.size(), x87).ptr);
    EXPECT_EQ(ShortestText(FromFields(fields)), shortest) << "%La " << static_cast<double>(x87);
    std::snprintf(text.data(), text.size(), "%.10Lg", x87);
    EXPECT_EQ(GeneralText(FromFields(fields), 10), std::string(text.data())) << shortest;
}

TEST(ExtendedText, ChosenValuesAreWrittenAsTheCLibraryWritesThem) {
    // Each entry is significand, biased exponent, sign. A normal one is worth
    // significand·2^(exponent - 16383 - 63): 0xC000000000000000 is 1.5·2^63, so with 16382 it
    // gives 1.5·2^-1 = 0.75.
    const ExtendedFields kValues[] = {
        {0, 0, false}, {0, 0, true},                                    // zeros
        {0x8000000000000000u, 16383, false},                            // 1
        {0xC000000000000000u, 16382, true},                             // -0.75
        {0xAAAAAAAAAAAAAAABu, 16381, false},                            // 1/3
        {0xCCCCCCCCCCCCCCCDu, 16379, false},                            // 0.1
        {0x8000000000000000u, 16383 + 100, false},                      // 2^100: a power of two
        {0xFFFFFFFFFFFFFFFFu, 0x7FFE, false},                           // the largest
        {0x8000000000000000u, 1, false},                                // the smallest normal
        {1, 0, false}, {0x4000000000000001u, 0, true},                  // subnormals
        {0x9184E72A00000000u, 16383 + 43, false},                       // 10^13
        {0xB8E388E38E38E38Eu, 16383 + 6, false},                        // 92.444...
    };
    for (const ExtendedFields& fields : kValues) ExpectLibraryTexts(fields);
}

TEST(ExtendedText, RandomValuesAreWrittenAsTheCLibraryWritesThem) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t bits = random();
        // Bands 2 and 3 share the last branch below, so about half the values have exponents from
        // -20 to 39. Band 0 stops at 0x7FFE, which keeps out infinities and NaNs.
        const int band = static_cast<int>(random() % 4);
        // Most values near one, where phrases put them; some anywhere.
        const int exponent = band == 0   ? static_cast<int>(random() % 0x7FFF)
                             : band == 1 ? 16383 - 70 + static_cast<int>(random() % 141)
                                         : 16383 - 20 + static_cast<int>(random() % 60);
        // The x87 stores the integer bit explicitly: it must be set in a normal value and clear in
        // a subnormal.
        const std::uint64_t significand = exponent == 0 ? bits >> 1 : bits | 0x8000000000000000u;
        ExpectLibraryTexts({significand, exponent, (bits & 1) != 0});
        // EXPECT_EQ does not end the test, so stop here rather than report thousands of
        // differences.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace mevrano
