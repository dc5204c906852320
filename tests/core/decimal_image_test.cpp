// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fast 18-digit image against the library's exact conversion: the same
// digits and exponent for every value tried. The random sample is small in
// the default run; MEVRANO_DIGITS_SAMPLE=10000000 runs the long check, and
// MEVRANO_DIGITS_SEED draws another sample.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/number/decimal_image.h"

namespace mevrano {
namespace {

using Limits = std::numeric_limits<Extended>;

constexpr int kLowestExponent = -16382, kHighestExponent = 16383;  // normal 2^x

// An extended value from its significand (leading bit set) and 2^x.
Extended FromFields(std::uint64_t significand, int x) {
    return ScaleByPowerOfTwo(static_cast<Extended>(significand), x - 63);
}

// Compares both paths, reporting at most a few differences in full.
class Agreement {
public:
    void Check(Extended value) {
        const EighteenDigits fast = FastEighteenDigits(Abs(value));
        const EighteenDigits exact = ExactEighteenDigits(Abs(value));
        ++checked_;
        if (fast.digits == exact.digits && fast.exponent == exact.exponent) return;
        if (++differences_ <= 10)
            ADD_FAILURE() << "value " << std::hexfloat << value << ": fast " << fast.digits << "E"
                          << fast.exponent << ", exact " << exact.digits << "E" << exact.exponent;
    }
    ~Agreement() { EXPECT_EQ(differences_, 0) << "of " << checked_ << " values"; }

private:
    long long checked_ = 0;
    long long differences_ = 0;
};

TEST(EighteenDigits, AgreeOnEveryPowerOfTwoAndItsNeighbours) {
    Agreement agreement;
    for (int x = kLowestExponent; x <= kHighestExponent; ++x) {
        const Extended power = FromFields(UINT64_C(1) << 63, x);
        agreement.Check(power);
        agreement.Check(NextAfter(power, Limits::infinity()));
        if (x > kLowestExponent) agreement.Check(NextAfter(power, Extended{0}));
    }
}

// Powers of ten and their neighbours sit where the decimal exponent changes.
TEST(EighteenDigits, AgreeOnEveryPowerOfTenAndItsNeighbours) {
    Agreement agreement;
    for (int k = -4931; k <= 4932; ++k) {
        const Extended power = std::strtold(("1e" + std::to_string(k)).c_str(), nullptr);
        for (const Extended value : {power, NextAfter(power, Extended{0}),
                                     NextAfter(power, Limits::infinity())})
            if (IsFinite(value) && FieldsOf(value).biasedExponent != 0) agreement.Check(value);
    }
}

TEST(EighteenDigits, AgreeAtTheEndsOfTheRange) {
    Agreement agreement;
    for (const Extended value : {Limits::max(), NextAfter(Limits::max(), Extended{0}), Limits::min(),
                                 NextAfter(Limits::min(), Limits::infinity()), Extended{1}, Extended{10}})
        agreement.Check(value);
}

// Values whose exact decimal expansion ends in a 5 just past the 18th or the
// 7th digit: the rounding of the image must be the exact path's.
TEST(EighteenDigits, AgreeOnExactHalves) {
    Agreement agreement;
    std::mt19937_64 random(18);
    for (int i = 0; i < 20000; ++i) {
        // 19-digit integers ending in 5 are exact (below 2^64).
        const std::uint64_t eighteen = UINT64_C(100000000000000000) + random() % UINT64_C(900000000000000000);
        if (eighteen < UINT64_C(1844674407370955161)) agreement.Check(static_cast<Extended>(eighteen * 10 + 5));
        // n + 1/2 and n/2^j: short exact binary fractions with decimal halves.
        const std::uint64_t n = random() % UINT64_C(10000000);
        agreement.Check(static_cast<Extended>(n) + 0.5L);
        agreement.Check(ScaleByPowerOfTwo(static_cast<Extended>(random() | 1), -static_cast<int>(random() % 200)));
    }
}

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* setting = std::getenv(name);
    return setting != nullptr ? std::strtoull(setting, nullptr, 10) : fallback;
}

TEST(EighteenDigits, AgreeOnRandomValues) {
    Agreement agreement;
    std::mt19937_64 random(Setting("MEVRANO_DIGITS_SEED", 20261216));
    std::uniform_int_distribution<int> anyExponent(kLowestExponent, kHighestExponent);
    std::uniform_real_distribution<double> everydayMagnitude(-12, 12);
    const std::uint64_t sample = Setting("MEVRANO_DIGITS_SAMPLE", 200000);
    for (std::uint64_t i = 0; i < sample; ++i) {
        // Half over the whole range bit by bit, half over everyday magnitudes.
        if (i % 2 == 0) {
            agreement.Check(FromFields(random() | (UINT64_C(1) << 63), anyExponent(random)));
        } else {
            const Extended magnitude = std::pow(10.0L, static_cast<long double>(everydayMagnitude(random)));
            agreement.Check(magnitude);
        }
    }
}

}  // namespace
}  // namespace mevrano
