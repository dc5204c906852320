// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Angle, illuminance, heat and angular velocity.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Angle, code 13, BtnAngle "각".
// The base unit is "원" (index 0), the full circle; "turn" (index 9) also has the factor 1. Every
// factor is the count of that row's unit in one full circle.
const UnitRow AngleUnits[10] = {
    {"원", "1"},  // 0 circle: one full turn
    {"도", "360"},  // 1 degree
    {"분", "21600"},  // 2 minute of arc
    {"초", "1296000"},  // 3 second of arc
    {"라디안", "6.283184"},  // 4 radian
    {"grade", "400"},  // 5 grade (gon), 1/400 turn
    {"octant", "8"},  // 6 octant, 1/8 turn
    {"quadrant", "4"},  // 7 quadrant, 1/4 turn
    {"sextant", "6"},  // 8 sextant, 1/6 turn
    {"turn", "1"},  // 9 turn
};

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
constexpr std::string_view AngleDefaults[] = {"도", "라디안", "grade", "turn", "분", "초"};
extern const CategoryWords AngleWords = {13, AngleAliases, {}, AngleDefaults};

// Illuminance, code 14, BtnLight "조도".
// The base unit is "lux" (index 3, not the first row); "m-candle" (index 4) also has the factor 1.
// Rows 2 and 6 hold luminance units. Every factor is the count of that row's unit in one lux.
const UnitRow LightUnits[7] = {
    {"flame", "0.02322576"},  // 0 flame: 4 foot-candles
    {"ft-candle", "0.09290304"},  // 1 foot-candle: lumen per square foot
    {"lambert", "0.0001"},  // 2 lambert (luminance); lux-equivalent for a perfectly diffusing surface
    {"lux", "1"},  // 3 lux
    {"m-candle", "1"},  // 4 metre-candle, equal to the lux
    {"phot", "0.0001"},  // 5 phot: lumen per square centimetre
    {"sb", "3.183098862E-5"},  // 6 stilb: candela per square centimetre (luminance); lux-equivalent for a perfectly diffusing surface
};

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
constexpr std::string_view LightDefaults[] = {"lux", "ft-candle", "phot", "lambert", "sb", "flame"};
extern const CategoryWords LightWords = {14, LightAliases, {}, LightDefaults};

// Heat flux, code 16, BtnTempVel "열유속".
// The base unit is "W/m²" (index 0). Every factor is the count of that row's unit in one watt per
// square metre.
const UnitRow TempVelUnits[10] = {
    {"W/m²", "1"},  // 0 watt per square metre
    {"kW/m²", "0.001"},  // 1 kilowatt per square metre
    {"W/cm²", "0.0001"},  // 2 watt per square centimetre
    {"kW/cm²", "1E-7"},  // 3 kilowatt per square centimetre
    {"kcal/m²h", "0.859845"},  // 4 kilocalorie per square metre and hour
    {"cal/cm²s", "2.38846E-5"},  // 5 calorie per square centimetre and second
    {"Btu/in²s", "6.11493E-7"},  // 6 Btu per square inch and second
    {"Btu/in²h", "0.002201374"},  // 7 Btu per square inch and hour
    {"Btu/ft²s", "8.8055E-5"},  // 8 Btu per square foot and second
    {"Btu/ft²h", "0.316998"},  // 9 Btu per square foot and hour
};

// Heat flux, code 16.
constexpr UnitAlias TempVelAliases[] = {
    {"kcal/m2.h", "kcal/m²h"}, {"kcal/m2/h", "kcal/m²h"},
    {"cal/cm2.s", "cal/cm²s"}, {"cal/cm2/s", "cal/cm²s"},
    {"Btu/in2.s", "Btu/in²s"}, {"Btu/in2.h", "Btu/in²h"},
    {"Btu/ft2.s", "Btu/ft²s"}, {"Btu/ft2.h", "Btu/ft²h"}, {"Btu/ft2/h", "Btu/ft²h"},
    {"Btu/h.ft2", "Btu/ft²h"}, {"Btu/hr.ft2", "Btu/ft²h"}, {"Btu/hr/ft2", "Btu/ft²h"},
};
constexpr std::string_view TempVelDefaults[] = {"W/m²", "kW/m²", "W/cm²", "kcal/m²h", "Btu/ft²h"};
extern const CategoryWords TempVelWords = {16, TempVelAliases, {}, TempVelDefaults};

