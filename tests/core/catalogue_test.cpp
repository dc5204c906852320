// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string>

#include "core/catalogue.h"

namespace mevrano {
namespace {

// Checks the unit catalogue against a second copy of its category index and against rules its rows
// must keep. The first tests compare codes, captions and unit counts with kCategoryIndex and the
// totals with fixed numbers; the next ones walk the categories and check unit names and factors.
// The last ones cover the lookups by name, which give an empty optional when nothing matches, and
// the lookups by number, which throw. The tests share only constants and can run in any order.
struct CategoryCase {
    int code;
    const char* button;
    const char* caption;
    int unitCount;
};

// The category index: code order, button, caption, number of units.
const CategoryCase kCategoryIndex[] = {
    {1, "BtnLength", "길이", 27},         {2, "BtnArea", "면적", 22},
    {3, "BtnVolume", "체적", 24},         {4, "BtnFlow", "유량", 27},
    {5, "BtnTime", "시간", 15},           {6, "BtnVel", "속도", 24},
    {7, "BtnMass", "질량", 18},           {8, "BtnDensity", "밀도", 14},
    {9, "BtnForce", "힘", 13},            {10, "BtnEnergy", "에너지", 28},
    {11, "BtnPower", "동력", 23},         {12, "BtnPressure", "압력", 23},
    {13, "BtnAngle", "각", 10},           {14, "BtnLight", "조도", 7},
    {15, "BtnTemp", "온도", 4},           {16, "BtnTempVel", "열유속", 10},
    {17, "BtnTempXfer", "열전도율", 9},   {18, "BtnTempGen", "열발생율", 4},
    {19, "BtnTempGiv", "열전달율", 7},    {20, "BtnAngleSpeed", "각속도", 8},
    {21, "BtnViscosity", "점성계수", 12}, {22, "BtnKinVisco", "동점성계수", 7},
    {23, "BtnTorque", "토크", 9},         {24, "BtnSWeight", "비중", 5},
    {25, "BtnSTension", "표면장력", 3},   {26, "BtnSVolume", "비체적", 8},
    {27, "BtnSHeat", "비열", 8},          {28, "BtnMFlow", "질량유량", 11},
    {29, "BtnEnthalphy", "엔탈피", 6},    {30, "BtnEntrophy", "엔트로피", 6},
    {31, "BtnDiffus", "확산계수", 5},     {32, "BtnHeatCap", "열용량", 5},
    {33, "BtnMagFlux", "자속", 2},        {34, "BtnCapacitance", "정전용량", 5},
    {35, "BtnCharge", "전하량", 5},       {36, "BtnAmpere", "전류", 5},
    {37, "BtnVolt", "전압", 3},           {38, "BtnInduct", "인덕턴스", 5},
    {39, "BtnMagFld", "자기장", 3},
};

// The one category of kind Temperature. Its units have no factor, so the tests on factors leave it
// out or expect a throw.
constexpr int kTemperatureCode = 15;
// The one category whose title differs from its caption.
constexpr int kEnergyCode = 10;

TEST(Catalogue, CategoryIndex) {
    // Stops the test on a mismatch, because the loop indexes Categories() by code and would read
    // past the end of a shorter table.
    ASSERT_EQ(Categories().size(), std::size(kCategoryIndex));
    for (const CategoryCase& c : kCategoryIndex) {
        const Category& category = CategoryByCode(c.code);
        const std::string row = "code " + std::to_string(c.code);
        EXPECT_EQ(category.code, c.code) << row;
        // Compares addresses, not contents: category n must stand at position n - 1, and
        // CategoryByCode must return that very element and not a copy.
        EXPECT_EQ(&Categories()[c.code - 1], &category) << row;
        EXPECT_EQ(category.button, c.button) << row;
        EXPECT_EQ(category.caption, c.caption) << row;
        EXPECT_EQ(static_cast<int>(category.units.size()), c.unitCount) << row;
        EXPECT_EQ(category.HighestIndex(), c.unitCount - 1) << row;
        EXPECT_EQ(category.kind, c.code == kTemperatureCode ? ConversionKind::Temperature
                                                            : ConversionKind::Factor)
            << row;
        const std::string title = c.code == kEnergyCode ? "에너지 변환" : c.caption;
        EXPECT_EQ(category.title, title) << row;
        // The way back from caption to code, which holds for every row only while no two
        // categories share a caption.
        EXPECT_EQ(FindCategoryCode(c.caption), c.code) << row;
    }
}

TEST(Catalogue, TotalsOverAllTables) {
    int names = 0;
    int factors = 0;
    for (const Category& category : Categories()) {
        names += static_cast<int>(category.units.size());
        if (category.kind == ConversionKind::Factor) factors += static_cast<int>(category.units.size());
    }
    // The sum of the unitCount column above. Adding a unit means changing this, the next number
    // and that category's row.
    EXPECT_EQ(names, 430);
    // 430 less the 4 temperature units.
    EXPECT_EQ(factors, 426);
}

TEST(Catalogue, NamesAreDistinctAndTrimmed) {
    for (const Category& category : Categories()) {
        // Starts empty for each category, since a name may occur in two of them: dyne is listed
        // under both 7 and 9.
        std::set<std::string_view> seen;
        for (const UnitRow& row : category.units) {
            const std::string where = std::string(category.caption) + " \"" + std::string(row.name) + "\"";
            EXPECT_FALSE(row.name.empty()) << where;
            // insert() reports false in `second` when the name is already in the set.
            EXPECT_TRUE(seen.insert(row.name).second) << where << " appears twice";
            // front() and back() are undefined on an empty view. The empty name has already been
            // recorded as a failure above.
            if (row.name.empty()) continue;
            EXPECT_NE(row.name.front(), ' ') << where;
            EXPECT_NE(row.name.back(), ' ') << where;
            // Listings and batch lines separate their fields with tabs and end at a newline, so a
            // name holding either could not be told from two fields or lines.
            EXPECT_EQ(row.name.find_first_of("\t\r\n"), std::string_view::npos) << where;
        }
    }
}

TEST(Catalogue, TemperatureNames) {
    const Category& temperature = CategoryByCode(kTemperatureCode);
    const char* kNames[] = {"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(temperature.units[i].name, kNames[i]) << "index " << i;
        // An empty factor marks a unit that no single multiplication can convert; Factor() throws
        // for these, as the last test checks.
        EXPECT_TRUE(temperature.units[i].factor.empty()) << "index " << i;
    }
}

// Each stored factor is positive, agrees with its decimal to the 40 bits
// the format holds, and each factor category has a unit of exactly 1.
TEST(Catalogue, FactorsArePositiveWithABaseUnit) {
    for (const Category& category : Categories()) {
        // Factor() throws for the temperature category, which would end the test at the first
        // ASSERT.
        if (category.kind != ConversionKind::Factor) continue;
        bool hasBase = false;
        for (int i = 0; i <= category.HighestIndex(); ++i) {
            const UnitRow& row = category.units[i];
            const std::string where = std::string(category.caption) + " \"" + std::string(row.name) + "\"";
            Extended factor = 0;
            ASSERT_NO_THROW(factor = Factor(category, i)) << where;
            EXPECT_GT(factor, 0) << where;
            EXPECT_EQ(factor, StoredFactor(category, i).ToExtended()) << where;
            // The copy into a std::string supplies the terminating NUL that strtold needs and a
            // string_view does not promise.
            const Extended decimal = std::strtold(std::string(row.factor).c_str(), nullptr);
            // The tolerance grows with the factor: for a decimal of 2.54 it is 2.54 / 2^40, about
            // 2.3e-12. A fixed limit would be too strict for large factors and meaningless for
            // tiny ones.
            EXPECT_LE(Abs(factor - decimal), ScaleByPowerOfTwo(decimal, -40)) << where;
            // Compared exactly: 1 is a power of two and is held without rounding, so a base unit
            // may not be merely close.
            hasBase = hasBase || factor == 1;
        }
        EXPECT_TRUE(hasBase) << category.caption << " has no unit of factor 1";
    }
}

TEST(Catalogue, FindUnitIndexMatchesExactNamesOnly) {
    struct Case {
        int code;
        const char* name;
        std::optional<int> index;
    };
    // An empty pair of braces is "not found". Case, a trailing blank and a missing "[C]" each
    // prevent a match, and the index belongs to the category: dyne is 9 in category 7 but 0 in
    // category 9.
    const Case kCases[] = {
        {1, "nm", 0},        {1, "meter", 4},    {1, "해리", 26},
        {1, "Meter", {}},    {1, "meter ", {}},  {1, "", {}},
        {15, "섭씨[C]", 0},  {15, "랭킨[R]", 3}, {15, "섭씨", {}},
        {33, "Wb(weber)", 1}, {7, "dyne", 9},    {9, "dyne", 0},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(FindUnitIndex(CategoryByCode(c.code), c.name), c.index)
            << "code " << c.code << " \"" << c.name << "\"";
}

TEST(Catalogue, FindCategoryCodeMatchesCaptionsOnly) {
    // Texts that belong to a category without being its caption: a title, a button name, an
    // English name, a caption with a trailing blank. The command's --list accepts "length", but
    // this lookup does not.
    const char* kNotCaptions[] = {"", "에너지 변환", "길이 ", "BtnLength", "length"};
    for (const char* text : kNotCaptions)
        EXPECT_EQ(FindCategoryCode(text), std::nullopt) << "\"" << text << "\"";
}

TEST(Catalogue, OutOfRangeRequestsThrow) {
    // 0 and 40 are the nearest codes outside the valid 1 to 39.
    for (int code : {0, -1, 40, 1000})
        EXPECT_THROW(CategoryByCode(code), std::out_of_range) << "code " << code;
    const Category& length = CategoryByCode(1);
    // Category 1 has 27 units with indices 0 to 26, so 27 is the first one past the end.
    for (int index : {-1, 27, 100}) {
        EXPECT_THROW(Factor(length, index), std::out_of_range) << "index " << index;
        EXPECT_THROW(StoredFactor(length, index), std::out_of_range) << "index " << index;
    }
    const Category& temperature = CategoryByCode(kTemperatureCode);
    // Index 0 exists in this category, so it is the kind of the category that makes the call
    // throw, not the range.
    EXPECT_THROW(Factor(temperature, 0), std::logic_error);
    EXPECT_THROW(StoredFactor(temperature, 0), std::logic_error);
}

}  // namespace
}  // namespace mevrano
