// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SoftExtended against the x87 itself, bit for bit: every operation on
// operands from every band, overflow and underflow results included. A run
// does 200 000 operations of each kind; MEVRANO_SOFT_EXTENDED_OPERATIONS
// sets another number (10^9 for the long check) and the run prints its
// figures.

#include <gtest/gtest.h>

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>
#include <limits>
#include <string>

#include "core/number/soft_extended.h"
#include "tests/core/soft_extended_operands.h"

namespace mevrano {
namespace {

using namespace soft_extended_operands;

// Each operation runs twice on the same operands, once in SoftExtended and once in the machine's
// long double, and the two results must agree in their bits. Operands come from Random with a
// fixed seed, so the same operation count repeats the same sequence and a reported difference can
// be reached again. CheckBinary drives the two-operand operations, while truncation, scaling and
// integer conversion have loops of their own. The assertion stops the build where long double has
// another significand width, since the comparison would then mean nothing.
static_assert(std::numeric_limits<long double>::digits == 64, "the reference is the x87");

// The variable must hold plain digits. strtoull stops at the first character that is not one, so
// 1e9 would ask for 1 operation, and text without a leading number for 0.
std::uint64_t OperationsPerKind() {
    const char* asked = std::getenv("MEVRANO_SOFT_EXTENDED_OPERATIONS");
    return asked != nullptr ? std::strtoull(asked, nullptr, 10) : 200'000;
}

// The value 1 prints as 3fff:8000000000000000. That is 21 characters and a terminator, so the
// buffer has room to spare.
std::string Hex(SoftExtended x) {
    char text[32];
    std::snprintf(text, sizeof text, "%04x:%016" PRIx64, x.SignAndExponent(), x.Significand());
    return text;
}

// Compares encodings, not values: == would take +0 and -0 as equal and a NaN as unequal to itself,
// while here the sign of a zero and the payload of a NaN must match too.
bool SameBits(SoftExtended a, SoftExtended b) {
    return a.Significand() == b.Significand() && a.SignAndExponent() == b.SignAndExponent();
}

long double Hardware(SoftExtended x) { return static_cast<long double>(x); }

struct Tally {
    std::uint64_t operations = 0, differences = 0, overflows = 0, subnormalResults = 0;
    std::array<std::uint64_t, kBandCount> bands{};

