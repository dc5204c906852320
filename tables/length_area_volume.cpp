// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Length, area and volume.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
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

// Length, code 1.
constexpr UnitAlias LengthAliases[] = {
    {"nanometer", "nm"}, {"nanometers", "nm"}, {"nanometre", "nm"}, {"nanometres", "nm"},
    {"나노미터", "nm"}, {"nm", "nm", Exact},
    {"um", "μm"}, {"micrometer", "μm"}, {"micrometers", "μm"}, {"micrometre", "μm"},
    {"micrometres", "μm"}, {"micron", "μm"}, {"microns", "μm"}, {"마이크로미터", "μm"},
    {"마이크론", "μm"},
    {"mm", "mm", Exact}, {"millimeter", "mm"}, {"millimeters", "mm"}, {"millimetre", "mm"},
    {"millimetres", "mm"}, {"밀리미터", "mm"}, {"미리", "mm"}, {"밀리", "mm"},
    {"centimeter", "cm"}, {"centimeters", "cm"}, {"centimetre", "cm"}, {"centimetres", "cm"},
    {"cms", "cm"}, {"센티미터", "cm"}, {"센티", "cm"}, {"센치", "cm"}, {"센치미터", "cm"},
    {"m", "meter", Exact}, {"meters", "meter"}, {"metre", "meter"}, {"metres", "meter"},
    {"미터", "meter"}, {"메타", "meter"},
    {"kilometer", "km"}, {"kilometers", "km"}, {"kilometre", "km"}, {"kilometres", "km"},
    {"kms", "km"}, {"킬로미터", "km"}, {"킬로", "km"}, {"키로", "km"}, {"키로미터", "km"},
    {"in", "inch"}, {"inches", "inch"}, {"\"", "inch"}, {"''", "inch"}, {"인치", "inch"},
    {"ft", "feet"}, {"foot", "feet"}, {"'", "feet"}, {"피트", "feet"}, {"풋", "feet"},
    {"yd", "yard"}, {"yds", "yard"}, {"yrd", "yard"}, {"yrds", "yard"}, {"yards", "yard"}, {"야드", "yard"},
    {"mils", "mil"}, {"thou", "mil"},
    {"mi", "mile"}, {"miles", "mile"}, {"statute mile", "mile"}, {"statute miles", "mile"},
    {"마일", "mile"},
    {"Å", "Aungstrom"}, {"angstrom", "Aungstrom"}, {"angstroms", "Aungstrom"},
    {"ångström", "Aungstrom"}, {"옹스트롬", "Aungstrom"},
    {"fm", "페르미"}, {"fermi", "페르미"}, {"femtometer", "페르미"}, {"femtometre", "페르미"},
    {"pc", "parsec"}, {"parsecs", "parsec"}, {"파섹", "parsec"},
    {"kpc", "kiloParsec"}, {"kiloparsecs", "kiloParsec"},
    {"Mpc", "MegaParsec"}, {"megaparsecs", "MegaParsec"},
    {"au", "천문학단위"}, {"ua", "천문학단위"}, {"astronomical unit", "천문학단위"},
    {"astronomical units", "천문학단위"}, {"천문단위", "천문학단위"},
    {"fathoms", "fathom"}, {"rods", "rod"}, {"perch", "rod"}, {"furlongs", "furlong"},
    {"UK nautical mile", "UK mile"}, {"admiralty mile", "UK mile"},
    {"ja", "자"}, {"척", "자"}, {"尺", "자"}, {"ri", "리"}, {"里", "리"},
    {"ly", "광년"}, {"light year", "광년"}, {"light years", "광년"}, {"lightyear", "광년"},
    {"lightyears", "광년"}, {"light-year", "광년"}, {"light-years", "광년"},
    {"chains", "chain"},
    {"nmi", "해리"}, {"NM", "해리", Exact}, {"nautical mile", "해리"}, {"nautical miles", "해리"},
    {"sea mile", "해리"},
};
constexpr std::string_view LengthDefaults[] = {"meter", "km", "cm", "mm", "inch", "feet", "mile", "자"};
extern const CategoryWords LengthWords = {1, LengthAliases, {}, LengthDefaults};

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

