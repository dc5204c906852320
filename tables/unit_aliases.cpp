// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What people type for each unit, one block per category in code order.
// A row is {what is typed, the unit's name in the list}; rows marked Exact
// match only in that letter case. Matching ignores blanks inside a name and
// reads "²"/"^2" as "2", "³"/"^3" as "3", "µ" as "μ", "℃" as "°C", "·" as
// ".", full-width letters and the squared unit signs (㎡, ㎏, ㎞ ...) as
// their plain spelling, so those variants need no rows of their own. The
// list's own name always reads as its unit and needs no row either, unless
// its case matters.

#include "tables/unit_aliases.h"

namespace mevrano {
namespace {

// Maps the words people type for a unit to the unit names of the conversion list, for 39
// categories of quantity. It is constant data: each category has alias rows, its own, shared or
// both, and a short array of default units; UnitAliasBlocks joins these under the category code,
// and ReadingOrder ranks the codes. One typed word may stand in several blocks, as "킬로" is km in
// length and kg in mass, so a row means something only together with its category. A row holds no
// factor, so the typed unit must be exactly as large as the unit it names.
constexpr LetterCase Exact = LetterCase::Matters;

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
// These are list names, as in the second column of the rows above, and not typed forms: "meter"
// and "feet" stand here, while "m" and "ft" are aliases. Letter case carries meaning in this
// block: "nm" is the nanometer and "NM" the nautical mile, 1852 m. Both rows are Exact, since
// dropping the mark from either would let one typing match two units that differ by a factor of
// more than a trillion.
constexpr std::string_view LengthDefaults[] = {"meter", "km", "cm", "mm", "inch", "feet", "mile", "자"};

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
// The superscripts belong to the names, yet "cm2" needs no alias because matching reads "²" as "2"
// and so finds "cm²" by itself. "yd2" does need its row: folding turns "yard²" into "yard2", which
// is still another word. The hectare must be written "헥타아르" as here; the commoner "헥타르" is just an
// alias for it.
constexpr std::string_view AreaDefaults[] = {"m²", "km²", "cm²", "헥타아르", "에이커", "ft²", "yard²", "평"};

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
// Both gallons are offered because they differ by about a fifth, 3.785 against 4.546 litres. A
// bare "gal" or "gallon" reads as gal(US), so the UK one is reached by a qualified form such as
// "imperial gallon" or "영국갤런". Pints and fluid ounces follow the same rule. "되" has no alias row
// and is matched by its own name.
constexpr std::string_view VolumeDefaults[] = {"liter", "ml", "m³", "gal(US)", "gal(UK)", "ft³", "US fl oz", "되"};

// Flow, code 4.
constexpr UnitAlias FlowAliases[] = {
    {"cc/hr", "cm³/hr"}, {"cm3/h", "cm³/hr"}, {"cc/min", "cm³/min"}, {"cc/sec", "cm³/sec"},
    {"cc/s", "cm³/sec"}, {"cm3/s", "cm³/sec"},
    {"ft3/h", "ft³/hr"}, {"cfh", "ft³/hr"}, {"cfm", "ft³/min"}, {"ft3/s", "ft³/sec"},
    {"cfs", "ft³/sec"},
    {"gpd", "gal/day(US)"}, {"gal/day", "gal/day(US)"}, {"gph", "gal/hr(US)"},
    {"gal/h", "gal/hr(US)"}, {"gal/hr", "gal/hr(US)"}, {"gpm", "gal/min(US)"},
    {"gal/min", "gal/min(US)"}, {"gal/s", "gal/sec(US)"}, {"gal/sec", "gal/sec(US)"},
    {"L/day", "liter/day"}, {"l/d", "liter/day"}, {"L/h", "liter/hr"}, {"L/hr", "liter/hr"},
    {"lph", "liter/hr"}, {"L/min", "liter/min"}, {"lpm", "liter/min"}, {"L/s", "liter/sec"},
    {"L/sec", "liter/sec"}, {"lps", "liter/sec"},
    {"m3/d", "m³/day"}, {"CMD", "m³/day", Exact}, {"m3/h", "m³/hr"}, {"CMH", "m³/hr", Exact},
    {"CMM", "m³/min", Exact}, {"m3/s", "m³/sec"}, {"CMS", "m³/sec", Exact},
    {"yd3/h", "yard³/hr"}, {"yd3/min", "yard³/min"}, {"yd3/s", "yard³/sec"},
    {"bbl/hr", "bbl/h"}, {"bbl/d", "bbl/day"}, {"bpd", "bbl/day"},
};
// The gallon here is the US one, and "gpm" leads to it. Rows such as "m3/h" are needed although
// superscripts are folded, because the list writes the hour as "hr": "m³/h" becomes "m3/h", which
// matches the row and gives "m³/hr". "CMS" is Exact to keep it off the lower-case "cms", which the
// length block reads as centimetres.
constexpr std::string_view FlowDefaults[] = {"liter/min", "liter/sec", "liter/hr", "m³/hr",
                                             "m³/sec", "m³/day", "gal/min(US)", "ft³/min"};

// Time, code 5.
constexpr UnitAlias TimeAliases[] = {
    {"fs", "femtoSec"}, {"femtosecond", "femtoSec"}, {"femtoseconds", "femtoSec"},
    {"ps", "PicoSec", Exact}, {"picosecond", "PicoSec"}, {"picoseconds", "PicoSec"},
    {"ns", "NanoSec"}, {"nanosecond", "NanoSec"}, {"nanoseconds", "NanoSec"}, {"나노초", "NanoSec"},
    {"μs", "μsec"}, {"us", "μsec"}, {"microsecond", "μsec"}, {"microseconds", "μsec"},
    {"마이크로초", "μsec"},
    {"ms", "MilliSec", Exact}, {"msec", "MilliSec"}, {"millisecond", "MilliSec"},
    {"milliseconds", "MilliSec"}, {"밀리초", "MilliSec"},
    {"s", "초", Exact}, {"sec", "초"}, {"secs", "초"}, {"second", "초"}, {"seconds", "초"},
    {"min", "분"}, {"mins", "분"}, {"minute", "분"}, {"minutes", "분"},
    {"h", "시간", Exact}, {"hr", "시간"}, {"hrs", "시간"}, {"hour", "시간"}, {"hours", "시간"},
    {"d", "일", Exact}, {"day", "일"}, {"days", "일"},
    {"wk", "주"}, {"wks", "주"}, {"week", "주"}, {"weeks", "주"}, {"주일", "주"},
    {"month", "월(30일)"}, {"months", "월(30일)"}, {"mo", "월(30일)"}, {"개월", "월(30일)"},
    {"달", "월(30일)"},
    {"y", "년", Exact}, {"yr", "년"}, {"yrs", "년"}, {"year", "년"}, {"years", "년"},
    {"decades", "decade"}, {"centuries", "century"}, {"세기", "century"},
    {"millennia", "Millennium"},
};
// The month is a fixed 30 days, as its name says, so 12 of them make 360 days and not a year. "분"
// and "초" are also names in the angle category, so the name alone does not identify the unit. The
// short symbols are Exact to stay clear of others: "h" is the hour while "H" is the henry, and
// "ps" is the picosecond while "PS" is a horsepower.
constexpr std::string_view TimeDefaults[] = {"초", "분", "시간", "일", "주", "월(30일)", "년", "MilliSec"};

// Velocity, code 6.
constexpr UnitAlias VelAliases[] = {
    {"cm/h", "cm/hr"}, {"cm/s", "cm/sec"},
    {"ft/h", "ft/hr"}, {"fpm", "ft/min"}, {"ft/s", "ft/sec"}, {"fps", "ft/sec"},
    {"feet per second", "ft/sec"},
    {"m/h", "m/hr"}, {"m/s", "m/sec"}, {"mps", "m/sec"}, {"meters per second", "m/sec"},
    {"metres per second", "m/sec"},
    {"km/h", "km/hr"}, {"kph", "km/hr"}, {"kmh", "km/hr"}, {"kmph", "km/hr"},
    {"km/hour", "km/hr"}, {"kilometers per hour", "km/hr"}, {"kilometres per hour", "km/hr"},
    {"km/s", "km/sec"},
    {"mph", "mile/hr"}, {"mi/h", "mile/hr"}, {"mile/h", "mile/hr"}, {"miles per hour", "mile/hr"},
    {"mi/min", "mile/min"}, {"mi/s", "mile/sec"},
    {"in/min", "inch/min"}, {"ipm", "inch/min"}, {"in/s", "inch/s"}, {"ips", "inch/s"},
    {"yd/h", "yard/hr"}, {"yd/min", "yard/m"}, {"yd/s", "yard/s"},
    {"knot", "노트"}, {"knots", "노트"}, {"kn", "노트"}, {"kt", "노트"}, {"kts", "노트"},
    {"UK knot", "노트(UK)"}, {"UK knots", "노트(UK)"}, {"admiralty knot", "노트(UK)"},
    {"mach", "음속"}, {"마하", "음속"}, {"speed of sound", "음속"},
    {"speed of light", "광속"},
    {"시속", "km/hr"}, {"분속", "m/min"}, {"초속", "m/sec"},
};
// The Korean words "시속", "분속" and "초속" name just the time part of a speed, so their rows supply
// the customary distance: km/hr, m/min and m/sec. In the target "yard/m" the "m" is a minute, as
// the alias "yd/min" shows. The knot here is "노트"; the UK knot is a separate unit, "노트(UK)",
// reached by qualified words.
constexpr std::string_view VelDefaults[] = {"m/sec", "km/hr", "mile/hr", "ft/sec", "노트", "음속"};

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
// "ton" is the metric ton, which "t" and "tonne" also give; the long and short tons have names of
// their own, ton(UK) and ton(US). "mg" is Exact because "Mg" is a megagram, a billion times as
// much, and "mG" is the milligauss. In the same way "g" and "t" must not catch "G" for gauss and
// "T" for tesla.
constexpr std::string_view MassDefaults[] = {"kg", "gram", "mg", "ton", "파운드", "온스", "근", "돈"};

// Density, code 8.
constexpr UnitAlias DensityAliases[] = {
    {"g/cm3", "gram/cm³"}, {"g/cc", "gram/cm³"}, {"g/ml", "gram/cm³"}, {"kg/L", "gram/cm³"},
    {"g/m3", "gram/m³"},
    {"lb/in3", "lb/inch³"}, {"pcf", "lb/ft³"},
    {"oz/gal", "온스/gal"},
    {"lb/gal", "lb/gal(US)"}, {"ppg", "lb/gal(US)"},
    {"t/m3", "ton/m³"},
};
// "kg/m³" has no alias row, since "kg/m3" folds to the same text. "kg/L" may point at gram/cm³
// because the sizes agree: 1000 g in 1000 cm³ is 1 g/cm³. The pound is written "lb" in these names
// although the mass category calls it "파운드"; a name has to follow the spelling of its own
// category.
constexpr std::string_view DensityDefaults[] = {"kg/m³", "gram/cm³", "gram/m³", "lb/ft³",
                                                "lb/inch³", "lb/gal(US)"};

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
// The dot in "kg.f", "lb.f" and "g.f" is part of the name, and matching does not drop dots, so the
// usual "kgf", "lbf" and "gf" each need a row. "mN" is Exact because "MN" would be a meganewton, a
// billion times larger. Plain "lb" is left to the mass category.
constexpr std::string_view ForceDefaults[] = {"N", "kN", "kg.f", "lb.f", "g.f", "dyne"};

// Energy, code 10.
constexpr UnitAlias EnergyAliases[] = {
    {"british thermal unit", "BTU"}, {"british thermal units", "BTU"},
    {"calorie", "cal"}, {"calories", "cal"}, {"칼로리", "cal"},
    {"kilocalorie", "kcal"}, {"kilocalories", "kcal"}, {"킬로칼로리", "kcal"},
    {"dyn.cm", "dyne.cm"}, {"ergs", "erg"},
    {"electronvolt", "eV"}, {"electronvolts", "eV"}, {"electron volt", "eV"},
    {"electron volts", "eV"}, {"전자볼트", "eV"},
    {"MeV", "MeV", Exact},
    {"joule", "J"}, {"joules", "J"}, {"줄", "J"},
    {"kilojoule", "kJ"}, {"kilojoules", "kJ"}, {"킬로줄", "kJ"},
    {"MJ", "MJ", Exact}, {"megajoule", "MJ"}, {"megajoules", "MJ"}, {"메가줄", "MJ"},
    {"gigajoule", "GJ"}, {"gigajoules", "GJ"},
    {"gf.cm", "gram.f-cm"},
    {"Nm", "N-m", Exact}, {"N.m", "N-m"}, {"newton meter", "N-m"}, {"newton metre", "N-m"},
    {"Wh", "WH"}, {"watt hour", "WH"}, {"watt hours", "WH"}, {"watt-hour", "WH"},
    {"watt-hours", "WH"}, {"와트시", "WH"},
    {"Ws", "W-sec"}, {"W.s", "W-sec"}, {"watt second", "W-sec"}, {"watt seconds", "W-sec"},
    {"kW.h", "kWh"}, {"kilowatt hour", "kWh"}, {"kilowatt hours", "kWh"},
    {"kilowatt-hour", "kWh"}, {"kilowatt-hours", "kWh"}, {"킬로와트시", "kWh"},
    {"MWh", "MWh", Exact}, {"megawatt hour", "MWh"}, {"megawatt hours", "MWh"},
    {"gigawatt hour", "GWh"}, {"gigawatt hours", "GWh"},
    {"lbf.in", "lb.f-inch"}, {"in.lbf", "lb.f-inch"}, {"in-lbf", "lb.f-inch"},
    {"inch-pound", "lb.f-inch"}, {"inch-pounds", "lb.f-inch"},
    {"lbf.ft", "lb.f-ft"}, {"ft.lbf", "lb.f-ft"}, {"ft-lbf", "lb.f-ft"}, {"ft.lb", "lb.f-ft"},
    {"ft-lb", "lb.f-ft"}, {"ftlbf", "lb.f-ft"}, {"lbfft", "lb.f-ft"}, {"foot-pound", "lb.f-ft"}, {"foot-pounds", "lb.f-ft"},
    {"ozf.in", "온스.f-inch"},
    {"hph", "Hp-hr"}, {"hp.h", "Hp-hr"}, {"hp-h", "Hp-hr"}, {"horsepower hour", "Hp-hr"},
    {"horsepower hours", "Hp-hr"},
    {"kgf.m", "kg.f.m"}, {"PS.h", "PSh"},
    {"pdl.ft", "ft.pdl"},
    {"L.atm", "l.atm"}, {"liter atmosphere", "l.atm"}, {"litre atmosphere", "l.atm"},
};
// The newton metre is not among the defaults, though the block accepts it: "Nm" and "N.m" give
// "N-m" here and "N.m" under torque. Which one is meant depends on the category, and torque stands
// earlier in ReadingOrder. "MeV", "MJ" and "MWh" are Exact because a small "m" would mean milli in
// place of mega, a factor of a billion.
constexpr std::string_view EnergyDefaults[] = {"J", "kJ", "cal", "kcal", "WH", "kWh", "BTU", "eV"};

// Power, code 11.
constexpr UnitAlias PowerAliases[] = {
    {"BTU/h", "BTU/hr"}, {"btuh", "BTU/hr"}, {"BTU/s", "BTU/sec"},
    {"cal/s", "cal/sec"}, {"kcal/s", "kcal/sec"},
    {"hp", "Hp"}, {"horsepower", "Hp"},
    {"boiler horsepower", "Hp(Boiler)"},
    {"mW", "mW", Exact}, {"milliwatt", "mW"}, {"milliwatts", "mW"},
    {"W", "Watts"}, {"watt", "Watts"}, {"와트", "Watts"},
    {"kilowatt", "kW"}, {"kilowatts", "kW"}, {"킬로와트", "kW"},
    {"MW", "MW", Exact}, {"megawatt", "MW"}, {"megawatts", "MW"}, {"메가와트", "MW"},
    {"ft.lbf/min", "lb.f-ft/min"}, {"ft.lbf/s", "lb.f-ft/sec"},
    {"refrigeration ton", "냉동톤"},
    {"PS", "PS(프랑스HP)", Exact}, {"metric horsepower", "PS(프랑스HP)"}, {"CV", "PS(프랑스HP)"},
    {"마력", "PS(프랑스HP)"},
    {"erg/s", "erg/sec"}, {"kgf.m/s", "kg.f.m/s"},
    {"kcal/h", "kcal/hr"},
    {"USRT", "US rt(CTR)"},
};
// Two horsepowers are offered, and they are different units: "hp" gives "Hp", while "마력", "CV" and
// "metric horsepower" give "PS(프랑스HP)". The bracketed text is part of the name and must be kept
// whole. "MW" and "mW" are both Exact, as otherwise a typed "mw" would match two units that lie a
// factor of a billion apart.
constexpr std::string_view PowerDefaults[] = {"Watts", "kW", "MW", "Hp", "PS(프랑스HP)", "BTU/hr", "kcal/hr", "냉동톤"};

// Pressure, code 12.
constexpr UnitAlias PressureAliases[] = {
    {"atmosphere", "atm"}, {"atmospheres", "atm"}, {"기압", "atm"},
    {"bars", "bar"}, {"바", "bar"},
    {"mbar", "mbar", Exact}, {"millibar", "mbar"}, {"millibars", "mbar"}, {"밀리바", "mbar"},
    {"hPa", "mbar"}, {"hectopascal", "mbar"}, {"hectopascals", "mbar"}, {"헥토파스칼", "mbar"},
    {"ubar", "μbar"}, {"microbar", "μbar"},
    {"dyn/cm2", "dyne/cm²"}, {"barye", "dyne/cm²"},
    {"inHg", "inchHg"}, {"inH2O", "inchWTR"}, {"inWC", "inchWTR"}, {"inches of water", "inchWTR"},
    {"kgf/cm2", "kg/cm²"}, {"kgf/m2", "kg/m²"},
    {"kilopascal", "kPa"}, {"kilopascals", "kPa"}, {"킬로파스칼", "kPa"},
    {"megapascal", "MPa"}, {"megapascals", "MPa"}, {"메가파스칼", "MPa"}, {"N/mm2", "MPa"},
    {"Pa", "Pa(N/m²"}, {"pascal", "Pa(N/m²"}, {"pascals", "Pa(N/m²"}, {"파스칼", "Pa(N/m²"},
    {"N/m2", "Pa(N/m²"},
    {"psf", "lb/ft²"}, {"lbf/ft2", "lb/ft²"},
    {"lbf/in2", "psi"}, {"lb/in2", "psi"}, {"psig", "psi"}, {"psia", "psi"},
    {"tsf", "ton/ft²"}, {"tsi", "ton/inch²"},
    {"mmH2O", "mmWTR"}, {"mmAq", "mmWTR"}, {"mmWC", "mmWTR"},
    {"ftH2O", "ftWTR"},
};
// "kg/cm²" is a kilogram-force on an area, which is why "kgf/cm2" leads to it. Some aliases rest
// on equal sizes: 1 hPa is 100 Pa, which is 1 mbar, and 1 N/mm² is 1 N on 0.000001 m², which is 1
// MPa. "mbar" is Exact because "Mbar" is a megabar.
constexpr std::string_view PressureDefaults[] = {"Pa(N/m²", "kPa", "MPa", "bar", "atm", "psi", "mmHg", "kg/cm²"};

// Angle, code 13. "°" and "도" read as degrees here and as Celsius in
// temperature: the other unit of the phrase decides.
constexpr UnitAlias AngleAliases[] = {
    {"circle", "원"}, {"circles", "원"},
    {"°", "도"}, {"deg", "도"}, {"degs", "도"}, {"degree", "도"}, {"degrees", "도"},
    {"'", "분"}, {"arcmin", "분"}, {"arcminute", "분"}, {"arcminutes", "분"},
    {"\"", "초"}, {"arcsec", "초"}, {"arcsecond", "초"}, {"arcseconds", "초"},
    {"rad", "라디안"}, {"rads", "라디안"}, {"radian", "라디안"}, {"radians", "라디안"},
    {"grad", "grade"}, {"grads", "grade"}, {"grades", "grade"}, {"gon", "grade"},
    {"gradian", "grade"}, {"gradians", "grade"},
    {"octants", "octant"}, {"quadrants", "quadrant"}, {"sextants", "sextant"},
    {"turns", "turn"}, {"rev", "turn"}, {"revolution", "turn"}, {"revolutions", "turn"},
    {"회전", "turn"}, {"바퀴", "turn"},
};
// "분" and "초" here are the arc minute and arc second, spelled just like the minute and second of
// time, so these entries need category 13 beside them. The quote marks are shared too: "'" is feet
// and "\"" is inch in the length block. Length and time both come before angle in ReadingOrder, so
// the marks and the two words lean that way when nothing else decides.
constexpr std::string_view AngleDefaults[] = {"도", "라디안", "grade", "turn", "분", "초"};

// Illuminance, code 14.
constexpr UnitAlias LightAliases[] = {
    {"fc", "ft-candle"}, {"foot-candle", "ft-candle"}, {"foot-candles", "ft-candle"},
    {"footcandle", "ft-candle"}, {"footcandles", "ft-candle"}, {"foot candle", "ft-candle"},
    {"foot candles", "ft-candle"},
    {"lamberts", "lambert"},
    {"lx", "lux"}, {"룩스", "lux"}, {"럭스", "lux"},
    {"meter-candle", "m-candle"}, {"metre-candle", "m-candle"},
    {"ph", "phot"}, {"stilb", "sb"},
};
// "flame" has no alias row and is found by its own name. "m-candle" is left out of the defaults
// although it is as large as the lux; the list keeps it as a unit of its own, so its aliases point
// there and not at "lux". The phot is 10000 lux.
constexpr std::string_view LightDefaults[] = {"lux", "ft-candle", "phot", "lambert", "sb", "flame"};

// Temperature, code 15.
constexpr UnitAlias TempAliases[] = {
    {"C", "섭씨[C]"}, {"°C", "섭씨[C]"}, {"degC", "섭씨[C]"}, {"deg C", "섭씨[C]"},
    {"degree C", "섭씨[C]"}, {"degrees C", "섭씨[C]"}, {"celsius", "섭씨[C]"},
    {"degree celsius", "섭씨[C]"}, {"degrees celsius", "섭씨[C]"}, {"centigrade", "섭씨[C]"},
    {"섭씨", "섭씨[C]"}, {"섭씨온도", "섭씨[C]"}, {"도씨", "섭씨[C]"}, {"°", "섭씨[C]"},
    {"도", "섭씨[C]"},
    {"F", "화씨[F]"}, {"°F", "화씨[F]"}, {"degF", "화씨[F]"}, {"deg F", "화씨[F]"},
    {"degree F", "화씨[F]"}, {"degrees F", "화씨[F]"}, {"fahrenheit", "화씨[F]"},
    {"degree fahrenheit", "화씨[F]"}, {"degrees fahrenheit", "화씨[F]"}, {"화씨", "화씨[F]"},
    {"화씨온도", "화씨[F]"},
    {"K", "절대[K]", Exact}, {"°K", "절대[K]"}, {"kelvin", "절대[K]"}, {"kelvins", "절대[K]"},
    {"켈빈", "절대[K]"}, {"절대온도", "절대[K]"},
    {"R", "랭킨[R]", Exact}, {"°R", "랭킨[R]"}, {"degR", "랭킨[R]"}, {"rankine", "랭킨[R]"},
    {"랭킨", "랭킨[R]"},
};
// These four names are all the targets the rows above use, so a new scale needs an entry in both
// places. "C" and "F" match in either case, but "K" and "R" are Exact, so a small "k" or "r" does
// not read as a temperature. The bracketed letter is part of the name, which is why the bare word
// "섭씨" has a row.
constexpr std::string_view TempDefaults[] = {"섭씨[C]", "화씨[F]", "절대[K]", "랭킨[R]"};

// Heat flux, code 16.
constexpr UnitAlias TempVelAliases[] = {
    {"kcal/m2.h", "kcal/m²h"}, {"kcal/m2/h", "kcal/m²h"},
    {"cal/cm2.s", "cal/cm²s"}, {"cal/cm2/s", "cal/cm²s"},
    {"Btu/in2.s", "Btu/in²s"}, {"Btu/in2.h", "Btu/in²h"},
    {"Btu/ft2.s", "Btu/ft²s"}, {"Btu/ft2.h", "Btu/ft²h"}, {"Btu/ft2/h", "Btu/ft²h"},
    {"Btu/h.ft2", "Btu/ft²h"}, {"Btu/hr.ft2", "Btu/ft²h"}, {"Btu/hr/ft2", "Btu/ft²h"},
};
// The three watt units need no rows, since "W/m2" folds to the same text as "W/m²". The kcal and
// Btu names put nothing between area and hour, while people type a dot or a second slash:
// "kcal/m²·h" folds to "kcal/m2.h", which matches a row and gives "kcal/m²h". Dots are not dropped
// in matching, so each such form needs its row.
constexpr std::string_view TempVelDefaults[] = {"W/m²", "kW/m²", "W/cm²", "kcal/m²h", "Btu/ft²h"};

// Thermal conductivity, code 17. A kelvin and a degree Celsius are the same
// step, so "W/m·K" is "W/m℃".
constexpr UnitAlias TempXferAliases[] = {
    {"W/mK", "W/m℃"}, {"W/m.K", "W/m℃"}, {"W/(m.K)", "W/m℃"}, {"W/m/K", "W/m℃"},
    {"W/m.°C", "W/m℃"}, {"W/(m.°C)", "W/m℃"},
    {"kW/mK", "kW/m℃"}, {"kW/m.K", "kW/m℃"},
    {"W/cmK", "W/cm℃"}, {"W/cm.K", "W/cm℃"},
    {"kcal/m.h.°C", "kcal/mh℃"}, {"kcal/mhK", "kcal/mh℃"},
    {"Btu/ft.h.°F", "Btu/ft.h℉"}, {"Btu/(h.ft.°F)", "Btu/ft.h℉"}, {"Btu/hr.ft.°F", "Btu/ft.h℉"},
};
// Each unit named by the rows above appears here. An example of the path: "W/m·K" folds to
// "W/m.K", the row for that text gives "W/m℃", and the value needs no change. The 273.15 between
// the two scales plays no part, because a conductivity is counted per degree of difference.
constexpr std::string_view TempXferDefaults[] = {"W/m℃", "kW/m℃", "W/cm℃", "kcal/mh℃", "Btu/ft.h℉"};

// Heat generation rate, code 18.
constexpr UnitAlias TempGenAliases[] = {
    {"kcal/m3.h", "kcal/m³h"}, {"kcal/m3/h", "kcal/m³h"},
    {"Btu/ft3.h", "Btu/ft³h"}, {"Btu/hr.ft3", "Btu/ft³h"}, {"Btu/in3.h", "Btu/in³h"},
};
// Power per volume, so the exponent is 3 where the heat flux names have 2; a row placed in the
// wrong block would join two different quantities. "W/m³" needs no alias, as "W/m3" folds to it.
// "Btu/hr.ft3" has its own row because the names are compared as text, and swapping the factors
// makes another text.
constexpr std::string_view TempGenDefaults[] = {"W/m³", "kcal/m³h", "Btu/ft³h", "Btu/in³h"};

// Heat transfer coefficient, code 19.
constexpr UnitAlias TempGivAliases[] = {
    {"W/m2K", "W/m²℃"}, {"W/m2.K", "W/m²℃"}, {"W/(m2.K)", "W/m²℃"}, {"W/m2/K", "W/m²℃"},
    {"W/m2.°C", "W/m²℃"},
    {"kW/m2K", "kW/m²℃"}, {"kW/m2.K", "kW/m²℃"},
    {"W/cm2K", "W/cm²℃"},
    {"kcal/m2.h.°C", "kcal/m²h℃"}, {"kcal/m2h°C", "kcal/m²h℃"},
    {"Btu/ft2h°F", "Btu/ft²h℃"}, {"Btu/ft2.h.°F", "Btu/ft²h℃"}, {"Btu/(h.ft2.°F)", "Btu/ft²h℃"},
    {"Btu/hr.ft2.°F", "Btu/ft²h℃"},
};
// The square alone separates these names from thermal conductivity: "W/m2K" belongs here and
// "W/mK" to code 17. The row "W/m2.°C" catches a common form, since "W/m²·℃" folds to exactly that
// text and then gives "W/m²℃". Written without the dot, the same unit matches by its own name.
constexpr std::string_view TempGivDefaults[] = {"W/m²℃", "kW/m²℃", "W/cm²℃", "kcal/m²h℃", "Btu/ft²h℃"};

// Angular velocity, code 20. The table's hertz is one revolution a second.
constexpr UnitAlias AngleSpeedAliases[] = {
    {"rad/sec", "rad/s"}, {"radians per second", "rad/s"},
    {"hertz", "Hz"}, {"헤르츠", "Hz"}, {"rps", "Hz"}, {"rev/s", "Hz"}, {"r/s", "Hz"},
    {"kilohertz", "kHz"},
    {"megahertz", "MHz"},
    {"r/min", "rpm"}, {"rev/min", "rpm"}, {"revolutions per minute", "rpm"},
    {"rph", "rev/h"}, {"r/h", "rev/h"},
    {"°/s", "deg/s"}, {"deg/sec", "deg/s"},
};
// With the hertz taken as a full turn each second, 1 Hz is 60 rpm, 360 deg/s or about 6.283 rad/s.
// That is why "rps" and "rev/s" can be aliases of "Hz" with no factor. "r" in "r/min" and "r/h" is
// a revolution and not a radian, which is always written "rad" in this block.
constexpr std::string_view AngleSpeedDefaults[] = {"rpm", "rad/s", "Hz", "deg/s", "rad/min", "rev/h"};

// Viscosity, code 21.
constexpr UnitAlias ViscosityAliases[] = {
    {"Pa s", "Pa.s"}, {"pascal second", "Pa.s"},
    {"N.s/m2", "N.s/m²"},
    {"kg/(m.s)", "kg/m.s"},
    {"P", "P(Poise)"}, {"poise", "P(Poise)"}, {"푸아즈", "P(Poise)"},
    {"cP", "CentiPoise"}, {"cps", "CentiPoise"}, {"centipoises", "CentiPoise"},
    {"mPa.s", "CentiPoise", Exact}, {"mPa s", "CentiPoise", Exact},
    {"uP", "μP"}, {"micropoise", "μP"},
    {"kgf.s/m2", "kgf.s/m²"}, {"kgf.h/m2", "kgf.h/m²"},
    {"pdl.s/ft2", "pdl.s/ft²"}, {"lbf.s/ft2", "lbf.s/ft²"}, {"lbf.h/ft2", "lbf.h/ft²"},
};
// "mPa.s" may name the centipoise because 0.001 Pa.s is 0.01 poise; it is Exact since "MPa.s"
// would be a billion times larger. The row "Pa s" is needed beside the name "Pa.s": blanks are
// ignored, so it is compared as "Pas", which lacks the dot.
constexpr std::string_view ViscosityDefaults[] = {"Pa.s", "P(Poise)", "CentiPoise", "kgf.s/m²", "lbf.s/ft²"};

// Shared by kinematic viscosity (22) and diffusivity (31): both list these
// units under these names.
constexpr UnitAlias AreaPerTimeAliases[] = {
    {"m2/sec", "m²/s"}, {"square meters per second", "m²/s"},
    {"in2/s", "inch²/s"}, {"sq in/s", "inch²/s"},
    {"sq ft/s", "ft²/s"}, {"ft2/sec", "ft²/s"},
    {"sq ft/h", "ft²/h"}, {"ft2/hr", "ft²/h"},
};

// Kinematic viscosity, code 22.
constexpr UnitAlias KinViscoAliases[] = {
    {"St", "Stokes"}, {"stoke", "Stokes"},
    {"m2/hr", "m²/h"},
    {"in2/h", "inch²/h"},
};
// "m²/s", "ft²/s" and "inch²/s" get their aliases from the shared array, "Stokes" and "m²/h" from
// this category's own. Put a row in the shared array only if both lists have its unit under that
// very name; otherwise the other category would be given a name it cannot find. The stokes is 1
// cm²/s, so 10000 of them make 1 m²/s.
constexpr std::string_view KinViscoDefaults[] = {"m²/s", "Stokes", "m²/h", "ft²/s", "inch²/s"};

// Torque, code 23.
constexpr UnitAlias TorqueAliases[] = {
    {"Nm", "N.m", Exact}, {"N-m", "N.m"}, {"newton meter", "N.m"}, {"newton metre", "N.m"},
    {"newton meters", "N.m"}, {"newton metres", "N.m"}, {"뉴턴미터", "N.m"},
    {"dyn.cm", "dyne.cm"},
    {"kgfm", "kgf.m"}, {"kg.m", "kgf.m"}, {"kgm", "kgf.m"}, {"kg.f.m", "kgf.m"},
    {"kgfcm", "kgf.cm"}, {"kg.cm", "kgf.cm"}, {"kgcm", "kgf.cm"},
    {"ft.pdl", "pdl.ft"},
    {"lbft", "lbf.ft"}, {"lbfft", "lbf.ft"}, {"lb.ft", "lbf.ft"}, {"lb-ft", "lbf.ft"}, {"lbf-ft", "lbf.ft"},
    {"ft.lbf", "lbf.ft"}, {"ft-lbf", "lbf.ft"}, {"ftlbf", "lbf.ft"}, {"ft.lb", "lbf.ft"},
    {"ft-lb", "lbf.ft"}, {"ftlb", "lbf.ft"}, {"pound-foot", "lbf.ft"}, {"pound-feet", "lbf.ft"},
    {"foot-pound", "lbf.ft"}, {"foot-pounds", "lbf.ft"},
    {"lbf.in", "lbf.inch"}, {"lb.in", "lbf.inch"}, {"lb-in", "lbf.inch"}, {"in.lb", "lbf.inch"},
    {"in-lb", "lbf.inch"}, {"inlb", "lbf.inch"}, {"in.lbf", "lbf.inch"}, {"in-lbf", "lbf.inch"},
    {"inch-pound", "lbf.inch"}, {"inch-pounds", "lbf.inch"},
    {"oz.in", "ozf.in"}, {"oz-in", "ozf.in"}, {"in.oz", "ozf.in"},
};
// Torque and energy accept many of the same words but name the result differently: "ft-lb" gives
// "lbf.ft" here and "lb.f-ft" under energy, and "kg.f.m" is an alias here but a list name there.
// Rows therefore cannot be copied between the two blocks without changing the target. "Nm" is
// Exact, since "nm" is the nanometer.
constexpr std::string_view TorqueDefaults[] = {"N.m", "kgf.m", "kgf.cm", "lbf.ft", "lbf.inch", "ozf.in", "dyne.cm"};

// Specific weight, code 24.
constexpr UnitAlias SWeightAliases[] = {
    {"dyn/cm3", "dyne/cm³"},
};
// A weight per volume, so the names carry a force: "kgf/m³" here is not the "kg/m³" of density.
// Most names need no alias because only the superscript differs from what is typed, as in "N/m3".
// "dyn/cm3" has a row because the list writes "dyne" in full.
constexpr std::string_view SWeightDefaults[] = {"N/m³", "kN/m³", "dyne/cm³", "kgf/m³", "lbf/ft³"};

// Surface tension, code 25. A millinewton a metre is a dyne a centimetre.
constexpr UnitAlias STensionAliases[] = {
    {"lbf/ft", "lbf/f"},
    {"dyn/cm", "dyne/cm"}, {"mN/m", "dyne/cm", Exact},
};
// The last "f" in "lbf/f" is a foot, as its alias "lbf/ft" shows. The row for "mN/m" holds because
// 1 mN is 100 dynes and 1 m is 100 cm, so the hundreds cancel. It is Exact to keep out "MN/m",
// which is a billion times larger.
constexpr std::string_view STensionDefaults[] = {"N/m", "dyne/cm", "lbf/f"};

// Specific volume, code 26. A cubic centimetre a gram is a litre a kilogram.
constexpr UnitAlias SVolumeAliases[] = {
    {"L/kg", "liter/kg"}, {"cm3/g", "liter/kg"},
    {"in3/lb", "in³/lb"},
};
// The inch is "in³/lb" here though the volume category writes "inch³", so a name must be taken
// from this category and not built from another. "gal/lb" and "UK gal/lb" are different units and
// both need to stay. The quantity is the inverse of density, so no density name can serve as an
// alias.
constexpr std::string_view SVolumeDefaults[] = {"m³/kg", "liter/kg", "ft³/lb", "in³/lb", "gal/lb", "UK gal/lb"};

// Shared by specific heat (27) and entropy (30): both list these units
// under these names. A kelvin step is a degree Celsius step.
constexpr UnitAlias PerKilogramDegreeAliases[] = {
    {"J/kgK", "J/kg℃"}, {"J/kg.K", "J/kg℃"}, {"J/(kg.K)", "J/kg℃"}, {"J/kg/K", "J/kg℃"},
    {"J/kg.°C", "J/kg℃"},
    {"kJ/kgK", "kJ/kg℃"}, {"kJ/kg.K", "kJ/kg℃"}, {"kJ/(kg.K)", "kJ/kg℃"}, {"kJ/kg/K", "kJ/kg℃"},
    {"kJ/kg.°C", "kJ/kg℃"},
    {"cal/g.°C", "cal/g℃"}, {"cal/gK", "cal/g℃"}, {"cal/kg.°C", "cal/kg℃"},
    {"kcal/kg.°C", "kcal/kg℃"}, {"kcal/kgK", "kcal/kg℃"},
    {"Btu/lb.°F", "Btu/lb℉"}, {"Btu/(lb.°F)", "Btu/lb℉"},
};

// Specific heat, code 27.
constexpr UnitAlias SHeatAliases[] = {
    {"Wh/kg.°C", "Wh/kg℃"}, {"kWh/kg.°C", "kWh/kg℃"},
};
// All but "kWh/kg℃" also appear among the entropy defaults, which is why their aliases sit in the
// shared array and the watt-hour rows in this category's own. For example "J/kg·K" folds to
// "J/kg.K" and the shared row gives "J/kg℃". "cal/g℃" and "kcal/kg℃" are equally large but remain
// two names.
constexpr std::string_view SHeatDefaults[] = {"J/kg℃", "kJ/kg℃", "cal/g℃", "kcal/kg℃", "Btu/lb℉", "kWh/kg℃"};

// Mass flow rate, code 28. The table's "/m" is per minute.
constexpr UnitAlias MFlowAliases[] = {
    {"kg/sec", "kg/s"}, {"kg/min", "kg/m"}, {"kg/hr", "kg/h"},
    {"g/sec", "g/s"},
    {"t/min", "t/m"}, {"t/hr", "t/h"}, {"tph", "t/h"},
    {"lb/sec", "lb/s"}, {"lb/min", "lb/m"}, {"lb/hr", "lb/h"},
};
// "kg/m" is a kilogram a minute and not a kilogram a metre: 60 kg/m here is 1 kg/s. The aliases
// "kg/min", "t/min" and "lb/min" exist to reach these short names. The metric ton is "t" in this
// category, while the mass category calls it "ton".
constexpr std::string_view MFlowDefaults[] = {"kg/s", "kg/m", "kg/h", "g/s", "t/h", "lb/s", "lb/h"};

// Enthalpy, code 29. A joule a gram is a kilojoule a kilogram.
constexpr UnitAlias EnthalphyAliases[] = {
    {"J/g", "kJ/kg"},
};
// Energy per mass with no degree in it, which sets these names apart from specific heat and
// entropy: "kJ/kg" belongs here and "kJ/kg℃" there. "J/g" is the one alias; the defaults are
// otherwise matched by their own names. "cal/g" and "kcal/kg" are the same size, as both parts
// grow by 1000.
constexpr std::string_view EnthalphyDefaults[] = {"kJ/kg", "J/kg", "kcal/kg", "cal/g", "Btu/lb"};

// Entropy, code 30: the shared aliases only.
constexpr std::string_view EntrophyDefaults[] = {"J/kg℃", "kJ/kg℃", "cal/g℃", "kcal/kg℃", "Btu/lb℉"};

// Diffusivity, code 31.
constexpr UnitAlias DiffusAliases[] = {
    {"cm2/sec", "cm²/s"},
};
// Four of these units take their aliases from the array shared with kinematic viscosity; "cm²/s"
// has its row in this category's own array. Kinematic viscosity uses the name "Stokes" for that
// same size. Code 31 is last in ReadingOrder, so a word that both categories know, such as
// "m2/sec", leans to viscosity when nothing else decides.
constexpr std::string_view DiffusDefaults[] = {"m²/s", "cm²/s", "ft²/s", "inch²/s", "ft²/h"};

// Heat capacity, code 32. The table's "kJ/kg℃" row is a kilojoule a degree.
constexpr UnitAlias HeatCapAliases[] = {
    {"J/K", "J/℃"}, {"kJ/K", "kJ/kg℃"}, {"kJ/°C", "kJ/kg℃"}, {"cal/K", "cal/℃"},
    {"kcal/K", "kcal/℃"},
};
// "kJ/kg℃" is also a name in specific heat and entropy, where it really is per kilogram, so it
// must be read together with code 32. "kJ/K" and "kJ/°C" have rows because the list name does not
// resemble them. "J/°C" needs none: "℃" is read as "°C", so it matches "J/℃" directly.
constexpr std::string_view HeatCapDefaults[] = {"J/℃", "kJ/kg℃", "cal/℃", "kcal/℃", "Btu/℉"};

// Magnetic flux, code 33.
constexpr UnitAlias MagFluxAliases[] = {
    {"Mx", "Maxwell"}, {"maxwells", "Maxwell"}, {"맥스웰", "Maxwell"},
    {"Wb", "Wb(weber)"}, {"weber", "Wb(weber)"}, {"webers", "Wb(weber)"}, {"웨버", "Wb(weber)"},
};
// The two units the block knows; 1 weber is 100000000 maxwells. "(weber)" is part of the list
// name, so the plain symbol "Wb" does not match by itself and has a row.
constexpr std::string_view MagFluxDefaults[] = {"Wb(weber)", "Maxwell"};

// Capacitance, code 34. "F" is also Fahrenheit: the other unit decides.
constexpr UnitAlias CapacitanceAliases[] = {
    {"F", "F(farad)"}, {"farad", "F(farad)"}, {"farads", "F(farad)"}, {"패럿", "F(farad)"},
    {"uF", "μF"}, {"microfarad", "μF"}, {"microfarads", "μF"},
    {"picofarad", "pF"}, {"picofarads", "pF"},
    {"statfarad", "stF"}, {"abfarad", "abF"},
};
// A bare "F" falls to Fahrenheit when nothing else decides, as temperature is first in
// ReadingOrder and this category far behind. Beside a unit such as "pF" it means the farad. "uF"
// needs a row because matching folds the micro sign into "μ" but leaves the letter "u" as it is.
constexpr std::string_view CapacitanceDefaults[] = {"F(farad)", "μF", "pF", "stF", "abF"};

// Electric charge, code 35. "C" is also Celsius: the other unit decides.
constexpr UnitAlias ChargeAliases[] = {
    {"C", "C(Coulomb)"}, {"coulomb", "C(Coulomb)"}, {"coulombs", "C(Coulomb)"},
    {"쿨롱", "C(Coulomb)"},
    {"abcoulomb", "abC"}, {"statcoulomb", "stC"},
    {"A.h", "Ah"}, {"amp hour", "Ah"}, {"amp hours", "Ah"}, {"ampere hour", "Ah"},
    {"ampere hours", "Ah"},
    {"faradays", "Faraday"},
};
// "Faraday" is a charge, about 96485 coulombs, and must not be confused with the farad of the
// capacitance block. An ampere hour is 3600 coulombs. The row "A.h" also catches "A·h", since the
// raised dot is read as a full stop.
constexpr std::string_view ChargeDefaults[] = {"C(Coulomb)", "Ah", "Faraday", "abC", "stC"};

// Electric current, code 36.
constexpr UnitAlias AmpereAliases[] = {
    {"A", "Amp", Exact}, {"amps", "Amp"}, {"ampere", "Amp"}, {"amperes", "Amp"}, {"암페어", "Amp"},
    {"mA", "mA", Exact}, {"milliamp", "mA"}, {"milliamps", "mA"}, {"milliampere", "mA"},
    {"milliamperes", "mA"},
    {"uA", "μA"}, {"microamp", "μA"}, {"microamps", "μA"}, {"microampere", "μA"},
    {"statampere", "stA"}, {"abampere", "abA"},
};
// "Amp" is the list name, so the symbol "A" needs its row, and a small "a" is not accepted for it.
// "mA" is Exact because "MA" would be a megaampere, a billion times larger. The abampere, "abA",
// is 10 amperes.
constexpr std::string_view AmpereDefaults[] = {"Amp", "mA", "μA", "stA", "abA"};

// Voltage, code 37.
constexpr UnitAlias VoltAliases[] = {
    {"V", "Volt"}, {"volts", "Volt"}, {"볼트", "Volt"},
    {"abvolt", "abV"}, {"statvolt", "stV"},
};
// These are all the units the rows above lead to. The prefixes "ab" and "st" mark the two older
// CGS systems: an abvolt is 0.00000001 volt and a statvolt is about 299.8 volts, so the two must
// not be swapped. The same prefixes are used in the blocks for current, charge, capacitance and
// inductance.
constexpr std::string_view VoltDefaults[] = {"Volt", "abV", "stV"};

// Inductance, code 38.
constexpr UnitAlias InductAliases[] = {
    {"abhenry", "abH"},
    {"H", "H(Henry)", Exact}, {"henry", "H(Henry)"}, {"henries", "H(Henry)"},
    {"henrys", "H(Henry)"}, {"헨리", "H(Henry)"},
    {"uH", "μH"}, {"microhenry", "μH"},
    {"mH", "mH", Exact}, {"millihenry", "mH"},
    {"stathenry", "stH"},
};
// "H" is Exact because a small "h" is the hour, whose own row is Exact as well; with both marks in
// place neither letter can be taken for the other. "mH" is Exact to keep out the megahenry "MH".
// An abhenry is 0.000000001 henry.
constexpr std::string_view InductDefaults[] = {"H(Henry)", "mH", "μH", "abH", "stH"};

// Magnetic field, code 39.
constexpr UnitAlias MagFldAliases[] = {
    {"G", "Gauss", Exact}, {"가우스", "Gauss"},
    {"T", "Tesla(T)", Exact}, {"tesla", "Tesla(T)"}, {"teslas", "Tesla(T)"}, {"테슬라", "Tesla(T)"},
    {"mG", "MilliGauss", Exact}, {"milligauss", "MilliGauss"},
};
// A tesla is 10000 gauss, so 1 gauss is 1000 milligauss or 0.0001 tesla. The symbols "G", "T" and
// "mG" are Exact since "g", "t" and "mg" are units of mass; without the marks a typed "5 g" would
// also match the gauss. The spelled words carry no such risk and match in any case.
constexpr std::string_view MagFldDefaults[] = {"Tesla(T)", "Gauss", "MilliGauss"};

}  // namespace

// Each row gives the category code, its own aliases, aliases shared with another category, and the
// defaults; {} means there are none. Rows stand in code order, so code n is at index n - 1:
// torque, 23, is at index 22. Code 30 has shared aliases only, and codes 22 and 31 use one shared
// array, so an edit there changes both. The size is written by hand: too many rows will not
// compile, but a missing one leaves a blank entry at the end. A new category also needs its code
// in ReadingOrder, which now holds each of 1 to 39 once.
const CategoryWords UnitAliasBlocks[39] = {
    {1, LengthAliases, {}, LengthDefaults},
    {2, AreaAliases, {}, AreaDefaults},
    {3, VolumeAliases, {}, VolumeDefaults},
    {4, FlowAliases, {}, FlowDefaults},
    {5, TimeAliases, {}, TimeDefaults},
    {6, VelAliases, {}, VelDefaults},
    {7, MassAliases, {}, MassDefaults},
    {8, DensityAliases, {}, DensityDefaults},
    {9, ForceAliases, {}, ForceDefaults},
    {10, EnergyAliases, {}, EnergyDefaults},
    {11, PowerAliases, {}, PowerDefaults},
    {12, PressureAliases, {}, PressureDefaults},
    {13, AngleAliases, {}, AngleDefaults},
    {14, LightAliases, {}, LightDefaults},
    {15, TempAliases, {}, TempDefaults},
    {16, TempVelAliases, {}, TempVelDefaults},
    {17, TempXferAliases, {}, TempXferDefaults},
    {18, TempGenAliases, {}, TempGenDefaults},
    {19, TempGivAliases, {}, TempGivDefaults},
    {20, AngleSpeedAliases, {}, AngleSpeedDefaults},
    {21, ViscosityAliases, {}, ViscosityDefaults},
    {22, KinViscoAliases, AreaPerTimeAliases, KinViscoDefaults},
    {23, TorqueAliases, {}, TorqueDefaults},
    {24, SWeightAliases, {}, SWeightDefaults},
    {25, STensionAliases, {}, STensionDefaults},
    {26, SVolumeAliases, {}, SVolumeDefaults},
    {27, SHeatAliases, PerKilogramDegreeAliases, SHeatDefaults},
    {28, MFlowAliases, {}, MFlowDefaults},
    {29, EnthalphyAliases, {}, EnthalphyDefaults},
    {30, {}, PerKilogramDegreeAliases, EntrophyDefaults},
    {31, DiffusAliases, AreaPerTimeAliases, DiffusDefaults},
    {32, HeatCapAliases, {}, HeatCapDefaults},
    {33, MagFluxAliases, {}, MagFluxDefaults},
    {34, CapacitanceAliases, {}, CapacitanceDefaults},
    {35, ChargeAliases, {}, ChargeDefaults},
    {36, AmpereAliases, {}, AmpereDefaults},
    {37, VoltAliases, {}, VoltDefaults},
    {38, InductAliases, {}, InductDefaults},
    {39, MagFldAliases, {}, MagFldDefaults},
};

// Temperature first (its "C" and "F" are far more common than the coulomb
// and the farad), force before mass (a dyne is a force; the mass table's
// "dyne" is a weight in dynes), torque before energy (N·m and lbf·ft are
// mostly torque), time before angle (분 and 초), then by how often each
// quantity is converted.
const int ReadingOrder[39] = {
    15, 9, 7, 1, 3, 2, 5, 6, 12, 23, 10, 11, 13, 20, 4, 8, 14,
    36, 37, 35, 34, 38, 39, 33, 21, 22, 28, 27, 29, 30, 32, 16, 17, 18, 19, 24, 25, 26, 31,
};

}  // namespace mevrano