// Thermal conductivity, code 17, BtnTempXfer "열전도율".
// The base unit is "W/m℃" (index 0). Every factor is the count of that row's unit in one watt per
// metre and degree Celsius.
const UnitRow TempXferUnits[9] = {
    {"W/m℃", "1"},  // 0 watt per metre and degree Celsius
    {"kW/m℃", "0.001"},  // 1 kilowatt per metre and degree Celsius
    {"W/cm℃", "0.01"},  // 2 watt per centimetre and degree Celsius
    {"kW/cm℃", "1E-5"},  // 3 kilowatt per centimetre and degree Celsius
    {"kcal/mh℃", "0.859845"},  // 4 kilocalorie per metre, hour and degree Celsius
    {"cal/s.cm℃", "0.00238846"},  // 5 calorie per second, centimetre and degree Celsius
    {"Btu.in/ft²h℉", "6.93347"},  // 6 Btu inch per square foot, hour and degree Fahrenheit
    {"Btu/ft.h℉", "0.577789"},  // 7 Btu per foot, hour and degree Fahrenheit
    {"Btu/inh℉", "0.0481491"},  // 8 Btu per inch, hour and degree Fahrenheit
};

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
constexpr std::string_view TempXferDefaults[] = {"W/m℃", "kW/m℃", "W/cm℃", "kcal/mh℃", "Btu/ft.h℉"};
extern const CategoryWords TempXferWords = {17, TempXferAliases, {}, TempXferDefaults};

// Heat generation rate, code 18, BtnTempGen "열발생율".
// The base unit is "W/m³" (index 0). Every factor is the count of that row's unit in one watt per
// cubic metre. This table's factors have four significant digits, so its kilocalorie row holds
// 0.8598 where the heat flux, thermal conductivity and heat transfer tables hold 0.859845.
const UnitRow TempGenUnits[4] = {
    {"W/m³", "1"},  // 0 watt per cubic metre
    {"kcal/m³h", "0.8598"},  // 1 kilocalorie per cubic metre and hour
    {"Btu/ft³h", "0.09662"},  // 2 Btu per cubic foot and hour
    {"Btu/in³h", "5.591E-5"},  // 3 Btu per cubic inch and hour
};

// Heat generation rate, code 18.
constexpr UnitAlias TempGenAliases[] = {
    {"kcal/m3.h", "kcal/m³h"}, {"kcal/m3/h", "kcal/m³h"},
    {"Btu/ft3.h", "Btu/ft³h"}, {"Btu/hr.ft3", "Btu/ft³h"}, {"Btu/in3.h", "Btu/in³h"},
};
constexpr std::string_view TempGenDefaults[] = {"W/m³", "kcal/m³h", "Btu/ft³h", "Btu/in³h"};
extern const CategoryWords TempGenWords = {18, TempGenAliases, {}, TempGenDefaults};

// Heat transfer coefficient, code 19, BtnTempGiv "열전달율".
// The base unit is "W/m²℃" (index 0). Every factor is the count of that row's unit in one watt per
// square metre and degree Celsius.
const UnitRow TempGivUnits[7] = {
    {"W/m²℃", "1"},  // 0 watt per square metre and degree Celsius
    {"kW/m²℃", "0.001"},  // 1 kilowatt per square metre and degree Celsius
    {"W/cm²℃", "0.0001"},  // 2 watt per square centimetre and degree Celsius
    {"kcal/m²h℃", "0.859845"},  // 3 kilocalorie per square metre, hour and degree Celsius
    {"cal/cm²s℃", "2.38846E-5"},  // 4 calorie per square centimetre, second and degree Celsius
    {"Btu/ft²h℃", "0.17611"},  // 5 Btu per square foot, hour and degree (Fahrenheit-degree value)
    {"Btu/in²h℉", "0.001223"},  // 6 Btu per square inch, hour and degree Fahrenheit
};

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
constexpr std::string_view TempGivDefaults[] = {"W/m²℃", "kW/m²℃", "W/cm²℃", "kcal/m²h℃", "Btu/ft²h℃"};
extern const CategoryWords TempGivWords = {19, TempGivAliases, {}, TempGivDefaults};

// Angular velocity, code 20, BtnAngleSpeed "각속도".
// The base unit is "rad/s" (index 0). Every factor is the count of that row's unit in one radian
// per second. "Hz" and its multiples count revolutions per second.
const UnitRow AngleSpeedUnits[8] = {
    {"rad/s", "1"},  // 0 radian per second
    {"rad/min", "60"},  // 1 radian per minute
    {"Hz", "0.159155"},  // 2 hertz: revolutions per second
    {"kHz", "0.000159155"},  // 3 kilohertz
    {"MHz", "1.59155E-7"},  // 4 megahertz
    {"rpm", "9.5492966"},  // 5 revolutions per minute
    {"rev/h", "572.9578"},  // 6 revolutions per hour
    {"deg/s", "57.29578"},  // 7 degree per second
};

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
constexpr std::string_view AngleSpeedDefaults[] = {"rpm", "rad/s", "Hz", "deg/s", "rad/min", "rev/h"};
extern const CategoryWords AngleSpeedWords = {20, AngleSpeedAliases, {}, AngleSpeedDefaults};

}  // namespace mevrano
