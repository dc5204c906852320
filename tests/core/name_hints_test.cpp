// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a user looking for a name is told: a unit's other names, the listed
// name a name the list lacks most likely means, the categories' English
// names.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "core/name_hints.h"

namespace mevrano {
namespace {

const Category& ByCaption(std::string_view caption) { return CategoryByCode(*FindCategoryCode(caption)); }

TEST(NameHints, EveryEnglishNameFindsItsOwnCategoryOnly) {
    std::set<std::string_view> seen;
    for (const Category& category : Categories()) {
        const std::string_view name = EnglishCategoryName(category);
        EXPECT_TRUE(seen.insert(name).second) << "two categories are called " << name;
        EXPECT_EQ(FindCategoryByEnglishName(name), category.code) << name;
    }
}

TEST(NameHints, EnglishNamesAsTyped) {
    const struct {
        const char* typed;
        std::optional<int> code;
    } cases[] = {
        {"length", 1},
        {"LENGTH", 1},
        {"Heat-Flux", 16},
        {"heat_flux", 16},
        {"magnetic field", 39},
        {"lengths", std::nullopt},
        {"heat", std::nullopt},
        {"heat  flux", std::nullopt},
        {"길이", std::nullopt},  // captions are the catalogue's to find
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(FindCategoryByEnglishName(c.typed), c.code) << '"' << c.typed << '"';
}

TEST(NameHints, SuggestsTheListedNameOfTheCategoryOnly) {
    const struct {
        const char* caption;
        const char* typed;
        std::optional<std::string_view> suggested;
    } cases[] = {
        {"질량", "lb", "파운드"},           // an alias
        {"길이", "metre", "meter"},         // an alias in another spelling
        {"면적", "m2", "m²"},               // the listed name folded
        {"길이", "mille", "mile"},          // a slip
        {"질량", "inch", std::nullopt},     // a unit of another category
        {"온도", "floops", std::nullopt},   // nothing near
        {"길이", "", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestUnitName(ByCaption(c.caption), c.typed), c.suggested) << c.caption << ' ' << c.typed;
}

TEST(NameHints, OtherNamesLeaveOutTheListedOne) {
    const Category& length = ByCaption("길이");
    const auto meter = UnitAliases(length, *FindUnitIndex(length, "meter"));
    EXPECT_NE(std::find(meter.begin(), meter.end(), "m"), meter.end());
    EXPECT_EQ(std::find(meter.begin(), meter.end(), "meter"), meter.end());
    const Category& area = ByCaption("면적");
    EXPECT_TRUE(UnitAliases(area, *FindUnitIndex(area, "nm²")).empty());
    // Categories that share their units' names share these aliases too.
    const Category& entropy = ByCaption("엔트로피");
    EXPECT_FALSE(UnitAliases(entropy, 0).empty());
}

}  // namespace
}  // namespace mevrano
