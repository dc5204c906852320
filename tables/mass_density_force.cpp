// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mass, density and force.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Mass, code 7, BtnMass "질량".
// The base unit is "kg" (index 4): every factor is the count of that unit in one kilogram. The row
// "dyne" converts a mass into its weight under standard gravity: one kilogram is 980665 dynes.
const UnitRow MassUnits[18] = {
    {"μg", "1E9"},  // 0 microgram
    {"mg", "1000000"},  // 1 milligram
    {"CentiGram", "100000"},  // 2 centigram
    {"gram", "1000"},  // 3 gram
    {"kg", "1"},  // 4 kilogram (base unit)
    {"ton", "0.001"},  // 5 metric ton
    {"ton(UK)", "0.000984207"},  // 6 long ton
    {"ton(US)", "0.001102"},  // 7 short ton
    {"dalton", "6.02217364E26"},  // 8 dalton (atomic mass unit)
    {"dyne", "980665"},  // 9 weight of the mass under standard gravity, in dynes
    {"grain", "15432.3584"},  // 10 grain
    {"캐럿", "5000"},  // 11 carat (200 mg)
    {"파운드", "2.20462262"},  // 12 pound
    {"온스", "35.2739619"},  // 13 ounce (avoirdupois)
    {"slug", "0.0685218"},  // 14 slug
    {"돈", "266.66666667"},  // 15 don, traditional Korean weight (3.75 g)
    {"근", "1.6666666667"},  // 16 geun, traditional Korean weight (600 g)
    {"관", "0.266666666667"},  // 17 gwan, traditional Korean weight (3.75 kg)
};

// Mass, code 7.
constexpr UnitAlias MassAliases[] = {
    {"ug", "μg"}, {"mcg", "μg"}, {"microgram", "μg"}, {"micrograms", "μg"}, {"마이크로그램", "μg"},
    {"mg", "mg", Exact}, {"milligram", "mg"}, {"milligrams", "mg"}, {"밀리그램", "mg"},
    {"cg", "CentiGram"}, {"centigram", "CentiGram"}, {"centigrams", "CentiGram"},
    {"g", "gram", Exact}, {"grams", "gram"}, {"gramme", "gram"}, {"grammes", "gram"},
    {"gm", "gram"}, {"gms", "gram"}, {"그램", "gram"}, {"그람", "gram"},
    {"kgs", "kg"}, {"kilo", "kg"}, {"kilos", "kg"}, {"kilogram", "kg"}, {"kilograms", "kg"},
    {"kilogramme", "kg"}, {"킬로그램", "kg"}, {"킬로", "kg"}, {"키로", "kg"}, {"키로그램", "kg"},
    {"t", "ton", Exact}, {"tons", "ton"}, {"tonne", "ton"}, {"tonnes", "ton"},
    {"metric ton", "ton"}, {"metric tons", "ton"}, {"톤", "ton"},
    {"long ton", "ton(UK)"}, {"long tons", "ton(UK)"}, {"UK ton", "ton(UK)"}, {"UK tons", "ton(UK)"},
    {"short ton", "ton(US)"}, {"short tons", "ton(US)"}, {"US ton", "ton(US)"}, {"US tons", "ton(US)"},
    {"Da", "dalton"}, {"daltons", "dalton"}, {"atomic mass unit", "dalton"},
    {"gr", "grain"}, {"grains", "grain"},
    {"ct", "캐럿"}, {"carat", "캐럿"}, {"carats", "캐럿"},
    {"lb", "파운드"}, {"lbs", "파운드"}, {"lbm", "파운드"}, {"pound", "파운드"}, {"pounds", "파운드"},
    {"oz", "온스"}, {"ounce", "온스"}, {"ounces", "온스"},
    {"slugs", "slug"},
    {"don", "돈"}, {"돈쭝", "돈"},
    {"geun", "근"}, {"斤", "근"}, {"gwan", "관"}, {"貫", "관"},
};
constexpr std::string_view MassDefaults[] = {"kg", "gram", "mg", "ton", "파운드", "온스", "근", "돈"};
extern const CategoryWords MassWords = {7, MassAliases, {}, MassDefaults};

