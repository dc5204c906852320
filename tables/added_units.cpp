// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Each ratio counts the listed unit in one of the added unit, exactly as the
// source defines it; docs/added_units.md gives the sources in full.

#include "tables/added_units.h"

namespace mevrano {

namespace {
constexpr AddedContext None = AddedContext::None, Produce = AddedContext::Produce;
constexpr int Length = 1, Area = 2, Volume = 3, Mass = 7;
constexpr std::string_view kOldLaw = "척관법(1909 도량형법)";
constexpr std::string_view kKitchen = "한국 계량컵·계량스푼의 관행";
constexpr std::string_view kNist = "NIST Handbook 44, Appendix C";
constexpr std::string_view kLabelCup = "21 CFR 101.9(b)(5)(viii)";
}  // namespace

const AddedUnit AddedUnits[] = {
    // The traditional steps the lists lack, from the listed 자, 평, 홉, 말 and 돈.
    {"푼", "1/100 자", Length, "자", "0.01", {"푼"}, {}, None, true, kOldLaw},
    {"치", "1/10 자", Length, "자", "0.1", {"치"}, {}, None, true, kOldLaw},
    {"간", "6 자", Length, "자", "6", {"간"}, {}, None, true, kOldLaw},
    {"정", "60 간", Length, "자", "360", {"정"}, {}, None, true, kOldLaw},
    {"홉", "1/10 평", Area, "평", "0.1", {"홉"}, {}, None, true, kOldLaw},
    {"작", "1/100 평", Area, "평", "0.01", {"작"}, {}, None, true, kOldLaw},
    {"무", "30 평", Area, "평", "30", {"무"}, {}, None, true, kOldLaw},
    {"작", "1/10 홉", Volume, "홉", "0.1", {"작"}, {}, None, true, kOldLaw},
    {"섬", "10 말", Volume, "말", "10", {"섬", "석"}, {}, None, true, kOldLaw},
    {"푼", "1/10 돈", Mass, "돈", "0.1", {"푼"}, {}, None, true, kOldLaw},
    {"냥", "10 돈", Mass, "돈", "10", {"냥", "량"}, {}, None, true, kOldLaw},
    // The market's 근 for fruit and vegetables; meat's is the listed 근 (600 g).
    {"근", "과일·채소 400 g", Mass, "gram", "400", {"근"}, {}, Produce, true, "시장의 관습(디지틀조선일보, 2016. 3. 18)"},
    // Kitchen measures: each name's readings, the Korean kitchen's first for
    // a Hangul name and the US one first for an English name.
    {"cup", "US", Volume, "ml", "236.5882365",
     {"cup", "cups", "US cup", "US cups", "컵", "미국 컵", "미국컵"}, {}, None, false, kNist},
    {"cup", "US 영양표시 240 ml", Volume, "ml", "240",
     {"cup", "cups", "US legal cup", "US legal cups", "legal cup", "legal cups", "컵"}, {}, None, false, kLabelCup},
    {"cup", "미터법 250 ml", Volume, "ml", "250",
     {"cup", "cups", "metric cup", "metric cups", "컵", "미터법 컵"}, {}, None, false, "미터법 계량컵(호주·뉴질랜드·캐나다)"},
    {"컵", "한국 200 ml", Volume, "ml", "200",
     {"컵", "한국 컵", "계량컵", "cup", "cups", "Korean cup", "Korean cups"}, {}, None, true, kKitchen},
    {"종이컵", "약 180 ml", Volume, "ml", "180", {"종이컵", "paper cup", "paper cups"}, {}, None, true,
     "한국 종이컵의 흔한 크기(근삿값)"},
    {"tbsp", "US", Volume, "ml", "14.78676478125",
     {"tablespoon", "tablespoons", "tbsp", "tbsps", "tbs", "US tablespoon", "US tablespoons", "US tbsp", "큰술",
      "테이블스푼"},
     "T", None, false, kNist},
    {"tbsp", "미터법 15 ml", Volume, "ml", "15",
     {"tablespoon", "tablespoons", "tbsp", "tbsps", "tbs", "metric tablespoon", "metric tablespoons", "metric tbsp"},
     "T", None, false, "미터법 계량스푼(호주·뉴질랜드·캐나다)"},
    {"큰술", "한국 15 ml", Volume, "ml", "15", {"큰술", "큰 술", "테이블스푼"}, {}, None, true, kKitchen},
    {"밥숟가락", "큰술 15 ml", Volume, "ml", "15", {"밥숟가락", "밥숟갈"}, {}, None, true, kKitchen},
    {"tsp", "US", Volume, "ml", "4.92892159375",
     {"teaspoon", "teaspoons", "tsp", "tsps", "US teaspoon", "US teaspoons", "US tsp", "작은술", "티스푼"}, "t", None,
     false, kNist},
    {"tsp", "미터법 5 ml", Volume, "ml", "5",
     {"teaspoon", "teaspoons", "tsp", "tsps", "metric teaspoon", "metric teaspoons", "metric tsp"}, "t", None, false,
     "미터법 계량스푼(호주·뉴질랜드·캐나다)"},
    {"작은술", "한국 5 ml", Volume, "ml", "5", {"작은술", "티스푼", "찻숟가락"}, {}, None, true, kKitchen},
    // Everyday units the lists lack.
    {"stone", "14 lb", Mass, "파운드", "14", {"stone", "stones", "스톤"}, {}, None, false,
     "UK Weights and Measures Act 1985, Schedule 1"},
    {"troy ounce", "31.1034768 g", Mass, "gram", "31.1034768",
     {"troy ounce", "troy ounces", "ozt", "oz t", "troy oz", "트로이온스", "트로이 온스"}, {}, None, false, kNist},
};

const AddedContextWord AddedContextWords[] = {
    {"과일", Produce}, {"채소", Produce}, {"야채", Produce},   {"사과", Produce},   {"배", Produce},
    {"감", Produce},   {"귤", Produce},   {"딸기", Produce},   {"포도", Produce},   {"토마토", Produce},
    {"감자", Produce}, {"고구마", Produce}, {"양파", Produce}, {"마늘", Produce},   {"당근", Produce},
    {"무", Produce},   {"배추", Produce}, {"상추", Produce},   {"시금치", Produce}, {"깻잎", Produce},
    {"오이", Produce}, {"호박", Produce}, {"대파", Produce},   {"버섯", Produce},
};

}  // namespace mevrano