// Area, code 2.
constexpr UnitAlias AreaAliases[] = {
    {"barns", "barn"},
    {"mm2", "mm²", Exact}, {"square millimeter", "mm²"}, {"square millimeters", "mm²"},
    {"square millimetre", "mm²"}, {"square millimetres", "mm²"}, {"sq mm", "mm²"},
    {"제곱밀리미터", "mm²"},
    {"square centimeter", "cm²"}, {"square centimeters", "cm²"}, {"square centimetre", "cm²"},
    {"square centimetres", "cm²"}, {"sq cm", "cm²"}, {"제곱센티미터", "cm²"}, {"평방센티미터", "cm²"},
    {"m2", "m²", Exact}, {"sq m", "m²"}, {"sqm", "m²"}, {"square meter", "m²"},
    {"square meters", "m²"}, {"square metre", "m²"}, {"square metres", "m²"},
    {"제곱미터", "m²"}, {"평방미터", "m²"}, {"스퀘어미터", "m²"},
    {"sq km", "km²"}, {"square kilometer", "km²"}, {"square kilometers", "km²"},
    {"square kilometre", "km²"}, {"square kilometres", "km²"}, {"제곱킬로미터", "km²"},
    {"평방킬로미터", "km²"},
    {"in2", "inch²"}, {"sq in", "inch²"}, {"square inch", "inch²"}, {"square inches", "inch²"},
    {"제곱인치", "inch²"},
    {"sq ft", "ft²"}, {"sqft", "ft²"}, {"square foot", "ft²"}, {"square feet", "ft²"},
    {"feet2", "ft²"}, {"제곱피트", "ft²"}, {"평방피트", "ft²"},
    {"yd2", "yard²"}, {"sq yd", "yard²"}, {"square yard", "yard²"}, {"square yards", "yard²"},
    {"mi2", "mile²"}, {"sq mi", "mile²"}, {"square mile", "mile²"}, {"square miles", "mile²"},
    {"제곱마일", "mile²"},
    {"ac", "에이커"}, {"acre", "에이커"}, {"acres", "에이커"},
    {"are", "아르"}, {"ares", "아르"},
    {"ha", "헥타아르"}, {"hectare", "헥타아르"}, {"hectares", "헥타아르"}, {"헥타르", "헥타아르"},
    {"roods", "rood"},
    {"pyeong", "평"}, {"pyong", "평"}, {"ping", "평"}, {"坪", "평"},
    // a flat's size class, as listings give it ("32평형")
    {"평형", "평"},
};
constexpr std::string_view AreaDefaults[] = {"m²", "km²", "cm²", "헥타아르", "에이커", "ft²", "yard²", "평"};
extern const CategoryWords AreaWords = {2, AreaAliases, {}, AreaDefaults};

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

// Volume, code 3.
constexpr UnitAlias VolumeAliases[] = {
    {"씨씨", "cc"},
    {"mL", "ml"}, {"milliliter", "ml"}, {"milliliters", "ml"}, {"millilitre", "ml"},
    {"millilitres", "ml"}, {"밀리리터", "ml"}, {"미리리터", "ml"}, {"밀리", "ml"},
    {"centiliter", "cl"}, {"centiliters", "cl"}, {"centilitre", "cl"}, {"centilitres", "cl"},
    {"센티리터", "cl"},
    {"cubic centimeter", "cm³"}, {"cubic centimeters", "cm³"}, {"cubic centimetre", "cm³"},
    {"cubic centimetres", "cm³"}, {"cu cm", "cm³"},
    {"dl", "deciLiter"}, {"deciliter", "deciLiter"}, {"deciliters", "deciLiter"},
    {"decilitre", "deciLiter"}, {"decilitres", "deciLiter"}, {"데시리터", "deciLiter"},
    {"l", "liter"}, {"liters", "liter"}, {"litre", "liter"}, {"litres", "liter"},
    {"lt", "liter"}, {"ltr", "liter"}, {"리터", "liter"},
    {"m3", "m³", Exact}, {"cubic meter", "m³"}, {"cubic meters", "m³"}, {"cubic metre", "m³"},
    {"cubic metres", "m³"}, {"cu m", "m³"}, {"세제곱미터", "m³"}, {"입방미터", "m³"},
    {"루베", "m³"},
    {"UK gallon", "gal(UK)"}, {"UK gallons", "gal(UK)"}, {"UK gal", "gal(UK)"},
    {"imperial gallon", "gal(UK)"}, {"imperial gallons", "gal(UK)"}, {"imp gal", "gal(UK)"},
    {"영국갤런", "gal(UK)"},
    {"gal", "gal(US)"}, {"gallon", "gal(US)"}, {"gallons", "gal(US)"}, {"US gallon", "gal(US)"},
    {"US gallons", "gal(US)"}, {"US gal", "gal(US)"}, {"갤런", "gal(US)"}, {"미국갤런", "gal(US)"},
    {"in3", "inch³"}, {"cu in", "inch³"}, {"cubic inch", "inch³"}, {"cubic inches", "inch³"},
    {"cu ft", "ft³"}, {"cubic foot", "ft³"}, {"cubic feet", "ft³"}, {"입방피트", "ft³"},
    {"yd3", "yard³"}, {"cu yd", "yard³"}, {"cubic yard", "yard³"}, {"cubic yards", "yard³"},
    {"bbl", "bbl(US)"}, {"barrel", "bbl(US)"}, {"barrels", "bbl(US)"}, {"oil barrel", "bbl(US)"},
    {"bushel", "US bushel"}, {"bushels", "US bushel"}, {"bu", "US bushel"},
    {"pt", "US liq pt"}, {"pint", "US liq pt"}, {"pints", "US liq pt"}, {"US pint", "US liq pt"},
    {"US pints", "US liq pt"}, {"US pt", "US liq pt"}, {"파인트", "US liq pt"},
    {"fl oz", "US fl oz"}, {"fluid ounce", "US fl oz"}, {"fluid ounces", "US fl oz"},
    {"US fluid ounce", "US fl oz"}, {"US fluid ounces", "US fl oz"},
    {"imperial bushel", "UK bushel"},
    {"UK pint", "UK pt"}, {"UK pints", "UK pt"}, {"imperial pint", "UK pt"},
    {"UK fluid ounce", "UK fl oz"}, {"UK fluid ounces", "UK fl oz"}, {"imp fl oz", "UK fl oz"},
    {"qt", "quart"}, {"quarts", "quart"}, {"US quart", "quart"}, {"쿼트", "quart"},
};
constexpr std::string_view VolumeDefaults[] = {"liter", "ml", "m³", "gal(US)", "gal(UK)", "ft³", "US fl oz", "되"};
extern const CategoryWords VolumeWords = {3, VolumeAliases, {}, VolumeDefaults};

}  // namespace mevrano
