// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The reader's fast paths against strtold_l in the C locale: the same
// extended value, bit for bit, or the same refusal, for every text tried.
// Up to 19 significant digits the reference is strtold_l on the text itself;
// with more, the digits first make a whole number as the extended arithmetic
// accumulates them, and the reference is strtold_l on that number's exact
// digits and the text's power of ten.
//
// The random sample is small in the default run; MEVRANO_PARSE_SAMPLE=100000000
// runs the long check, and MEVRANO_PARSE_SEED draws another sample.
#include <gtest/gtest.h>

#include <locale.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/number/exact_decimal.h"
#include "core/number/nearest_extended.h"
#include "core/number_text.h"

namespace mevrano {
namespace {

constexpr NumberMarks kPointMarks{};
constexpr NumberMarks kCommaMarks{.decimal = ',', .grouping = '.'};

Extended StrtoldInCLocale(const std::string& text) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return strtold_l(text.c_str(), nullptr, c);
}

// Same bits, the sign of zero included.
bool SameValue(std::optional<Extended> a, std::optional<Extended> b) {
    if (!a || !b) return !a && !b;
    const ExtendedFields x = FieldsOf(*a), y = FieldsOf(*b);
    return x.significand == y.significand && x.biasedExponent == y.biasedExponent && x.negative == y.negative;
}

std::string Shown(std::optional<Extended> value) {
    if (!value) return "not a number";
    char text[64];
    const auto shown = static_cast<long double>(*value);
    std::snprintf(text, sizeof text, "%La (%.21Lg)", shown, shown);
    return text;
}

// A number text by its parts, so that the reference needs no reader.
struct NumberParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    int exponent = 0;
    bool writeExponent = true;

    std::string Text(char mark) const {
        std::string text = negative ? "-" : "";
        text += integerDigits;
        if (!fractionDigits.empty() || integerDigits.empty()) text += mark + fractionDigits;
        if (writeExponent) text += "e" + std::to_string(exponent);
        return text;
    }

    std::size_t SignificantDigits() const {
        const std::string all = integerDigits + fractionDigits;
        const std::size_t first = all.find_first_not_of('0');
        return first == std::string::npos ? 0 : all.size() - first;
    }
};

// Where long double is the x87 format the C library is the reference. Where
// it is not (arm64, WebAssembly), strtold_l reads to another precision and
// rounding its answer again is no reference: there the core's big-integer
// rounding stands in, which the exact-conversion tests hold to the C library
// on x86.
constexpr bool kCLibraryReadsExtended = std::numeric_limits<long double>::digits == 64;

// significand·2^binaryExponent·10^power, rounded once.
Extended Reference(std::uint64_t significand, int binaryExponent, long power, bool negative) {
    if (kCLibraryReadsExtended) {
        std::vector<char> digits(5000);
        std::snprintf(digits.data(), digits.size(), "%.0Lf",
                      std::ldexp(static_cast<long double>(significand), binaryExponent));
        const Extended value = StrtoldInCLocale(std::string(digits.data()) + "e" + std::to_string(power));
        return negative ? -value : value;
    }
    ExtendedFields fields = NearestExtendedFields(significand, binaryExponent, power);
    fields.negative = negative;
    return FromFields(fields);
}

// What the reader must give for the parts; nothing for a refusal.
std::optional<Extended> Expected(const NumberParts& parts) {
    const long power = long{parts.exponent} - static_cast<long>(parts.fractionDigits.size());
    Extended value;
    if (parts.SignificantDigits() <= 19) {
        const std::string digits = parts.integerDigits + parts.fractionDigits;
        value = kCLibraryReadsExtended
                    ? StrtoldInCLocale(parts.Text('.'))
                    : Reference(digits.empty() ? 0 : std::stoull(digits), 0, power, parts.negative);
    } else {
        Extended accumulated = 0;
        for (char digit : parts.integerDigits + parts.fractionDigits) accumulated = accumulated * 10 + (digit - '0');
        if (IsInf(accumulated)) return std::nullopt;
        const ExtendedFields fields = FieldsOf(accumulated);
        value = Reference(fields.significand, fields.BinaryExponent(), power, parts.negative);
    }
    if (IsInf(value)) return std::nullopt;
    return value;
}

// Checks texts under both marks, reporting at most a few differences in full.
class Agreement {
public:
    void Check(const NumberParts& parts) {
        const std::optional<Extended> expected = Expected(parts);
        for (const NumberMarks marks : {kPointMarks, kCommaMarks}) {
            const std::string text = parts.Text(marks.decimal);
            const std::optional<Extended> parsed = TryParseNumber(text, marks);
            ++checked_;
            if (SameValue(parsed, expected)) continue;
            if (++differences_ <= 10)
                ADD_FAILURE() << "text [" << text << "]: read " << Shown(parsed) << ", reference "
                              << Shown(expected);
        }
    }
    ~Agreement() { EXPECT_EQ(differences_, 0) << "of " << checked_ << " texts"; }

private:
    long long checked_ = 0;
    long long differences_ = 0;
};

