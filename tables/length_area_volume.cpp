// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Length, area and volume.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_tables.h"

namespace mevrano {

// Length, code 1, BtnLength "길이".
// The base unit is "meter" (index 4): every factor is the count of that unit in one metre.
const UnitRow LengthUnits[27] = {
    {"nm", "1E9"},  // 0 nanometre
    {"μm", "1000000"},  // 1 micrometre
    {"mm", "1000"},  // 2 millimetre
    {"cm", "100"},  // 3 centimetre
    {"meter", "1"},  // 4 metre (base unit)
    {"km", "0.001"},  // 5 kilometre
    {"inch", "39.37007874"},  // 6 inch
    {"feet", "3.280839895"},  // 7 foot
    {"yard", "1.093613298"},  // 8 yard
    {"mil", "39370.07874"},  // 9 mil (a thousandth of an inch)
    {"mile", "0.0006213711922"},  // 10 statute mile
    {"Aungstrom", "1E10"},  // 11 angstrom (1E-10 m)
    {"페르미", "1E15"},  // 12 fermi (1E-15 m)
    {"parsec", "3.240778655E-17"},  // 13 parsec
    {"kiloParsec", "3.240778655E-20"},  // 14 kiloparsec
    {"MegaParsec", "3.240778655E-23"},  // 15 megaparsec
    {"천문학단위", "6.684585813E-12"},  // 16 astronomical unit
    {"fathom", "0.546807"},  // 17 fathom (6 feet)
    {"rod", "0.198839"},  // 18 rod (16.5 feet)
    {"furlong", "0.00497097"},  // 19 furlong (660 feet)
    {"US mile", "0.000539957"},  // 20 nautical mile (international)
    {"UK mile", "0.000539612"},  // 21 UK (Admiralty) nautical mile
    {"자", "3.3"},  // 22 ja, traditional Korean foot (10/33 m)
    {"리", "0.0025"},  // 23 ri, traditional Korean distance (400 m)
    {"광년", "1.057023411E-16"},  // 24 light-year
    {"chain", "0.0497097"},  // 25 chain (66 feet)
    {"해리", "0.000539957"},  // 26 nautical mile (international)
};

// Area, code 2, BtnArea "면적".
// The base unit is "m²" (index 6): every factor is the count of that unit in one square metre.
const UnitRow AreaUnits[22] = {
    {"barn", "1E28"},  // 0 barn (1E-28 m²)
    {"hm²", "0.0001"},  // 1 square hectometre
    {"nm²", "1E18"},  // 2 square nanometre
    {"μm²", "1E12"},  // 3 square micrometre
    {"mm²", "1000000"},  // 4 square millimetre
    {"cm²", "10000"},  // 5 square centimetre
    {"m²", "1"},  // 6 square metre (base unit)
    {"km²", "1E-6"},  // 7 square kilometre
    {"inch²", "1550.0031"},  // 8 square inch
    {"ft²", "10.76391042"},  // 9 square foot
    {"yard²", "1.195990046"},  // 10 square yard
    {"mile²", "3.861021585E-7"},  // 11 square mile
    {"chain²", "0.002471054"},  // 12 square chain
    {"에이커", "0.000247106"},  // 13 acre
    {"아르", "0.01"},  // 14 are (100 m²)
    {"헥타아르", "0.0001"},  // 15 hectare
    {"rod²", "0.039536947"},  // 16 square rod
    {"rood", "0.000988421"},  // 17 rood (a quarter acre)
    {"자²", "10.89"},  // 18 square ja
    {"단보", "0.0010083"},  // 19 danbo, traditional Korean field area (300 pyeong)
    {"평", "0.3025"},  // 20 pyeong, traditional Korean floor area (400/121 m²)
    {"정보", "0.00010083"},  // 21 jeongbo, traditional Korean field area (ten danbo)
};

// Volume, code 3, BtnVolume "체적".
// The base unit is "m³" (index 6): every factor is the count of that unit in one cubic metre.
const UnitRow VolumeUnits[24] = {
    {"cc", "1000000"},  // 0 cubic centimetre
    {"ml", "1000000"},  // 1 millilitre
    {"cl", "100000"},  // 2 centilitre
    {"cm³", "1000000"},  // 3 cubic centimetre
    {"deciLiter", "10000"},  // 4 decilitre
    {"liter", "1000"},  // 5 litre
    {"m³", "1"},  // 6 cubic metre (base unit)
    {"gal(UK)", "219.9691515"},  // 7 imperial gallon
    {"gal(US)", "264.1720524"},  // 8 US gallon
    {"inch³", "61023.74409"},  // 9 cubic inch
    {"ft³", "35.31466672"},  // 10 cubic foot
    {"yard³", "1.307950618"},  // 11 cubic yard
    {"bbl(US)", "6.28982"},  // 12 US oil barrel (42 US gallons)
    {"US bushel", "28.3776"},  // 13 US bushel
    {"US liq pt", "2113.38"},  // 14 US liquid pint
    {"US fl oz", "33814"},  // 15 US fluid ounce
    {"UK bushel", "27.4962"},  // 16 imperial bushel
    {"UK pt", "1759.76"},  // 17 imperial pint
    {"UK fl oz", "35195.1"},  // 18 imperial fluid ounce
    {"quart", "1056.7"},  // 19 US liquid quart
    {"배럴", "6.28981077"},  // 20 barrel (42 US gallons)
    {"홉", "5543.52"},  // 21 hop, traditional Korean volume (a tenth of a doe)
    {"되", "554.352"},  // 22 doe, traditional Korean volume
    {"말", "55.4352"},  // 23 mal, traditional Korean volume (ten doe)
};

}  // namespace mevrano
