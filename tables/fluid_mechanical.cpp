// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fluid and mechanical quantities.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Viscosity, code 21, BtnViscosity "점성계수".
// The base unit is "Pa.s" (index 0); "N.s/m²" and "kg/m.s" (indices 1 and 2) also have the factor
// 1. Every factor is the count of that row's unit in one newton second per square metre.
const UnitRow ViscosityUnits[12] = {
    {"Pa.s", "1"},  // 0 SI unit of dynamic viscosity (newton second per square metre)
    {"N.s/m²", "1"},  // 1 newton second per square metre
    {"kg/m.s", "1"},  // 2 kilogram per metre and second
    {"P(Poise)", "10"},  // 3 poise
    {"CentiPoise", "1000"},  // 4 centipoise
    {"μP", "1E7"},  // 5 micropoise
    {"kgf.s/m²", "0.101972"},  // 6 kilogram-force second per square metre
    {"kgf.h/m²", "2.83254E-5"},  // 7 kilogram-force hour per square metre
    {"pdl.s/ft²", "0.671969"},  // 8 poundal second per square foot
    {"lbf.s/ft²", "0.0208854"},  // 9 pound-force second per square foot
    {"lbf.h/ft²", "5.80151E-6"},  // 10 pound-force hour per square foot
    {"lbm/s.ft", "0.671141"},  // 11 pound (mass) per second and foot
};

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
constexpr std::string_view ViscosityDefaults[] = {"Pa.s", "P(Poise)", "CentiPoise", "kgf.s/m²", "lbf.s/ft²"};
extern const CategoryWords ViscosityWords = {21, ViscosityAliases, {}, ViscosityDefaults};

// Kinematic viscosity, code 22, BtnKinVisco "동점성계수".
// The base unit is "m²/s" (index 0). Every factor is the count of that row's unit in one square
// metre per second.
const UnitRow KinViscoUnits[7] = {
    {"m²/s", "1"},  // 0 square metre per second
    {"Stokes", "10000"},  // 1 stokes: square centimetre per second
    {"m²/h", "3600"},  // 2 square metre per hour
    {"inch²/s", "1550"},  // 3 square inch per second
    {"ft²/s", "10.7639"},  // 4 square foot per second
    {"inch²/h", "5580010"},  // 5 square inch per hour
    {"ft²/h", "38750.1"},  // 6 square foot per hour
};

