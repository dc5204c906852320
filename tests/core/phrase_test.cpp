// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Typed phrases: what each style reads as, that every answer is the window's
// own conversion of what was read, and the messages of refused phrases.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/conversion.h"
#include "core/errors.h"
#include "core/phrase/phrase.h"
#include "core/unit_names.h"
#include "tests/core/phrase_rows.h"
#include "tables/phrase_words.h"
#include "tables/unit_aliases.h"

namespace mevrano {
namespace {

// Drives the phrase reader from typed text to finished answer. Tables of phrases go through
// AnswerPhrase, and what comes back is compared as whole lines from PhraseAnswerLine, as input-box
// text, or as category captions and unit names. A refused phrase must throw a PhraseError with an
// exact message, while TryAnswerPhrase must turn the same refusal into an empty list. The tests at
// the end walk the alias blocks, the unit catalogue and the reading order, because the reader's
// results depend on these tables agreeing with the shared UnitNameIndex.
const Accepted kAccepted[] = {
    // English
    {"1 inch in cm", "길이", "inch", "cm", "1"},
    {"100 lbs to kg", "질량", "파운드", "kg", "100"},
    {"1 acre in m2", "면적", "에이커", "m²", "1"},
    {"5 ft into meters", "길이", "feet", "meter", "5"},
    {"2 US gallons as liters", "체적", "gal(US)", "liter", "2"},
    {"3 UK gallons to litres", "체적", "gal(UK)", "liter", "3"},
    {"1 nautical mile to km", "길이", "해리", "km", "1"},
    {"1 light year in au", "길이", "광년", "천문학단위", "1"},
    {"12 fl oz to mL", "체적", "US fl oz", "ml", "12"},
    {"1 square meter to sq ft", "면적", "m²", "ft²", "1"},
    {"2 cubic meters to cubic feet", "체적", "m³", "ft³", "2"},
    {"60 mph to km/h", "속도", "mile/hr", "km/hr", "60"},
    {"10 knots to m/s", "속도", "노트", "m/sec", "10"},
    {"30 psi to bar", "압력", "psi", "bar", "30"},
    {"1013 hPa to atm", "압력", "mbar", "atm", "1013"},
    {"1 kWh to kJ", "에너지", "kWh", "kJ", "1"},
    {"200 hp to kW", "동력", "Hp", "kW", "200"},
    {"3 hours to minutes", "시간", "시간", "분", "3"},
    {"90 degrees to rad", "각", "도", "라디안", "90"},
    {"3000 rpm to Hz", "각속도", "rpm", "Hz", "3000"},
    {"5 kgf to N", "힘", "kg.f", "N", "5"},
    {"100 lbf·ft to N·m", "토크", "lbf.ft", "N.m", "100"},
    {"2 Ah to C", "전하량", "Ah", "C(Coulomb)", "2"},
    {"500 lux in fc", "조도", "lux", "ft-candle", "500"},
    {"1 cP to Pa s", "점성계수", "CentiPoise", "Pa.s", "1"},
    {"1 T to G", "자기장", "Tesla(T)", "Gauss", "1"},
    {"1 Wb to Mx", "자속", "Wb(weber)", "Maxwell", "1"},
    {"1 µF to pF", "정전용량", "μF", "pF", "1"},
    {"20 mA to A", "전류", "mA", "Amp", "20"},
    {"1 t to kg", "질량", "ton", "kg", "1"},
    {"1 ton to lb", "질량", "ton", "파운드", "1"},
    {"5 g to oz", "질량", "gram", "온스", "5"},
    {"1 Å to nm", "길이", "Aungstrom", "nm", "1"},
    // catalogue names, any case and blanks
    {"1 meter feet", "길이", "meter", "feet", "1"},
    {"100 Km / H to mph", "속도", "km/hr", "mile/hr", "100"},
    {"1 gal (US) to liter", "체적", "gal(US)", "liter", "1"},
    // symbols and connectors written against the units
    {"350F = C", "온도", "화씨[F]", "섭씨[C]", "350"},
    {"350F=C", "온도", "화씨[F]", "섭씨[C]", "350"},
    {"100 lbs → kg", "질량", "파운드", "kg", "100"},
    {"100lbs->kg", "질량", "파운드", "kg", "100"},
    {"1 m > ft", "길이", "meter", "feet", "1"},
    {"6' to cm", "길이", "feet", "cm", "6"},
    {"27\" in cm", "길이", "inch", "cm", "27"},
    {"5 ft in", "길이", "feet", "inch", "5"},
    {"1 in in cm", "길이", "inch", "cm", "1"},
    {"5 N m to lbf ft", "토크", "N.m", "lbf.ft", "5"},
    // Unicode variants
    {"3평 m²", "면적", "평", "m²", "3"},
    {"3 평 m^2", "면적", "평", "m²", "3"},
    {"3평 ㎡", "면적", "평", "m²", "3"},
    {"20 ℃ to ℉", "온도", "섭씨[C]", "화씨[F]", "20"},
    {"20 °C to °F", "온도", "섭씨[C]", "화씨[F]", "20"},
    {"−40 °C to °F", "온도", "섭씨[C]", "화씨[F]", "−40"},
    {"5 μm to mm", "길이", "μm", "mm", "5"},
    {"5 µm to mm", "길이", "μm", "mm", "5"},
    {"2 ㎏ 근", "질량", "kg", "근", "2"},
    {"1 ｋｇ to ｌｂ", "질량", "kg", "파운드", "1"},
    {"1\u3000inch\u3000cm", "길이", "inch", "cm", "1"},
    {"12 US\u00A0fluid\u3000ounces into UK fluid ounces", "체적", "US fl oz", "UK fl oz", "12"},
    // Korean, with and without particles
    {"10인치 cm", "길이", "inch", "cm", "10"},
    {"10 인치를 센티미터로", "길이", "inch", "cm", "10"},
    {"100 화씨를 섭씨로", "온도", "화씨[F]", "섭씨[C]", "100"},
    {"3평은 몇 제곱미터", "면적", "평", "m²", "3"},
    {"3평은 몇 제곱미터?", "면적", "평", "m²", "3"},
    {"3평은 몇제곱미터", "면적", "평", "m²", "3"},
    {"5를 피트에서 미터로", "길이", "feet", "meter", "5"},
    {"10kg을 파운드로 환산", "질량", "kg", "파운드", "10"},
    {"2 리터는 몇 갤런", "체적", "liter", "gal(US)", "2"},
    {"1 마일 킬로미터 변환", "길이", "mile", "km", "1"},
    {"1시간 분", "시간", "시간", "분", "1"},
    {"3근 킬로그램", "질량", "근", "kg", "3"},
    {"30도 화씨로", "온도", "섭씨[C]", "화씨[F]", "30"},
    {"90도 라디안으로", "각", "도", "라디안", "90"},
    {"5킬로 파운드로", "질량", "kg", "파운드", "5"},
    {"5킬로 마일로", "길이", "km", "mile", "5"},
    // numbers as the input box reads them, and grouped
    {"1,000 m in km", "길이", "meter", "km", "1,000"},
    {"1,234,567.5 g to kg", "질량", "gram", "kg", "1,234,567.5"},
    {"+5 m to ft", "길이", "meter", "feet", "+5"},
    {".5 in to mm", "길이", "inch", "mm", ".5"},
    {"1e3 m to km", "길이", "meter", "km", "1e3"},
    {"2.5E-3 km to m", "길이", "km", "meter", "2.5E-3"},
    {"2eV to J", "에너지", "eV", "J", "2"},
    {"1,5 m to cm", "길이", "meter", "cm", "1,5", kCommaMarks},
    {"1.000,5 m to cm", "길이", "meter", "cm", "1.000,5", kCommaMarks},
    // values the window refuses or cannot convert: answered with its error
    {"1e5000 km to m", "길이", "km", "meter", "1e5000"},
    {"1e4932 km to nm", "길이", "km", "nm", "1e4932"},
    // no target: the category's first default that is not the unit itself
    {"350F", "온도", "화씨[F]", "섭씨[C]", "350"},
    {"3평", "면적", "평", "m²", "3"},
    {"1 inch", "길이", "inch", "meter", "1"},
    {"1 meter", "길이", "meter", "km", "1"},
    // names of several categories: the other unit decides
    {"5 분 to 초", "시간", "분", "초", "5"},
    {"100 C to F", "온도", "섭씨[C]", "화씨[F]", "100"},
    {"3 C to Ah", "전하량", "C(Coulomb)", "Ah", "3"},
    {"1 F to pF", "정전용량", "F(farad)", "pF", "1"},
    {"1 dyne to N", "힘", "dyne", "N", "1"},
    {"1 dyne to kg", "질량", "dyne", "kg", "1"},
    {"1 m²/s to Stokes", "동점성계수", "m²/s", "Stokes", "1"},
    {"1 m²/s to cm²/s", "확산계수", "m²/s", "cm²/s", "1"},
    {"10 N·m to J", "에너지", "N-m", "J", "10"},
};

// A row holds the phrase, the category's caption, the source and target units by catalogue name,
// the number exactly as typed, and, where it isn't the default, the number marks. Several rows
// work in pairs: in "1 in in cm" the first "in" is the inch and the second the connector, while in
// "5 ft in" nothing follows, so "in" is the target. Likewise "30도" is a temperature before "화씨로"
// but an angle before "라디안으로".
TEST(PhraseTest, EachStyleReadsAsTheWindowConvertsIt) {
    for (const Accepted& c : kAccepted) ExpectAccepted(c);
}

// Every sign in the table splits the units, written with blanks or against
// them: the splitter rules a byte out before it looks at the table.
TEST(PhraseTest, EveryConnectorSignStandsBetweenTheUnits) {
    // The loop runs over the table itself, so a sign added there is covered without a new row
    // here.
    for (const std::string_view sign : PhraseConnectorSigns) {
        // For the sign "=" the two spellings are "350F=C" and "350 F = C". The sign is a
        // string_view, which has to become a std::string before it can be joined with +.
        for (const std::string& phrase :
             {"350F" + std::string(sign) + "C", "350 F " + std::string(sign) + " C"}) {
            std::vector<PhraseAnswer> answers;
            // Declared outside the macro because ASSERT_NO_THROW puts its statement in a block of
            // its own, and the answers are needed after it.
            ASSERT_NO_THROW(answers = AnswerPhrase(phrase)) << phrase;
            // One answer proves that the target was read: "F" is also the farad, but only the
            // temperature reading has a "C" to go to. Without a target, "350F" gives several
            // answers. The check is fatal because the next line indexes the list.
            ASSERT_EQ(answers.size(), 1u) << phrase;
            // (350 − 32) × 5 / 9 = 176.6667.
            EXPECT_EQ(PhraseAnswerLine(answers[0]), "350 화씨[F] = 176.6667 섭씨[C]\t온도") << phrase;
        }
    }
}

// The left side repeats the number as typed, so "1,000" keeps its comma, and the units appear
// under their catalogue names: "lbs" comes out as "파운드". A value that can't be converted is no
// refusal of the phrase: there is still one answer, whose line reads "in" instead of "=" and
// carries the error. "1e5000" fails as a number, whereas "1e4932" is read and overflows only when
// km to nm multiplies it by 1e12.
TEST(PhraseTest, ResultsAreTheWindowsTexts) {
    const struct {
        const char* phrase;
        const char* line;
    } cases[] = {
        {"3평 m²", "3 평 = 9.917355 m²\t면적"},
        {"1 inch in cm", "1 inch = 2.54 cm\t길이"},
        {"350F = C", "350 화씨[F] = 176.6667 섭씨[C]\t온도"},
        {"100 lbs to kg", "100 파운드 = 45.35924 kg\t질량"},
        {"1,000 m in km", "1,000 meter = 1 km\t길이"},
        {"1 kWh to kJ", "1 kWh = 3600 kJ\t에너지"},
        {"1e5000 km to m", "1e5000 km in meter: error: '1e5000' is not a valid floating point value.\t길이"},
        {"1e4932 km to nm", "1e4932 km in nm: error: Floating point overflow.\t길이"},
    };
    for (const auto& c : cases) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(c.phrase);
        ASSERT_EQ(answers.size(), 1u) << c.phrase;
        EXPECT_EQ(PhraseAnswerLine(answers[0]), c.line) << c.phrase;
    }
}

// Only the grouping marks go; the decimal mark stays, because the box reads it.
TEST(PhraseTest, GroupedNumbersReachTheInputBoxWithoutTheirMarks) {
    EXPECT_EQ(PhraseInputText(AnswerPhrase("1,234,567.5 g to kg")[0]), "1234567.5");
    // The same marks have to go to both calls: under kCommaMarks "1.000,5" loses its point and
    // keeps its comma.
    EXPECT_EQ(PhraseInputText(AnswerPhrase("1.000,5 m to cm", kCommaMarks)[0], kCommaMarks), "1000,5");
    // The phrase is typed with the Unicode minus sign and must reach the box with the ASCII
    // hyphen.
    EXPECT_EQ(PhraseInputText(AnswerPhrase("−40 C to F")[0]), "-40");
}

// Messages quote the word as typed but without its particle, so "인치를" is named as '인치'. A
// suggestion is given by catalogue name, "cm" for '센치미타', and left out where nothing comes close,
// as for 'xyzzy'. A word with several categories lists them all, as 'C' does. '1,0000' fails
// because a group has three digits, and '1,5' is refused here though kAccepted takes it under
// kCommaMarks. The row of single letters has 13 words after the number, one over the limit.
const Refused kRefused[] = {
    {"5 floops to m", "no unit named 'floops'; did you mean \"feet\"?"},
    {"5 m to floops", "no unit named 'floops'; did you mean \"feet\"?"},
    {"1 inch to kg", "'inch' (길이) and 'kg' (질량) measure different things"},
    {"10 인치를 킬로그램으로", "'인치' (길이) and '킬로그램' (질량) measure different things"},
    {"5 C to m", "'C' (온도, 전하량) and 'm' (길이) measure different things"},
    {"10 센치미타 to m", "no unit named '센치미타'; did you mean \"cm\"?"},
    {"2 mw to W", "no unit named 'mw'; did you mean \"mW\"?"},
    {"1 Ma to A", "no unit named 'Ma'; did you mean \"mA\"?"},
    {"5 xyzzy", "no unit named 'xyzzy'"},
    {"5 qq", "no unit named 'qq'"},
    {"inch to cm", "no number at the start of 'inch to cm'"},
    {"  ", "empty phrase"},
    {"", "empty phrase"},
    {"5", "no unit after '5'"},
    {"5 몇", "no unit after '5'"},
    {"5 m to", "no unit after 'to'"},
    {"1,5 m", "'1,5' is not a number (the decimal mark is \".\")"},
    {"1.2.3 m", "'1.2.3' is not a number (the decimal mark is \".\")"},
    {"1,0000 m", "'1,0000' is not a number (the decimal mark is \".\")"},
    {"1.5 m", "'1.5' is not a number (the decimal mark is \",\")", kCommaMarks},
    {"1 a b c d e f g h i j k l m", "more than 12 words after '1'"},
    {"- m", "no number at the start of '- m'"},
};

TEST(PhraseTest, RefusedPhrasesSayWhichWordWasNotUnderstood) {
    for (const Refused& c : kRefused) ExpectRefused(c);
}

// The limit is inclusive and counts bytes, trailing blanks too: one more space is enough for a
// refusal, though it adds nothing to the phrase.
TEST(PhraseTest, APhraseOverTheLimitIsRefusedUnread) {
    // "1 m to ft" is 9 bytes, so the padding brings the phrase to exactly kPhraseLimit.
    const std::string longest = "1 m to ft" + std::string(kPhraseLimit - 9, ' ');
    EXPECT_EQ(AnswerPhrase(longest).size(), 1u);
    try {
        AnswerPhrase(longest + " ");
        // Reached only if the call above did not throw. Try and catch stand in for EXPECT_THROW so
        // that the message can be compared as well.
        ADD_FAILURE() << "a phrase over the limit was read";
    } catch (const PhraseError& e) {
        // The figure is written out, so a new kPhraseLimit needs a new text here.
        EXPECT_EQ(e.Message(), "phrase longer than 256 bytes");
    }
    EXPECT_TRUE(TryAnswerPhrase(longest + " ").empty());
}

// Turns answers into their printed lines, so that one comparison checks count, order and text
// together.
std::vector<std::string> Lines(const std::vector<PhraseAnswer>& answers) {
    std::vector<std::string> lines;
    for (const PhraseAnswer& answer : answers) lines.push_back(PhraseAnswerLine(answer));
    return lines;
}

// "F" is Fahrenheit and farad: with nothing to decide, both answer.
TEST(PhraseTest, WithoutATargetTheCategorysDefaultsAnswerInTheirOrder) {
    // The first line is the one a row without a target in kAccepted expects, so reordering a
    // category's defaults changes both tests.
    EXPECT_EQ(Lines(AnswerPhrase("3평")),
              (std::vector<std::string>{"3 평 = 9.917355 m²\t면적", "3 평 = 9.917355E-6 km²\t면적",
                                        "3 평 = 99173.55 cm²\t면적", "3 평 = 0.0009917355 헥타아르\t면적",
                                        "3 평 = 0.002450638 에이커\t면적", "3 평 = 106.7495 ft²\t면적",
                                        "3 평 = 11.86106 yard²\t면적"}));
    // The answers come category by category: every temperature line precedes the first farad line.
    // The source unit is not among its own targets.
    EXPECT_EQ(Lines(AnswerPhrase("350F")),
              (std::vector<std::string>{"350 화씨[F] = 176.6667 섭씨[C]\t온도",
                                        "350 화씨[F] = 449.6667 절대[K]\t온도",
                                        "350 화씨[F] = 810 랭킨[R]\t온도",
                                        "350 F(farad) = 3.5E8 μF\t정전용량",
                                        "350 F(farad) = 3.5E14 pF\t정전용량",
                                        "350 F(farad) = 3.14545E14 stF\t정전용량",
                                        "350 F(farad) = 3.5E-7 abF\t정전용량"}));
}

// "5 분 to 초" stays open even with a target, because time and angle both have the two units. The
// order belongs to the word and not just to the categories: "30도" puts the angle first, "30°" the
// temperature.
TEST(PhraseTest, WhenNothingDecidesEveryReadingAnswersMostCommonFirst) {
    const struct {
        const char* phrase;
        std::vector<std::string> captions;  // of the answers, in order, repeats merged
    } cases[] = {
        {"5 분", {"시간", "각"}},
        {"5 분 to 초", {"시간", "각"}},
        {"100 C", {"온도", "전하량"}},
        {"10 킬로", {"질량", "길이"}},
        {"1 dyne", {"힘", "질량"}},
        {"30도", {"각", "온도"}},
        {"30°", {"온도", "각"}},
        {"1 N·m", {"토크", "에너지"}},
        {"1 Nm", {"토크", "에너지"}},
        {"1 J/kg℃ to kJ/kg℃", {"비열", "엔트로피"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> captions;
        // Only neighbouring repeats are merged. If a category's answers were split by another's,
        // its caption would appear twice and the comparison would fail, so this also checks that
        // they stay together.
        for (const PhraseAnswer& answer : AnswerPhrase(c.phrase))
            if (captions.empty() || captions.back() != answer.category->caption)
                captions.emplace_back(answer.category->caption);
        EXPECT_EQ(captions, c.captions) << c.phrase;
    }
}

// The second column is the catalogue name of the unit the source word must be read as. Pairs such
// as "mW" and "MW" or "CMS" and "cms" differ in case alone and must not fall together.
TEST(PhraseTest, LetterCaseMattersOnlyWhereItTellsUnitsApart) {
    const struct {
        const char* phrase;
        const char* from;
    } cases[] = {
        {"1 T to G", "Tesla(T)"},       {"1 t to g", "ton"},        {"1 G to T", "Gauss"},
        {"1 mA to A", "mA"},            {"1 mW to W", "mW"},        {"1 MW to W", "MW"},
        {"1 ps to s", "PicoSec"},       {"1 PS to W", "PS(프랑스HP)"}, {"1 nm to m", "nm"},
        {"1 NM to km", "해리"},          {"1 Nm to lbf ft", "N.m"},  {"1 KG to LB", "kg"},
        {"1 Kelvin to C", "절대[K]"},    {"1 HPA to bar", "mbar"},   {"1 TON to kg", "ton"},
        {"1 CMS to L/s", "m³/sec"},     {"1 cms to m", "cm"},       {"1 METER to ft", "meter"},
        // in capitals, a name whose only unit is written without any
        {"1 M to ft", "meter"},         {"1 km to M", "km"},        {"1 MM to CM", "mm"},
    };
    for (const auto& c : cases) {
        const std::vector<PhraseAnswer> answers = AnswerPhrase(c.phrase);
        // Several answers are allowed here, since only the source unit of the first is compared;
        // an empty list must stop the test before it is indexed.
        ASSERT_FALSE(answers.empty()) << c.phrase;
        EXPECT_EQ(UnitName(answers[0], answers[0].from), c.from) << c.phrase;
    }
    // Ignoring case has limits: "MM" reads as mm, but the mixed "Mm" is refused. In "1 t to G"
    // both words are known, yet "t" is the ton and "G" the gauss, which measure different things.
    for (const char* refused : {"1 Mm to m", "1 MG to g", "1 t to G", "1 Ma to A"})
        EXPECT_THROW(AnswerPhrase(refused), PhraseError) << refused;
}

// Callers can pass any text: "inch to cm", "- m" and blanks make AnswerPhrase throw, but here they
// must give an empty list, and an escaping exception would fail the test.
TEST(PhraseTest, TryAnswerPhraseLeavesAtOnceWhatDoesNotStartWithANumber) {
    for (const char* text : {"firefox", "inch to cm", "", "   ", "ㅎㅎ", "- m"})
        EXPECT_TRUE(TryAnswerPhrase(text).empty()) << text;
}

// ---- the tables ----------------------------------------------------------

TEST(UnitAliasTableTest, EveryAliasReadsAsItsUnit) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    for (const CategoryWords& block : UnitAliasBlocks()) {
        const Category& category = CategoryByCode(block.code);
        // Both lists of a block have to pass the same check; a shared alias may have readings in
        // other categories too.
        for (const auto aliases : {block.aliases, block.sharedAliases}) {
            for (const UnitAlias& alias : aliases) {
                // Relies on alias.unit naming a unit of the block's own category.
                const int unit = *FindUnitIndex(category, alias.unit);
                const UnitReadings readings = index.Read(alias.text);
                // One matching reading is enough, since a word like "C" belongs to more than one
                // category. Categories are compared by address, so the index and CategoryByCode
                // must hand out the same objects.
                EXPECT_TRUE(std::any_of(readings.begin(), readings.end(), [&](const UnitReading& r) {
                    return r.category == &category && r.index == unit;
                })) << alias.text << " in " << category.caption;
            }
        }
    }
}

TEST(UnitAliasTableTest, EveryCatalogueNameReadsAsItself) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    for (const Category& category : Categories()) {
        // HighestIndex is the last valid index, not a count, hence <=.
        for (int i = 0; i <= category.HighestIndex(); ++i) {
            const UnitReadings readings = index.Read(category.units[i].name);
            // Some catalogue names occur in two categories, such as "dyne" for force and mass, so
            // the unit need only be among the readings.
            EXPECT_TRUE(std::any_of(readings.begin(), readings.end(), [&](const UnitReading& r) {
                return r.category == &category && r.index == i;
            })) << category.units[i].name << " in " << category.caption;
        }
    }
}

TEST(UnitAliasTableTest, BlocksFollowTheCategoriesWithAtMostEightDistinctDefaults) {
    const UnitNameIndex& index = UnitNameIndex::Shared();
    for (int code = 1; code <= kCategoryCount; ++code) {
        // Codes start at 1 and the blocks at 0, so a block's place is its code less one. A block
        // inserted out of order would shift those after it.
        const CategoryWords& block = UnitAliasBlocks()[code - 1];
        EXPECT_EQ(block.code, code);
        const std::span<const int> defaults = index.DefaultTargets(CategoryByCode(code));
        // Without a default, a phrase that names no target would have nothing to convert to.
        EXPECT_GE(defaults.size(), 1u) << code;
        EXPECT_LE(defaults.size(), 8u) << code;
        // A set drops repeats, so a unit listed twice makes it smaller than the list.
        EXPECT_EQ(std::set<int>(defaults.begin(), defaults.end()).size(), defaults.size()) << code;
    }
}

// As many distinct codes as there are categories, the smallest 1 and the largest kCategoryCount,
// leave no room for a gap, so no category is missing from the order.
TEST(UnitAliasTableTest, ReadingOrderNamesEveryCategoryOnce) {
    const std::set<int> codes(std::begin(ReadingOrder), std::end(ReadingOrder));
    EXPECT_EQ(codes.size(), static_cast<std::size_t>(kCategoryCount));
    EXPECT_EQ(*codes.begin(), 1);
    EXPECT_EQ(*codes.rbegin(), kCategoryCount);
}

}  // namespace
}  // namespace mevrano
