// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one number type of the program: the x87 80-bit extended format.
#pragma once

#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>

namespace mevrano {

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64 && LDBL_MANT_DIG == 64,
              "Extended must be the x87 80-bit format with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::has_denorm == std::denorm_present,
              "subnormal results must survive, not be flushed to zero");

// The stored fields: a 64-bit significand whose leading bit is stored, then
// the sign and a 15-bit exponent biased by 16383.
struct ExtendedFields {
    static constexpr int kBias = 16383;
    static constexpr int kInfinityExponent = 0x7FFF;

    std::uint64_t significand;
    int biasedExponent;
    bool negative;

    // For a normal value: the value is ±significand·2^BinaryExponent().
    int BinaryExponent() const { return biasedExponent - kBias - 63; }
};

inline ExtendedFields FieldsOf(Extended value) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, bytes, 8);
    std::memcpy(&signAndExponent, bytes + 8, 2);
    return {significand, signAndExponent & 0x7FFF, (signAndExponent & 0x8000) != 0};
}

inline Extended FromFields(ExtendedFields fields) {
    unsigned char bytes[sizeof(Extended)] = {};
    const auto signAndExponent =
        static_cast<std::uint16_t>(fields.biasedExponent | (fields.negative ? 0x8000 : 0));
    std::memcpy(bytes, &fields.significand, 8);
    std::memcpy(bytes + 8, &signAndExponent, 2);
    Extended value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

}  // namespace mevrano
