// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"

namespace mevrano {
namespace {

// Checks conversion from typed text to displayed text, and the error text when a conversion fails.
// The table-driven tests give captions and unit names, which are looked up in the catalogue before
// converting, so their rows do not depend on where a unit stands in its list. The tests of empty
// input, number marks and shown failures pass category codes and unit indices directly, so
// reordering a unit list can break them. Checks on rows are non-fatal: a wrong row is reported
// with its own description and the loop goes on to the next.
struct ConversionCase {
    const char* caption;
    const char* input;
    const char* from;
    const char* to;
    const char* shown;
};

// Builds the label added to a failure message, for example: 길이: 1 "inch" to "cm". The first
// operand is made a std::string because two C strings cannot be joined with +.
std::string Describe(const ConversionCase& c) {
    return std::string(c.caption) + ": " + c.input + " \"" + c.from + "\" to \"" + c.to + "\"";
}

// The row's category and unit indices, looked up by caption and name.
struct Resolved {
    const Category* category = nullptr;
    // -1 is no unit's index. Resolve fills in both indices before it returns a value, so callers
    // do not see the defaults.
    int from = -1;
    int to = -1;
};

// Finds the category first, since unit names are looked up within one category. An unknown caption
// or unit gives nullopt instead of a half-filled result, which leaves the caller to report the
// row.
std::optional<Resolved> Resolve(const ConversionCase& c) {
    const std::optional<int> code = FindCategoryCode(c.caption);
    if (!code) return std::nullopt;
    // Only the category is set here; from and to keep their defaults until both names are found.
    // The address outlives this function, so it must refer to the catalogue's own entry and not to
    // a temporary.
    Resolved r{&CategoryByCode(*code)};
    const auto from = FindUnitIndex(*r.category, c.from);
    const auto to = FindUnitIndex(*r.category, c.to);
    // This tests whether the lookups found anything, not the indices themselves: index 0 is a
    // valid unit, as 섭씨[C] is in temperature.
    if (!from || !to) return std::nullopt;
    r.from = *from;
    r.to = *to;
    return r;
}

// Takes a span so that tables of different lengths can share one checker. The span does not own
// the rows, so the caller's array must live until the call returns.
void CheckConversions(std::span<const ConversionCase> cases) {
    for (const ConversionCase& c : cases) {
        const auto r = Resolve(c);
        // A misspelled name counts as a test failure. Skipping it silently would let a row stop
        // testing anything, and going on would dereference an empty optional.
        if (!r) {
            ADD_FAILURE() << Describe(c) << ": unknown caption or unit name";
            continue;
        }
        // Declared outside the macro, whose statement runs in a scope of its own. If the
        // conversion throws, this stays empty and the comparison below normally fails as well.
        std::string shown;
        EXPECT_NO_THROW(shown = ConvertText(*r->category, r->from, r->to, c.input)) << Describe(c);
        // The comparison is on text, so it covers the rounding to seven significant digits as well
        // as the arithmetic: 3.14159265 must come out as 3.141593.
        EXPECT_EQ(shown, c.shown) << Describe(c);
    }
}

TEST(Conversion, Temperature) {
    // The expected values rest on whole-number offsets, 273 for kelvin and 460 for Rankine, not
    // 273.15 and 459.67. So 0 K is -273 °C, then -273 × 1.8 + 32 = -459.4 °F, and adding 460 gives
    // 0.6 °R. In the other direction 0 °R is -460 °F, which is -273.3333 °C and -0.3333333 K. More
    // precise offsets would break these rows.
    const ConversionCase kCases[] = {
        {"온도", "100", "섭씨[C]", "화씨[F]", "212"},
        {"온도", "100", "섭씨[C]", "절대[K]", "373"},
        {"온도", "0", "섭씨[C]", "랭킨[R]", "492"},
        {"온도", "-40", "섭씨[C]", "화씨[F]", "-40"},
        {"온도", "212", "화씨[F]", "섭씨[C]", "100"},
        {"온도", "32", "화씨[F]", "섭씨[C]", "0"},
        {"온도", "0", "화씨[F]", "섭씨[C]", "-17.77778"},
        {"온도", "212", "화씨[F]", "절대[K]", "373"},
        {"온도", "0", "화씨[F]", "랭킨[R]", "460"},
        {"온도", "0", "절대[K]", "섭씨[C]", "-273"},
        {"온도", "0", "절대[K]", "화씨[F]", "-459.4"},
        {"온도", "0", "절대[K]", "랭킨[R]", "0.6"},
        {"온도", "0", "랭킨[R]", "섭씨[C]", "-273.3333"},
        {"온도", "500", "랭킨[R]", "화씨[F]", "40"},
        {"온도", "0", "랭킨[R]", "절대[K]", "-0.3333333"},
        {"온도", "37", "섭씨[C]", "섭씨[C]", "37"},
        // The same unit on both sides runs no arithmetic, so nothing overflows.
        {"온도", "1E4932", "섭씨[C]", "섭씨[C]", "1E4932"},
        {"온도", "3.14159265", "랭킨[R]", "랭킨[R]", "3.141593"},
    };
    CheckConversions(kCases);
}

TEST(Conversion, FactorTables) {
    // The rows hold what the tables' own factors give, which is not always the textbook ratio: 1
    // Hz is 59.99998 rpm and 1 lbf.ft is 12.00001 lbf.inch. Changing a factor shows up here once
    // it reaches the seventh digit. Some rows also fix the notation: 123456 Maxwell must read
    // 0.00123456 Wb(weber), without an exponent.
    const ConversionCase kCases[] = {
        // length
        {"길이", "1", "inch", "cm", "2.54"},
        {"길이", "100", "inch", "cm", "254"},
        {"길이", "1", "km", "meter", "1000"},
        {"길이", "100", "feet", "meter", "30.48"},
        {"길이", "1", "mile", "km", "1.609344"},
        {"길이", "1", "km", "mile", "0.6213712"},
        {"길이", "1", "meter", "inch", "39.37008"},
        {"길이", "1", "자", "meter", "0.3030303"},
        {"길이", "1", "meter", "자", "3.3"},
        {"길이", "1", "리", "km", "0.4"},
        {"길이", "1", "해리", "meter", "1851.999"},
        {"길이", "1", "UK mile", "meter", "1853.183"},
        {"길이", "1", "US mile", "해리", "1"},
        {"길이", "1", "광년", "parsec", "0.3065948"},
        {"길이", "1", "parsec", "천문학단위", "206264.8"},
        {"길이", "1", "MegaParsec", "kiloParsec", "1000"},
        {"길이", "3.14159265", "nm", "nm", "3.141593"},
        {"길이", "12345", "nm", "nm", "12345"},
        // area
        {"면적", "3", "평", "m²", "9.917355"},
        {"면적", "100", "평", "m²", "330.5785"},
        {"면적", "1", "m²", "평", "0.3025"},
        {"면적", "1", "자²", "평", "0.02777778"},
        {"면적", "1", "단보", "평", "300.0099"},
        {"면적", "1", "정보", "평", "3000.099"},
        {"면적", "1", "rood", "에이커", "0.2500008"},
        {"면적", "1", "inch²", "cm²", "6.4516"},
        {"면적", "1", "헥타아르", "hm²", "1"},
        // volume
        {"체적", "2.5", "gal(US)", "liter", "9.463529"},
        {"체적", "1", "gal(UK)", "liter", "4.546092"},
        {"체적", "1", "되", "liter", "1.803908"},
        {"체적", "1", "말", "되", "10"},
        {"체적", "1", "inch³", "cm³", "16.38706"},
        {"체적", "1", "bbl(US)", "배럴", "0.9999985"},
        {"체적", "1", "cc", "ml", "1"},
        // flow
        {"유량", "1", "gal/min(US)", "liter/min", "3.785298"},
        {"유량", "1", "gal/min(US)", "yard³/hr", "0.297059"},
        {"유량", "1", "m³/sec", "yard³/sec", "1.307951"},
        {"유량", "1", "m³/hr", "liter/min", "16.66667"},
        {"유량", "1", "bbl/h", "gal/min(US)", "0.5250017"},
        {"유량", "1", "gal/day(US)", "gal/hr(US)", "0.04166667"},
        // time
        {"시간", "1", "년", "주", "52.14286"},
        {"시간", "1", "주", "분", "10080"},
        {"시간", "1", "femtoSec", "PicoSec", "0.001"},
        {"시간", "1", "NanoSec", "femtoSec", "1000000"},
        // velocity
        {"속도", "1", "km/hr", "m/sec", "0.2777778"},
        {"속도", "1", "노트(UK)", "노트", "1.000639"},
        {"속도", "1", "음속", "km/hr", "1193.256"},
        {"속도", "1", "광속", "km/sec", "299792.5"},
        // mass
        {"질량", "1", "파운드", "kg", "0.4535924"},
        {"질량", "1", "관", "근", "6.25"},
        {"질량", "1", "kg", "dyne", "980665"},
        {"질량", "1", "ton(US)", "kg", "907.441"},
        {"질량", "1", "grain", "mg", "64.79891"},
        // density
        {"밀도", "1", "ton/m³", "gram/cm³", "1"},
        {"밀도", "1", "slug/ft³", "lb/ft³", "32.17405"},
        {"밀도", "1", "lb/gal(US)", "kg/m³", "119.8322"},
        // force
        {"힘", "1", "lb.f", "poundal(pdl)", "32.17436"},
        {"힘", "1", "N", "J/cm", "0.01"},
        {"힘", "1", "ton.f(UK)", "ton.f(US)", "1.119968"},
        // energy
        {"에너지", "1", "J", "N-m", "1"},
        {"에너지", "1", "BTU", "cal", "251.9958"},
        {"에너지", "1", "l.atm", "J", "101.3279"},
        {"에너지", "1", "amu", "MeV", "931.2258"},
        {"에너지", "1", "Hp-hr", "kWh", "0.7456999"},
        {"에너지", "1", "온스.f-inch", "lb.f-inch", "0.0625"},
        // power
        {"동력", "1", "Hp", "Watts", "745.6999"},
        {"동력", "1", "US rt(CTR)", "BTU/hr", "12000.01"},
        {"동력", "1", "냉동톤", "US rt(CTR)", "0.9991101"},
        {"동력", "1", "PS(프랑스HP)", "Watts", "735.5104"},
        // pressure
        {"압력", "1", "atm", "mmHg", "760"},
        {"압력", "1", "torr", "Pa(N/m²", "133.3224"},
        {"압력", "1", "bar", "psi", "14.50377"},
        {"압력", "1", "kg/cm²", "MPa", "0.0980665"},
        {"압력", "1", "μbar", "dyne/cm²", "1"},
        // angle
        {"각", "90", "도", "quadrant", "1"},
        {"각", "1", "원", "초", "1296000"},
        {"각", "3", "octant", "sextant", "2.25"},
        {"각", "1", "라디안", "도", "57.29579"},
        {"각", "1", "turn", "원", "1"},
        // illuminance ("lambert" and "sb" left out: their factors are a convention)
        {"조도", "1", "lux", "ft-candle", "0.09290304"},
        {"조도", "1", "phot", "lux", "10000"},
        {"조도", "1", "flame", "ft-candle", "4"},
        // heat
        {"열유속", "1", "kW/m²", "kcal/m²h", "859.845"},
        {"열유속", "1", "Btu/ft²h", "W/m²", "3.154594"},
        {"열전도율", "1", "Btu.in/ft²h℉", "Btu/ft.h℉", "0.08333331"},
        {"열전도율", "1", "W/cm℃", "W/m℃", "100"},
        {"열발생율", "1", "kcal/m³h", "W/m³", "1.163061"},
        {"열전달율", "1", "kcal/m²h℃", "W/m²℃", "1.163"},
        {"열전달율", "1", "Btu/ft²h℃", "Btu/in²h℉", "0.006944523"},
        // angular velocity
        {"각속도", "1", "Hz", "rpm", "59.99998"},
        {"각속도", "1", "rpm", "rad/s", "0.1047198"},
        {"각속도", "1", "deg/s", "rev/h", "10"},
        // fluid and mechanical
        {"점성계수", "1", "Pa.s", "kg/m.s", "1"},
        {"점성계수", "1", "pdl.s/ft²", "lbm/s.ft", "0.9987678"},
        {"점성계수", "1", "CentiPoise", "μP", "10000"},
        {"동점성계수", "1", "m²/s", "inch²/h", "5580010"},
        {"동점성계수", "1", "ft²/s", "inch²/s", "143.9999"},
        {"토크", "100", "kgf.cm", "kgf.m", "1"},
        {"토크", "1", "lbf.ft", "lbf.inch", "12.00001"},
        {"비중", "1", "lbf/ft³", "N/m³", "157.087"},
        {"표면장력", "1000", "dyne/cm", "lbf/f", "0.06852131"},
        {"비체적", "1", "UK gal/lb", "gal/lb", "1.20095"},
        {"비열", "1", "Btu/lb℉", "kcal/kg℃", "1"},
        {"질량유량", "1", "lb/m", "lb/h", "60.00006"},
        {"질량유량", "1", "UK ton/h", "t/h", "1.016048"},
        // thermodynamic and electrical
        {"엔탈피", "1", "Btu/lb", "kJ/kg", "2.325999"},
        {"엔탈피", "1000", "cal/kg", "J/kg", "4186.798"},
        {"엔트로피", "1", "cal/g℃", "J/kg℃", "4186.798"},
        {"비열", "1", "cal/kg℃", "J/kg℃", "4.186798"},
        {"확산계수", "1", "inch²/s", "cm²/s", "6.451613"},
        {"열용량", "1", "Btu/℉", "J/℃", "1899.101"},
        {"자속", "123456", "Maxwell", "Wb(weber)", "0.00123456"},
        {"자속", "0.00001", "Wb(weber)", "Maxwell", "1000"},
        {"정전용량", "1", "stF", "pF", "1.112718"},
        {"전하량", "1", "Ah", "C(Coulomb)", "3599.997"},
        {"전하량", "1000000000", "stC", "C(Coulomb)", "0.3335557"},
        {"전류", "1000000000", "stA", "mA", "333.5557"},
        {"전압", "100", "Volt", "stV", "0.3335557"},
        {"인덕턴스", "1000000000", "abH", "H(Henry)", "1"},
        {"자기장", "1000", "MilliGauss", "Tesla(T)", "0.0001"},
    };
    CheckConversions(kCases);
}

TEST(Conversion, EmptyInputGivesEmptyText) {
    // Code 15 is temperature, which converts with offsets, and code 1 is length, which uses
    // factors. Empty text must come back empty in both kinds; a single space, by contrast, is an
    // error in the failure table below.
    for (int code : {1, 15, 39})
        EXPECT_EQ(ConvertText(CategoryByCode(code), 0, 1, ""), "") << "code " << code;
}

// The marks given are the ones read and written, for factor and temperature
// categories alike.
TEST(Conversion, TextUsesTheMarksGiven) {
    // The usual roles are swapped: the comma is the decimal mark and the dot groups digits.
    const NumberMarks comma{.decimal = ',', .grouping = '.'};
    const Category& length = CategoryByCode(1);
    const Category& temperature = CategoryByCode(15);
    // Units 6 and 3 of length are inch and cm: 1.5 × 2.54 = 3.81, written with the comma.
    EXPECT_EQ(ConvertText(length, 6, 3, "1,5", comma), "3,81");
    // Celsius to Fahrenheit: -12.5 × 1.8 + 32 = 9.5. The sign and the decimal comma must both be
    // read correctly for this to hold.
    EXPECT_EQ(ConvertText(temperature, 0, 1, "-12,5", comma), "9,5");
    // With these marks "1.5" must be refused, not taken as 1.5 or, with the dot dropped as
    // grouping, as 15.
    EXPECT_THROW(ConvertText(length, 6, 3, "1.5", comma), ConversionError);
    // Without a marks argument the dot is the decimal mark again, so the call above has left no
    // setting behind.
    EXPECT_EQ(ConvertText(length, 6, 3, "1.5"), "3.81");
}

// The same conversions with the failure as the error box's text.
TEST(Conversion, ShownWithItsFailureAsText) {
    struct Case {
        int code, from, to;
        const char* input;
        const char* result;
        const char* error;
    };
    // Each row fills in result or error, not both, except empty input, which leaves both empty: an
    // empty result alone does not mean failure.
    const Case kCases[] = {
        {1, 6, 3, "1", "2.54", ""},
        {15, 0, 1, "100", "212", ""},
        {1, 6, 3, "", "", ""},
        {1, 6, 3, "abc", "", "'abc' is not a valid floating point value."},
        {15, 0, 1, "5E4931", "", "Floating point overflow."},
    };
    for (const Case& c : kCases) {
        // Failures are expected in the returned value here, where ConvertText throws. An exception
        // escaping this call would end the test and leave the later rows unchecked.
        const ShownConversion shown = ShowConversion(CategoryByCode(c.code), c.from, c.to, c.input);
        EXPECT_EQ(shown.result, c.result) << c.input;
        EXPECT_EQ(shown.error, c.error) << c.input;
        // Failed() must agree with the error text: true exactly when the row expects a message.
        // The row's error must not be null, since its first character is read.
        EXPECT_EQ(shown.Failed(), *c.error != '\0') << c.input;
    }
}

struct FailingCase {
    ConversionCase conversion;  // its "shown" is the error's display text
    bool arithmetic;            // otherwise a conversion error
};

TEST(Conversion, FailuresRaiseTheRightError) {
    // Extended's largest value is near 1.19E4932. 1E4930 meter to nm needs 1E4939, so the result
    // itself does not fit. The temperature rows are subtler: 5E4931 °C would be about 9E4931 °F,
    // which fits, yet overflow is expected, so an intermediate step has to exceed the range, as
    // 5E4931 × 9 = 4.5E4932 does. Rearranging the formula to avoid that step would change these
    // outcomes.
    const FailingCase kCases[] = {
        {{"길이", "abc", "inch", "cm", "'abc' is not a valid floating point value."}, false},
        {{"온도", " ", "섭씨[C]", "화씨[F]", "' ' is not a valid floating point value."}, false},
        {{"길이", "1E4930", "meter", "nm", "Floating point overflow."}, true},
        // The same unit still multiplies and divides: 1E4932 × 1E9 overflows.
        {{"길이", "1E4932", "nm", "nm", "Floating point overflow."}, true},
        {{"길이", "-1E4930", "meter", "nm", "Floating point overflow."}, true},
        // Dividing by a small factor overflows too.
        {{"길이", "1E4930", "MegaParsec", "meter", "Floating point overflow."}, true},
        {{"온도", "5E4931", "섭씨[C]", "화씨[F]", "Floating point overflow."}, true},
        {{"온도", "-5E4931", "섭씨[C]", "화씨[F]", "Floating point overflow."}, true},
        {{"온도", "5E4931", "절대[K]", "랭킨[R]", "Floating point overflow."}, true},
        {{"온도", "1E4932", "화씨[F]", "섭씨[C]", "Floating point overflow."}, true},
    };
    for (const FailingCase& f : kCases) {
        const ConversionCase& c = f.conversion;
        const auto r = Resolve(c);
        // The names are resolved before the try block, so a mistyped unit is reported as such and
        // cannot pass for the conversion failure the row expects.
        if (!r) {
            ADD_FAILURE() << Describe(c) << ": unknown caption or unit name";
            continue;
        }
        // A try block is used instead of EXPECT_THROW because both the exception's kind and its
        // display text are checked.
        try {
            const std::string shown = ConvertText(*r->category, r->from, r->to, c.input);
            // Reached only when nothing was thrown. The message includes the text produced, which
            // shows what the conversion gave instead of failing.
            ADD_FAILURE() << Describe(c) << " gave " << shown;
        } catch (const ArithmeticError& e) {
            // An error of the wrong kind is reported here, and its text is still compared, so one
            // run shows both mismatches.
            EXPECT_TRUE(f.arithmetic) << Describe(c) << ": " << e.what();
            EXPECT_EQ(e.DisplayText(), c.shown) << Describe(c);
        } catch (const ConversionError& e) {
            // The mirror of the check above: text that cannot be read as a number must raise this
            // kind, and overflow must not.
            EXPECT_FALSE(f.arithmetic) << Describe(c) << ": " << e.what();
            EXPECT_EQ(e.DisplayText(), c.shown) << Describe(c);
        }
    }
}

}  // namespace
}  // namespace mevrano