// Shared by kinematic viscosity (22) and diffusivity (31): both list these
// units under these names.
extern const UnitAlias AreaPerTimeAliases[8] = {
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
constexpr std::string_view KinViscoDefaults[] = {"m²/s", "Stokes", "m²/h", "ft²/s", "inch²/s"};
extern const CategoryWords KinViscoWords = {22, KinViscoAliases, AreaPerTimeAliases, KinViscoDefaults};

// Torque, code 23, BtnTorque "토크".
// The base unit is "N.m" (index 0). Every factor is the count of that row's unit in one newton
// metre.
const UnitRow TorqueUnits[9] = {
    {"N.m", "1"},  // 0 newton metre
    {"dyne.cm", "1E7"},  // 1 dyne centimetre
    {"kgf.m", "0.101972"},  // 2 kilogram-force metre
    {"kgf.cm", "10.1972"},  // 3 kilogram-force centimetre
    {"pdl.ft", "23.7304"},  // 4 poundal foot
    {"lbf.ft", "0.737562"},  // 5 pound-force foot
    {"lbf.inch", "8.85075"},  // 6 pound-force inch
    {"ozf.in", "141.612"},  // 7 ounce-force inch
    {"UK tonf.ft", "0.000329269"},  // 8 UK long ton-force (2240 pound-force) foot
};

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
constexpr std::string_view TorqueDefaults[] = {"N.m", "kgf.m", "kgf.cm", "lbf.ft", "lbf.inch", "ozf.in", "dyne.cm"};
extern const CategoryWords TorqueWords = {23, TorqueAliases, {}, TorqueDefaults};

// Specific weight, code 24, BtnSWeight "비중".
// The base unit is "N/m³" (index 0). Every factor is the count of that row's unit in one newton
// per cubic metre.
const UnitRow SWeightUnits[5] = {
    {"N/m³", "1"},  // 0 newton per cubic metre
    {"kN/m³", "0.001"},  // 1 kilonewton per cubic metre
    {"dyne/cm³", "0.1"},  // 2 dyne per cubic centimetre
    {"kgf/m³", "0.101972"},  // 3 kilogram-force per cubic metre
    {"lbf/ft³", "0.0063659"},  // 4 pound-force per cubic foot
};

// Specific weight, code 24.
constexpr UnitAlias SWeightAliases[] = {
    {"dyn/cm3", "dyne/cm³"},
};
constexpr std::string_view SWeightDefaults[] = {"N/m³", "kN/m³", "dyne/cm³", "kgf/m³", "lbf/ft³"};
extern const CategoryWords SWeightWords = {24, SWeightAliases, {}, SWeightDefaults};

// Surface tension, code 25, BtnSTension "표면장력".
// The base unit is "lbf/f" (index 0), the pound-force per foot. Every factor is the count of that
// row's unit in one pound-force per foot.
const UnitRow STensionUnits[3] = {
    {"lbf/f", "1"},  // 0 pound-force per foot
    {"N/m", "14.594"},  // 1 newton per metre
    {"dyne/cm", "14594"},  // 2 dyne per centimetre
};

// Surface tension, code 25. A millinewton a metre is a dyne a centimetre.
constexpr UnitAlias STensionAliases[] = {
    {"lbf/ft", "lbf/f"},
    {"dyn/cm", "dyne/cm"}, {"mN/m", "dyne/cm", Exact},
};
constexpr std::string_view STensionDefaults[] = {"N/m", "dyne/cm", "lbf/f"};
extern const CategoryWords STensionWords = {25, STensionAliases, {}, STensionDefaults};

// Specific volume, code 26, BtnSVolume "비체적".
// The base unit is "m³/kg" (index 0). Every factor is the count of that row's unit in one cubic
// metre per kilogram.
const UnitRow SVolumeUnits[8] = {
    {"m³/kg", "1"},  // 0 cubic metre per kilogram
    {"liter/kg", "1000"},  // 1 litre per kilogram
    {"in³/lb", "27679.9"},  // 2 cubic inch per pound
    {"ft³/lb", "16.0185"},  // 3 cubic foot per pound
    {"ft³/slug", "515.315145"},  // 4 cubic foot per slug
    {"ft³/ton", "35881.4"},  // 5 cubic foot per UK long ton (2240 pounds)
    {"gal/lb", "119.8264676"},  // 6 US gallon per pound
    {"UK gal/lb", "99.7764"},  // 7 UK gallon per pound
};

// Specific volume, code 26. A cubic centimetre a gram is a litre a kilogram.
constexpr UnitAlias SVolumeAliases[] = {
    {"L/kg", "liter/kg"}, {"cm3/g", "liter/kg"},
    {"in3/lb", "in³/lb"},
};
constexpr std::string_view SVolumeDefaults[] = {"m³/kg", "liter/kg", "ft³/lb", "in³/lb", "gal/lb", "UK gal/lb"};
extern const CategoryWords SVolumeWords = {26, SVolumeAliases, {}, SVolumeDefaults};

// Specific heat, code 27, BtnSHeat "비열".
// The base unit is "J/kg℃" (index 0). Every factor is the count of that row's unit in one joule
// per kilogram and degree Celsius.
const UnitRow SHeatUnits[8] = {
    {"J/kg℃", "1"},  // 0 joule per kilogram and degree Celsius
    {"kJ/kg℃", "0.001"},  // 1 kilojoule per kilogram and degree Celsius
    {"cal/kg℃", "0.238846"},  // 2 calorie per kilogram and degree Celsius
    {"kcal/kg℃", "0.000238846"},  // 3 kilocalorie per kilogram and degree Celsius
    {"cal/g℃", "0.000238846"},  // 4 calorie per gram and degree Celsius
    {"Btu/lb℉", "0.000238846"},  // 5 Btu per pound and degree Fahrenheit
    {"Wh/kg℃", "0.000277777778"},  // 6 watt-hour per kilogram and degree Celsius
    {"kWh/kg℃", "2.777777778E-7"},  // 7 kilowatt-hour per kilogram and degree Celsius
};

// Shared by specific heat (27) and entropy (30): both list these units
// under these names. A kelvin step is a degree Celsius step.
extern const UnitAlias PerKilogramDegreeAliases[17] = {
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
constexpr std::string_view SHeatDefaults[] = {"J/kg℃", "kJ/kg℃", "cal/g℃", "kcal/kg℃", "Btu/lb℉", "kWh/kg℃"};
extern const CategoryWords SHeatWords = {27, SHeatAliases, PerKilogramDegreeAliases, SHeatDefaults};

// Mass flow rate, code 28, BtnMFlow "질량유량".
// The base unit is "kg/s" (index 0). Every factor is the count of that row's unit in one kilogram
// per second. In this table t is the metric tonne, and an m after the slash is the minute.
const UnitRow MFlowUnits[11] = {
    {"kg/s", "1"},  // 0 kilogram per second
    {"kg/m", "60"},  // 1 kilogram per minute
    {"kg/h", "3600"},  // 2 kilogram per hour
    {"g/s", "1000"},  // 3 gram per second
    {"t/s", "0.001"},  // 4 tonne per second
    {"t/m", "0.06"},  // 5 tonne per minute
    {"t/h", "3.6"},  // 6 tonne per hour
    {"UK ton/h", "3.54314"},  // 7 UK long ton per hour
    {"lb/s", "2.20462"},  // 8 pound per second
    {"lb/m", "132.2772"},  // 9 pound per minute
    {"lb/h", "7936.64"},  // 10 pound per hour
};

// Mass flow rate, code 28. The table's "/m" is per minute.
constexpr UnitAlias MFlowAliases[] = {
    {"kg/sec", "kg/s"}, {"kg/min", "kg/m"}, {"kg/hr", "kg/h"},
    {"g/sec", "g/s"},
    {"t/min", "t/m"}, {"t/hr", "t/h"}, {"tph", "t/h"},
    {"lb/sec", "lb/s"}, {"lb/min", "lb/m"}, {"lb/hr", "lb/h"},
};
constexpr std::string_view MFlowDefaults[] = {"kg/s", "kg/m", "kg/h", "g/s", "t/h", "lb/s", "lb/h"};
extern const CategoryWords MFlowWords = {28, MFlowAliases, {}, MFlowDefaults};

}  // namespace mevrano
