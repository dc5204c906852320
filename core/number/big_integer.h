// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Unsigned integers of any size, just the operations the exact decimal
// conversions need: building from digits and powers, shifts, and division
// that yields a quotient of at most 128 bits.
#pragma once

#include <cstdint>
#include <vector>

#include "core/number/format.h"

namespace mevrano {

class BigInteger {
public:
    BigInteger() = default;
    explicit BigInteger(std::uint64_t value);

    bool IsZero() const { return limbs_.empty(); }
    int BitLength() const;

    void MultiplyBy(std::uint32_t factor);
    void Add(std::uint32_t addend);
    void MultiplyByPowerOfFive(int exponent);
    void ShiftLeft(int bits);

    // Replaces *this by the remainder and returns the quotient, which must
    // be below 2^quotientBits (quotientBits <= 128).
    Uint128 DivideBy(const BigInteger& divisor, int quotientBits);

    friend int Compare(const BigInteger& a, const BigInteger& b);

private:
    void Trim();
    void SubtractShifted(const BigInteger& b);  // b <= *this
    void ShiftRightOne();

    std::vector<std::uint32_t> limbs_;  // lowest first, no leading zeros
};

}  // namespace mevrano
