// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Energy, power and pressure.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Energy, code 10, BtnEnergy "에너지".
// The base unit is "J" (index 9): every factor is the count of that unit in one joule. For this
// category alone the title label shows the caption followed by " 변환".
const UnitRow EnergyUnits[28] = {
    {"amu", "6.70241E9"},  // 0 energy equivalent of one atomic mass unit
    {"BTU", "0.00094781712"},  // 1 British thermal unit (International Table)
    {"cal", "0.238845897"},  // 2 calorie (International Table)
    {"kcal", "0.000238845897"},  // 3 kilocalorie (International Table)
    {"dyne.cm", "1E7"},  // 4 dyne-centimetre
    {"erg", "1E7"},  // 5 erg
    {"eV", "6.24145701E18"},  // 6 electronvolt
    {"keV", "6.24145701E15"},  // 7 kiloelectronvolt
    {"MeV", "6.24145701E12"},  // 8 megaelectronvolt
    {"J", "1"},  // 9 joule (base unit)
    {"kJ", "0.001"},  // 10 kilojoule
    {"MJ", "1E-6"},  // 11 megajoule
    {"GJ", "1E-9"},  // 12 gigajoule
    {"gram.f-cm", "10197.1621"},  // 13 gram-force centimetre
    {"N-m", "1"},  // 14 newton metre
    {"WH", "0.000277777778"},  // 15 watt-hour
    {"W-sec", "1"},  // 16 watt-second
    {"kWh", "2.777777778E-7"},  // 17 kilowatt-hour
    {"MWh", "2.77777778E-10"},  // 18 megawatt-hour
    {"GWh", "2.77777778E-13"},  // 19 gigawatt-hour
    {"lb.f-inch", "8.85074579"},  // 20 pound-force inch
    {"lb.f-ft", "0.737562149"},  // 21 pound-force foot
    {"온스.f-inch", "141.611933"},  // 22 ounce-force inch
    {"Hp-hr", "3.72506136E-7"},  // 23 horsepower-hour
    {"kg.f.m", "0.101972"},  // 24 kilogram-force metre
    {"PSh", "3.77673E-7"},  // 25 metric horsepower-hour
    {"ft.pdl", "23.7304"},  // 26 foot-poundal
    {"l.atm", "0.00986895"},  // 27 litre-atmosphere
};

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
constexpr std::string_view EnergyDefaults[] = {"J", "kJ", "cal", "kcal", "WH", "kWh", "BTU", "eV"};
extern const CategoryWords EnergyWords = {10, EnergyAliases, {}, EnergyDefaults};

// Power, code 11, BtnPower "동력".
// The base unit is "Watts" (index 8): every factor is the count of that unit in one watt. The
// three refrigeration-ton rows are three different units with three different factors.
const UnitRow PowerUnits[23] = {
    {"BTU/hr", "3.412141632"},  // 0 BTU per hour
    {"BTU/min", "0.056869027"},  // 1 BTU per minute
    {"BTU/sec", "0.000947817"},  // 2 BTU per second
    {"cal/sec", "0.238846"},  // 3 calories per second
    {"kcal/sec", "0.000238846"},  // 4 kilocalories per second
    {"Hp", "0.00134102209"},  // 5 horsepower (mechanical)
    {"Hp(Boiler)", "0.000102009589"},  // 6 boiler horsepower (9.803 kW)
    {"mW", "1000"},  // 7 milliwatt
    {"Watts", "1"},  // 8 watt (base unit)
    {"kW", "0.001"},  // 9 kilowatt
    {"MW", "1E-6"},  // 10 megawatt
    {"lb.f-ft/min", "44.253729"},  // 11 pound-force feet per minute
    {"lb.f-ft/sec", "0.737562149"},  // 12 pound-force feet per second
    {"냉동톤", "0.000284598252"},  // 13 refrigeration ton (about 3.51 kW)
    {"PS(프랑스HP)", "0.0013596"},  // 14 metric horsepower
    {"erg/sec", "1E7"},  // 15 ergs per second
    {"kg.f.m/s", "0.101972"},  // 16 kilogram-force metres per second
    {"kcal/hr", "0.859845"},  // 17 kilocalories per hour
    {"kcal/min", "0.0143307"},  // 18 kilocalories per minute
    {"pdl.ft/s", "23.7304"},  // 19 foot-poundals per second
    {"prony", "0.0101972"},  // 20 prony
    {"rt(ref. ton)", "0.0002549265"},  // 21 refrigeration ton (about 3.92 kW)
    {"US rt(CTR)", "0.000284345"},  // 22 US refrigeration ton (about 3.52 kW)
};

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
constexpr std::string_view PowerDefaults[] = {"Watts", "kW", "MW", "Hp", "PS(프랑스HP)", "BTU/hr", "kcal/hr", "냉동톤"};
extern const CategoryWords PowerWords = {11, PowerAliases, {}, PowerDefaults};

// Pressure, code 12, BtnPressure "압력".
// The base unit is "MPa" (index 12): every factor is the count of that unit in one million newtons
// per square metre. The rows whose names begin with "kg" or "lb" give kilogram-force or pound-
// force per area, and those that begin with "ton" short ton-force per area.
const UnitRow PressureUnits[23] = {
    {"atm", "9.86923267"},  // 0 standard atmosphere
    {"bar", "10"},  // 1 bar
    {"mbar", "10000"},  // 2 millibar
    {"μbar", "1E7"},  // 3 microbar
    {"dyne/cm²", "1E7"},  // 4 dyne per square centimetre
    {"mmHg", "7500.61683"},  // 5 millimetre of mercury (taken equal to the torr)
    {"cmHg", "750.061683"},  // 6 centimetre of mercury
    {"inchHg", "295.299875"},  // 7 inch of mercury
    {"inchWTR", "4014.63"},  // 8 inch of water
    {"kg/cm²", "10.1971621"},  // 9 kilogram-force per square centimetre
    {"kg/m²", "101971.621"},  // 10 kilogram-force per square metre
    {"kPa", "1000"},  // 11 kilonewton per square metre
    {"MPa", "1"},  // 12 meganewton per square metre (base unit)
    {"Pa(N/m²", "1000000"},  // 13 newton per square metre
    {"lb/ft²", "20885.4342"},  // 14 pound-force per square foot
    {"psi", "145.037738"},  // 15 pound-force per square inch
    {"ton/ft²", "10.4427171"},  // 16 short ton-force per square foot
    {"ton/inch²", "0.0725188689"},  // 17 short ton-force per square inch
    {"torr", "7500.61683"},  // 18 torr
    {"N/cm²", "100"},  // 19 newton per square centimetre
    {"mmWTR", "101971.621"},  // 20 millimetre of water
    {"ftWTR", "334.553"},  // 21 foot of water
    {"pdl/ft²", "671969"},  // 22 poundal per square foot
};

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
constexpr std::string_view PressureDefaults[] = {"Pa(N/m²", "kPa", "MPa", "bar", "atm", "psi", "mmHg", "kg/cm²"};
extern const CategoryWords PressureWords = {12, PressureAliases, {}, PressureDefaults};

}  // namespace mevrano