// "1.23e-4" and the like: the text as a decimal with at most one mark.
NumberParts PartsOf(const std::string& text) {
    NumberParts parts;
    std::size_t i = 0;
    if (text[i] == '-' || text[i] == '+') parts.negative = text[i++] == '-';
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(i, e == std::string::npos ? std::string::npos : e - i);
    const std::size_t point = mantissa.find('.');
    parts.integerDigits = mantissa.substr(0, point);
    if (point != std::string::npos) parts.fractionDigits = mantissa.substr(point + 1);
    parts.writeExponent = e != std::string::npos;
    if (parts.writeExponent) parts.exponent = std::atoi(text.c_str() + e + 1);
    return parts;
}

TEST(NearestExtended, RoundsToNearestExtended) { EXPECT_TRUE(RoundsToNearestExtended()); }

TEST(NearestExtended, ChosenTextsAgreeWithTheCLibrary) {
    const char* kTexts[] = {
        // one exact multiply or divide: up to 19 digits, powers up to 10^27
        "1234.5678", "0.1", "-2.5e-3", "9999999999999999999", "9999999999999999999e27",
        "9999999999999999999e-27", "1e-27", "0.000000000000000000000000001", "12345678901234567.89",
        // exact halves in the 64-bit significand: d·5^j is odd with 65 bits
        "3689348814741910325e1", "3689348814741910327e1", "737869762948382065e2", "3e27", "5e27",
        // the 128-bit table
        "1e28", "1e-28", "6.02214076e23", "1.602176634e-19", "1e300", "1e-300", "123456789e4000",
        "9.999999999999999999e4931", "7e-4000",
        // the top of the range: the largest finite value, and past it
        "1.189731495357231765e4932", "1.189731495357231766e4932", "1e4932", "1.2e4932",
        // the bottom: the smallest normal value, subnormals, half the
        // smallest subnormal (ties to even: zero) and just past it
        "3.362103143112093507e-4932", "3.362103143112093506e-4932", "3.645199531882474603e-4951",
        "1.822599765941237301e-4951", "1.822599765941237302e-4951", "5.467799297823711904e-4951",
        "1.5e-4940", "9999999999999999999e-4951", "1e-4970",
        // more than 19 digits: accumulated, then scaled
        "18446744073709551617", "18446744073709551615e-300", "0.1234567890123456789012345678901234567890",
        "1.189731495357231765053511589829488667966e4932", "3.645199531882474602528405933619419816399e-4951",
    };
    Agreement agreement;
    for (const char* text : kTexts) agreement.Check(PartsOf(text));
}

TEST(NearestExtended, VeryLongTextsAgreeWithTheCLibrary) {
    NumberParts parts;
    // 10^350 accumulated, scaled by 10^-5100: beyond the table's steps.
    parts.integerDigits = "1" + std::string(249, '0');
    parts.fractionDigits = std::string(101, '0');
    parts.exponent = -4999;
    Agreement agreement;
    agreement.Check(parts);
    // A thousand significant digits, scaled down into the subnormals.
    parts.integerDigits = std::string(50, '7');
    parts.fractionDigits = std::string(950, '7');
    parts.exponent = -4999;
    agreement.Check(parts);
}

struct DecimalCase {
    std::uint64_t digits;
    long power;
};

void CheckBothSigns(const DecimalCase& c, Agreement& agreement) {
    for (const bool negative : {false, true})
        agreement.Check({.negative = negative,
                         .integerDigits = std::to_string(c.digits),
                         .fractionDigits = "",
                         .exponent = static_cast<int>(c.power)});
}

// Decimals within 2^-64 of a unit in the last place of a half way point
// (tools/close_calls.py): too close for the 128-bit table to call.
TEST(NearestExtended, CloseCallsGoTheExactWay) {
    const DecimalCase kCases[] = {
        {6142872682963948401u, -28},   {7074449579840582281u, 42},   {5973623604264874442u, -56},
        {8298420730548195494u, -63},   {5485653783029571107u, -84},  {9475220170687441003u, -84},
        {5945140064065152374u, -105},  {6774836535060904357u, 105},  {6989435836416387882u, 126},
        {6255115182321637786u, -4927}, {4369792677039238203u, -4926}, {8422839957434666408u, 4909},
    };
    Agreement agreement;
    for (const DecimalCase& c : kCases) {
        EXPECT_FALSE(FastNearestExtended(static_cast<Extended>(c.digits), c.power).has_value())
            << c.digits << "e" << c.power;
        CheckBothSigns(c, agreement);
    }
}