// Density, code 8, BtnDensity "밀도".
// The base unit is "gram/cm³" (index 1): every factor is the count of that unit in one gram per
// cubic centimetre. The row "ton/m³" (index 10) has the same factor 1.
const UnitRow DensityUnits[14] = {
    {"mg/m³", "1E9"},  // 0 milligrams per cubic metre
    {"gram/cm³", "1"},  // 1 grams per cubic centimetre (base unit)
    {"gram/m³", "1000000"},  // 2 grams per cubic metre
    {"kg/m³", "1000"},  // 3 kilograms per cubic metre
    {"lb/ft³", "62.4279606"},  // 4 pounds per cubic foot
    {"lb/inch³", "0.036127292"},  // 5 pounds per cubic inch
    {"온스/gal", "133.526471"},  // 6 ounces per US gallon
    {"ton/yard³", "0.842777468"},  // 7 short tons per cubic yard
    {"lb/gal(UK)", "10.0224"},  // 8 pounds per imperial gallon
    {"lb/gal(US)", "8.345"},  // 9 pounds per US gallon
    {"ton/m³", "1"},  // 10 metric tons per cubic metre
    {"UK ton/yd³", "0.75248"},  // 11 long tons per cubic yard
    {"slug/m³", "68.5217659"},  // 12 slugs per cubic metre
    {"slug/ft³", "1.94032033"},  // 13 slugs per cubic foot
};

// Density, code 8.
constexpr UnitAlias DensityAliases[] = {
    {"g/cm3", "gram/cm³"}, {"g/cc", "gram/cm³"}, {"g/ml", "gram/cm³"}, {"kg/L", "gram/cm³"},
    {"g/m3", "gram/m³"},
    {"lb/in3", "lb/inch³"}, {"pcf", "lb/ft³"},
    {"oz/gal", "온스/gal"},
    {"lb/gal", "lb/gal(US)"}, {"ppg", "lb/gal(US)"},
    {"t/m3", "ton/m³"},
};
constexpr std::string_view DensityDefaults[] = {"kg/m³", "gram/cm³", "gram/m³", "lb/ft³",
                                                "lb/inch³", "lb/gal(US)"};
extern const CategoryWords DensityWords = {8, DensityAliases, {}, DensityDefaults};

// Force, code 9, BtnForce "힘".
// The base unit is "N" (index 6): every factor is the count of that unit in one newton. The row
// "J/m" (index 4) has the same factor 1.
const UnitRow ForceUnits[13] = {
    {"dyne", "100000"},  // 0 dyne
    {"g.f", "101.971621"},  // 1 gram-force
    {"kg.f", "0.101971621"},  // 2 kilogram-force
    {"J/cm", "0.01"},  // 3 joule per centimetre
    {"J/m", "1"},  // 4 joule per metre
    {"mN", "1000"},  // 5 millinewton
    {"N", "1"},  // 6 newton (base unit)
    {"kN", "0.001"},  // 7 kilonewton
    {"lb.f", "0.224808943"},  // 8 pound-force
    {"온스.f", "3.59694309"},  // 9 ounce-force
    {"poundal(pdl)", "7.233083703"},  // 10 poundal
    {"ton.f(UK)", "0.00010036"},  // 11 long ton-force
    {"ton.f(US)", "0.0001124"},  // 12 short ton-force
};

// Force, code 9.
constexpr UnitAlias ForceAliases[] = {
    {"dyn", "dyne"}, {"dynes", "dyne"}, {"다인", "dyne"},
    {"gf", "g.f"}, {"gram-force", "g.f"}, {"gram force", "g.f"},
    {"kgf", "kg.f"}, {"kp", "kg.f"}, {"kilogram-force", "kg.f"}, {"kilogram force", "kg.f"},
    {"킬로그램힘", "kg.f"}, {"킬로그램중", "kg.f"},
    {"mN", "mN", Exact}, {"millinewton", "mN"}, {"millinewtons", "mN"},
    {"newton", "N"}, {"newtons", "N"}, {"뉴턴", "N"},
    {"kilonewton", "kN"}, {"kilonewtons", "kN"}, {"킬로뉴턴", "kN"},
    {"lbf", "lb.f"}, {"pound-force", "lb.f"}, {"pound force", "lb.f"}, {"pounds force", "lb.f"},
    {"ozf", "온스.f"}, {"ounce-force", "온스.f"},
    {"pdl", "poundal(pdl)"}, {"poundal", "poundal(pdl)"}, {"poundals", "poundal(pdl)"},
    {"long ton-force", "ton.f(UK)"}, {"short ton-force", "ton.f(US)"},
};
constexpr std::string_view ForceDefaults[] = {"N", "kN", "kg.f", "lb.f", "g.f", "dyne"};
extern const CategoryWords ForceWords = {9, ForceAliases, {}, ForceDefaults};

}  // namespace mevrano
