// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number/big_integer.h"

#include <algorithm>
#include <bit>

namespace mevrano {

// Does unsigned arithmetic on 32-bit limbs, with 64-bit intermediates carrying from one limb to
// the next. Zero is the empty vector. Operations that can leave zero limbs at the top end in Trim,
// because BitLength and Compare take the number of limbs as a measure of size. Division works by
// shifting and subtracting, and leaves the remainder in the dividend itself.
BigInteger::BigInteger(std::uint64_t value) {
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
}

int BigInteger::BitLength() const {
    if (limbs_.empty()) return 0;
    // 2^32 has two limbs, the top one being 1 with 31 leading zeros: 32 + 32 - 31 = 33 bits.
    return static_cast<int>(limbs_.size() - 1) * 32 + 32 - std::countl_zero(limbs_.back());
}

void BigInteger::Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
}

void BigInteger::MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs_) {
        // Cannot overflow: (2^32 - 1)^2 + (2^32 - 1) is still below 2^64.
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    Trim();
}

void BigInteger::Add(std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::size_t i = 0; carry != 0; ++i) {
        // Also the way a zero, which has no limbs, gets its first one.
        if (i == limbs_.size()) limbs_.push_back(0);
        const std::uint64_t sum = std::uint64_t{limbs_[i]} + carry;
        limbs_[i] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
    }
}

void BigInteger::MultiplyByPowerOfFive(int exponent) {
    constexpr std::uint32_t kFiveToThe13 = 1'220'703'125;  // the largest power of five below 2^32
    for (; exponent >= 13; exponent -= 13) MultiplyBy(kFiveToThe13);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    MultiplyBy(rest);
}

void BigInteger::ShiftLeft(int bits) {
    if (limbs_.empty() || bits <= 0) return;
    const int words = bits / 32, offset = bits % 32;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(words), 0);
    // With offset 0 the loop would shift a 32-bit limb by 32, which is undefined.
    if (offset == 0) return;
    std::uint32_t carry = 0;
    for (std::size_t i = static_cast<std::size_t>(words); i < limbs_.size(); ++i) {
        const std::uint32_t limb = limbs_[i];
        limbs_[i] = (limb << offset) | carry;
        carry = limb >> (32 - offset);
    }
    if (carry != 0) limbs_.push_back(carry);
}

void BigInteger::ShiftRightOne() {
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t above = i + 1 < limbs_.size() ? limbs_[i + 1] : 0;
        limbs_[i] = (limbs_[i] >> 1) | (above << 31);
    }
    Trim();
}

int Compare(const BigInteger& a, const BigInteger& b) {
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
    for (std::size_t i = a.limbs_.size(); i-- > 0;)
        if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
    return 0;
}

void BigInteger::SubtractShifted(const BigInteger& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
        // For 0 - 1 the difference is -1: borrow becomes 1 and the limb 2^32 - 1. With b <= *this
        // no borrow is left at the end.
        std::int64_t difference = std::int64_t{limbs_[i]} - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
        borrow = difference < 0 ? 1 : 0;
        limbs_[i] = static_cast<std::uint32_t>(difference + (borrow << 32));
    }
    Trim();
}

// Schoolbook binary division: slow per bit, but only a quotient's worth of
// bits, and only on the rare inputs the fast paths leave.
Uint128 BigInteger::DivideBy(const BigInteger& divisor, int quotientBits) {
    BigInteger shifted = divisor;
    shifted.ShiftLeft(quotientBits - 1);
    Uint128 quotient = 0;
    for (int bit = quotientBits - 1; bit >= 0; --bit) {
        // 13 / 3 with 3 bits tries 12, 6 and 3: only 12 fits, so the quotient is 4 and 1 remains.
        if (Compare(*this, shifted) >= 0) {
            SubtractShifted(shifted);
            quotient |= static_cast<Uint128>(1) << bit;
        }
        shifted.ShiftRightOne();
    }
    return quotient;
}

}  // namespace mevrano