// Between 16 and a few hundred 2^-64 units off a half, below it and above it
// (tools/close_calls.py --near): the table calls them, and must call them right.
TEST(NearestExtended, NearCallsAreCalledRight) {
    const DecimalCase kCases[] = {
        {1870928327387438145u, -30},   {1162374383532507794u, -30},  {2428210040769651099u, 45},
        {3854000681986018395u, 45},    {5928288732035031079u, -63},  {1160421925270023846u, -63},
        {1366509083375316013u, 77},    {1143578501165720133u, 77},   {7337614950941665329u, -300},
        {1224187928399319816u, -300},  {1629291413368032054u, 1000}, {1452822500419752665u, 1000},
        {3820513603409747739u, -4900}, {6471964654592491373u, -4900}, {1102858781100754665u, 4900},
        {6818558011294641325u, 4900},  {4018274653602908315u, -4925}, {1411868387584580157u, 4910},
        {2026943425765607153u, 4910},
    };
    Agreement agreement;
    for (const DecimalCase& c : kCases) {
        EXPECT_TRUE(FastNearestExtended(static_cast<Extended>(c.digits), c.power).has_value())
            << c.digits << "e" << c.power;
        CheckBothSigns(c, agreement);
    }
}

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
    const char* setting = std::getenv(name);
    return setting != nullptr ? std::strtoull(setting, nullptr, 10) : fallback;
}

// Random number texts of the kinds the reader must get right.
class RandomTexts {
public:
    explicit RandomTexts(std::uint64_t seed) : random_(seed) {}

    NumberParts Next() {
        switch (count_++ % 8) {
        case 0: case 1: case 2: return WithDigits(Between(1, 19), AnyMagnitude());
        case 3: return WithDigits(Between(1, 19), Between(-12, 12));
        case 4: return WithDigits(Between(20, 40), AnyMagnitude());
        case 5: return WithDigits(Between(1, 40), EdgeMagnitude());
        case 6: return ExactHalf();
        default: return AccumulatedHalf();
        }
    }

private:
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    char Digit(int low = 0) { return static_cast<char>('0' + Between(low, 9)); }

    // Decimal exponents of the whole range and a little past both ends.
    int AnyMagnitude() { return Between(-4975, 4935); }
    int EdgeMagnitude() {
        static constexpr int kEdges[] = {4933, 4932, -4930, -4931, -4932, -4950, -4951, -4952};
        return kEdges[Between(0, static_cast<int>(std::size(kEdges)) - 1)];
    }

    // `digits` written with the mark anywhere, leading zeros now and then,
    // scaled so that the value lies about 10^magnitude.
    NumberParts Written(const std::string& digits, int magnitude) {
        NumberParts parts;
        parts.negative = Between(0, 3) == 0;
        const int integerCount = Between(0, static_cast<int>(digits.size()));
        parts.integerDigits = digits.substr(0, integerCount);
        parts.fractionDigits = digits.substr(integerCount);
        if (Between(0, 7) == 0) parts.integerDigits.insert(0, std::string(Between(1, 3), '0'));
        if (parts.integerDigits.empty() && Between(0, 3) == 0)
            parts.fractionDigits.insert(0, std::string(Between(1, 5), '0'));
        // Past 4999 the exponent is not read in full: a refusal of another kind.
        parts.exponent = std::clamp(magnitude - integerCount, -4999, 4999);
        parts.writeExponent = parts.exponent != 0 || Between(0, 1) == 0;
        return parts;
    }

    NumberParts WithDigits(int count, int magnitude) {
        std::string digits(1, Digit(1));
        while (static_cast<int>(digits.size()) < count) digits += Digit();
        return Written(digits, magnitude);
    }

    // d·10^j with d·5^j odd and of 65 bits: exactly half way between two
    // extended values, which the exact multiply must round to even.
    NumberParts ExactHalf() {
        const int j = Between(1, 27);
        long double fivePower = 1;
        for (int i = 0; i < j; ++i) fivePower *= 5;
        const auto low = static_cast<std::uint64_t>(std::ceil(0x1p64L / fivePower));
        const auto high = static_cast<std::uint64_t>(std::min(0x1p65L / fivePower, 1e19L));
        std::uint64_t d = low + random_() % (high - low);
        d |= 1;
        if (d >= high) d -= 2;
        // and its neighbours, just off the half
        d += Between(0, 3) == 0 ? Between(-2, 2) : 0;
        const std::string digits = std::to_string(d);
        NumberParts parts = Written(digits, 0);
        parts.exponent = j - static_cast<int>(parts.fractionDigits.size());
        parts.writeExponent = true;
        return parts;
    }

    // An odd integer between 2^64 and 2^65 in full: its accumulation ends
    // half way and rounds to even; then any power of ten.
    NumberParts AccumulatedHalf() {
        unsigned __int128 odd = (static_cast<unsigned __int128>(1) << 64) + (random_() | 1);
        std::string digits;
        for (; odd != 0; odd /= 10) digits.insert(digits.begin(), static_cast<char>('0' + odd % 10));
        return Written(digits, Between(0, 1) == 0 ? Between(-30, 30) : AnyMagnitude());
    }

    std::mt19937_64 random_;
    std::uint64_t count_ = 0;
};

TEST(NearestExtended, RandomTextsAgreeWithTheCLibrary) {
    RandomTexts texts(Setting("MEVRANO_PARSE_SEED", 20261217));
    const std::uint64_t sample = Setting("MEVRANO_PARSE_SAMPLE", 100000);
    Agreement agreement;
    for (std::uint64_t i = 0; i < sample; ++i) agreement.Check(texts.Next());
}

}  // namespace
}  // namespace mevrano