    // Files the operation under the band of its first operand alone.
    void Count(const Operand& a, SoftExtended result) {
        ++operations;
        ++bands[a.band];
        // The second operand is not looked at, so a finite value divided by zero or added to an
        // infinity is counted here as well.
        if (a.value.IsFinite() && result.IsInf()) ++overflows;
        // A biased exponent of 0 belongs to zeros and subnormals alike, hence the second
        // condition.
        if (result.BiasedExponent() == 0 && !result.IsZero()) ++subnormalResults;
    }
    void Print(const char* name) const {
        std::printf("%s: %" PRIu64 " operations, %" PRIu64 " differences, %" PRIu64 " overflows, %" PRIu64
                    " subnormal results; first operand bands:",
                    name, operations, differences, overflows, subnormalResults);
        for (int band = 0; band < kBandCount; ++band)
            std::printf(" %s %" PRIu64 "%s", kBandNames[band].data(), bands[band], band + 1 < kBandCount ? "," : "\n");
    }
};

// Soft takes two SoftExtended values and hard two long doubles. Hard's result is converted back to
// SoftExtended, so that SameBits can compare the two.
template <typename Soft, typename Hard>
void CheckBinary(const char* name, Soft soft, Hard hard, std::uint64_t seed) {
    Random random(seed);
    Tally tally;
    for (std::uint64_t i = 0, n = OperationsPerKind(); i < n; ++i) {
        // The first operand has to be drawn before the second: SecondOperand may place its result
        // near it, and both calls advance the same generator.
        const Operand a = MakeOperand(random, PickBand(random));
        const Operand b = SecondOperand(random, a);
        const SoftExtended mine = soft(a.value, b.value);
        const SoftExtended x87(hard(Hardware(a.value), Hardware(b.value)));
        tally.Count(a, mine);
        // The increment runs only when the bits differ, so the tally holds the full number of
        // differences while the log shows the first ten.
        if (!SameBits(mine, x87) && ++tally.differences <= 10)
            ADD_FAILURE() << name << " " << Hex(a.value) << ", " << Hex(b.value) << ": " << Hex(mine) << ", x87 "
                          << Hex(x87);
    }
    tally.Print(name);
    EXPECT_EQ(tally.differences, 0u) << name;
}

TEST(SoftExtended, AddsAsTheX87) {
    CheckBinary("add", std::plus<SoftExtended>(), std::plus<long double>(), 1);
}
TEST(SoftExtended, SubtractsAsTheX87) {
    CheckBinary("subtract", std::minus<SoftExtended>(), std::minus<long double>(), 2);
}
TEST(SoftExtended, MultipliesAsTheX87) {
    CheckBinary("multiply", std::multiplies<SoftExtended>(), std::multiplies<long double>(), 3);
}
TEST(SoftExtended, DividesAsTheX87) {
    CheckBinary("divide", std::divides<SoftExtended>(), std::divides<long double>(), 4);
}

// The comparisons' answers, one bit each, in one result.
TEST(SoftExtended, ComparesAsTheX87) {
    // 2 against 3 sets less and lessOrEqual, 2 + 4 = 6; equal values give 1 + 4 = 5; a NaN on
    // either side makes all four false and gives 0.
    const auto encode = [](bool equal, bool less, bool lessOrEqual, bool greater) {
        return SoftExtended((equal ? 1 : 0) | (less ? 2 : 0) | (lessOrEqual ? 4 : 0) | (greater ? 8 : 0));
    };
    // Both sides pack their answers with the same encode, so a difference in the result can only
    // come from a comparison.
    CheckBinary(
        "compare", [&](SoftExtended a, SoftExtended b) { return encode(a == b, a < b, a <= b, a > b); },
        [&](long double a, long double b) { return Hardware(encode(a == b, a < b, a <= b, a > b)); }, 5);
}

TEST(SoftExtended, TruncatesAsTheX87) {
    Random random(7);
    Tally tally;
    for (std::uint64_t i = 0, n = OperationsPerKind(); i < n; ++i) {
        const Operand a = MakeOperand(random, PickBand(random));
        const SoftExtended mine = a.value.Truncated();
        // Hardware returns long double, which selects that overload of std::trunc; going through
        // double would round the significand first.
        const SoftExtended x87(std::trunc(Hardware(a.value)));
        tally.Count(a, mine);
        if (!SameBits(mine, x87) && ++tally.differences <= 10)
            ADD_FAILURE() << "trunc " << Hex(a.value) << ": " << Hex(mine) << ", x87 " << Hex(x87);
    }
    tally.Print("trunc");
    EXPECT_EQ(tally.differences, 0u);
}

// Encodings the program never makes, where the x87 still has a rule: a
// signalling NaN truncates to itself made quiet, and a pseudo-denormal
// (exponent 0, leading bit set) compares as the normal value it equals.
TEST(SoftExtended, CornersMatchTheX87) {
    // The extended format stores the leading bit of the significand explicitly. With exponent
    // 0x7FFF, the bit below it tells a quiet NaN from a signalling one, and both values here leave
    // it clear.
    constexpr std::uint64_t kTop = std::uint64_t{1} << 63;
    const SoftExtended signalling = SoftExtended::FromBits(kTop | 1, 0x7FFF);
    const SoftExtended negativeSignalling = SoftExtended::FromBits(kTop | 0x1234, 0xFFFF);
    for (const SoftExtended nan : {signalling, negativeSignalling})
        EXPECT_TRUE(SameBits(nan.Truncated(), SoftExtended(std::trunc(Hardware(nan))))) << Hex(nan);

    // Exponent fields 0 and 1 stand for the same scale, so pseudo and twin are two encodings of
    // one value.
    const SoftExtended pseudo = SoftExtended::FromBits(kTop | 5, 0);
    const SoftExtended twin = SoftExtended::FromBits(kTop | 5, 1);
    // Beside the twin stand its neighbours one unit below and above, the largest subnormal, both
    // encodings of the negated value, zero, and pseudo itself.
    const SoftExtended others[] = {twin,
                                   SoftExtended::FromBits(kTop | 4, 1),
                                   SoftExtended::FromBits(kTop | 6, 1),
                                   SoftExtended::FromBits(kTop - 1, 0),
                                   SoftExtended::FromBits(kTop | 5, 0x8000),
                                   SoftExtended::FromBits(kTop | 5, 0x8001),
                                   SoftExtended::FromBits(0, 0),
                                   pseudo};
    for (const SoftExtended other : others) {
        // Both orders are tried, so the odd encoding is met as left and as right operand.
        for (const auto& [a, b] : {std::pair{pseudo, other}, std::pair{other, pseudo}}) {
            const long double x = Hardware(a), y = Hardware(b);
            EXPECT_EQ(a == b, x == y) << Hex(a) << " == " << Hex(b);
            EXPECT_EQ(a < b, x < y) << Hex(a) << " < " << Hex(b);
            EXPECT_EQ(a <= b, x <= y) << Hex(a) << " <= " << Hex(b);
            EXPECT_EQ(a > b, x > y) << Hex(a) << " > " << Hex(b);
        }
    }
}

TEST(SoftExtended, ScalesAsTheX87) {
    Random random(6);
    Tally tally;
    for (std::uint64_t i = 0, n = OperationsPerKind(); i < n; ++i) {
        const Operand a = MakeOperand(random, PickBand(random));
        // A quarter of the powers run from -35000 to 34999, wide enough to carry any finite
        // nonzero operand past either end of the range; the others, -130 to 129, mostly stay
        // inside it.
        const int power = random.Below(4) == 0 ? random.Below(70000) - 35000 : random.Below(260) - 130;
        const SoftExtended mine = a.value.Scaled(power);
        const SoftExtended x87(std::ldexp(Hardware(a.value), power));
        tally.Count(a, mine);
        if (!SameBits(mine, x87) && ++tally.differences <= 10)
            ADD_FAILURE() << "scale " << Hex(a.value) << " by 2^" << power << ": " << Hex(mine) << ", x87 "
                          << Hex(x87);
    }
    tally.Print("scale");
    EXPECT_EQ(tally.differences, 0u);
}

TEST(SoftExtended, ConvertsIntegersAsTheX87) {
    Random random(7);
    std::uint64_t differences = 0;
    for (std::uint64_t i = 0, n = OperationsPerKind(); i < n; ++i) {
        // The random shift spreads the integers over all bit lengths; unshifted, half of them
        // would have the top bit set. Where it is set, signedBits is negative.
        const std::uint64_t bits = random.Next() >> random.Below(64);
        const auto signedBits = static_cast<std::int64_t>(bits);
        const bool same = SameBits(SoftExtended(bits), SoftExtended(static_cast<long double>(bits))) &&
                          SameBits(SoftExtended(signedBits), SoftExtended(static_cast<long double>(signedBits)));
        // Back, toward zero, from any value of that size with a fraction.
        const SoftExtended fraction = SoftExtended(bits >> 1) + SoftExtended::FromBits(random.Next() | (1ull << 63), 16382);
        // The integer part is below 2^63 and the added fraction lies in [0.5, 1), so even a sum
        // rounded up is at most 2^63. That fits the unsigned type and its negative fits the signed
        // one; a conversion out of range would be undefined in the hardware's half.
        const bool back = static_cast<std::uint64_t>(fraction) == static_cast<std::uint64_t>(Hardware(fraction)) &&
                          static_cast<std::int64_t>(-fraction) == static_cast<std::int64_t>(-Hardware(fraction));
        if ((!same || !back) && ++differences <= 10) ADD_FAILURE() << "integer " << bits;
    }
    EXPECT_EQ(differences, 0u);
}

TEST(SoftExtended, WidensDoublesExactly) {
    Random random(8);
    for (int i = 0; i < 100'000; ++i) {
        double d;
        const std::uint64_t bits = random.Next();
        // Random bits rather than random values, so that subnormals, infinities and both signs can
        // turn up among the doubles.
        std::memcpy(&d, &bits, sizeof d);
        if (std::isnan(d)) continue;
        ASSERT_TRUE(SameBits(SoftExtended(d), SoftExtended(static_cast<long double>(d)))) << d;
    }
}

TEST(SoftExtended, LimitsAreTheX87s) {
    using Soft = std::numeric_limits<SoftExtended>;
    using Hard = std::numeric_limits<long double>;
    // The constants are compared by encoding, which pins their exponent fields as well as their
    // values.
    const std::array<std::pair<SoftExtended, long double>, 7> pairs = {{{Soft::max(), Hard::max()},
                                                                        {Soft::min(), Hard::min()},
                                                                        {Soft::lowest(), Hard::lowest()},
                                                                        {Soft::epsilon(), Hard::epsilon()},
                                                                        {Soft::denorm_min(), Hard::denorm_min()},
                                                                        {Soft::infinity(), Hard::infinity()},
                                                                        {Soft::round_error(), Hard::round_error()}}};
    for (const auto& [soft, hard] : pairs) EXPECT_TRUE(SameBits(soft, SoftExtended(hard))) << Hex(soft);
}

TEST(SoftExtended, ArithmeticIsConstexpr) {
    // A constexpr variable makes the compiler do the division, so the build fails if any step of
    // it cannot run at compile time.
    constexpr SoftExtended third = SoftExtended(1) / SoftExtended(3);
    EXPECT_TRUE(SameBits(third, SoftExtended(1.0L / 3)));
}

}  // namespace
}  // namespace mevrano
