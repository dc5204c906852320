// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Flow, time and velocity.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Flow, code 4, BtnFlow "유량".
// The base unit is "gal/min(US)" (index 12): every factor is the count of that unit in one US
// gallon per minute. Within this table the litre, cubic-centimetre and cubic-metre rows rest on
// 3.785297903 litres to the US gallon (not 3.785411784), the cubic-foot rows on 0.133684104 cubic
// feet to the US gallon, the imperial-gallon rows on 0.832673409 imperial gallons to the US
// gallon, the barrel rows on a barrel of 31.5 US gallons, and the cubic-yard rows on the cubic-
// metre rows of this table times the cubic-yard factor of the volume table.
const UnitRow FlowUnits[27] = {
    {"cm³/hr", "227117.874"},  // 0 cubic centimetres per hour
    {"cm³/min", "3785.2979"},  // 1 cubic centimetres per minute
    {"cm³/sec", "63.08829833"},  // 2 cubic centimetres per second
    {"ft³/hr", "8.021046256"},  // 3 cubic feet per hour
    {"ft³/min", "0.133684104"},  // 4 cubic feet per minute
    {"ft³/sec", "0.002228068"},  // 5 cubic feet per second
    {"gal/day(UK)", "1199.04971"},  // 6 imperial gallons per day
    {"gal/hr(UK)", "49.96040458"},  // 7 imperial gallons per hour
    {"gal/min(UK)", "0.832673409"},  // 8 imperial gallons per minute
    {"gal/sec(UK)", "0.01387789"},  // 9 imperial gallons per second
    {"gal/day(US)", "1440"},  // 10 US gallons per day
    {"gal/hr(US)", "60"},  // 11 US gallons per hour
    {"gal/min(US)", "1"},  // 12 US gallons per minute (base unit)
    {"gal/sec(US)", "0.0166666667"},  // 13 US gallons per second
    {"liter/day", "5450.828981"},  // 14 litres per day
    {"liter/hr", "227.1178742"},  // 15 litres per hour
    {"liter/min", "3.785297903"},  // 16 litres per minute
    {"liter/sec", "0.063088298"},  // 17 litres per second
    {"m³/day", "5.450828981"},  // 18 cubic metres per day
    {"m³/hr", "0.227117874"},  // 19 cubic metres per hour
    {"m³/min", "0.003785297"},  // 20 cubic metres per minute
    {"m³/sec", "6.3088E-5"},  // 21 cubic metres per second
    {"yard³/hr", "0.297058964"},  // 22 cubic yards per hour
    {"yard³/min", "0.004950982"},  // 23 cubic yards per minute
    {"yard³/sec", "8.2516E-5"},  // 24 cubic yards per second
    {"bbl/h", "1.904755596"},  // 25 barrels (31.5 US gallons) per hour
    {"bbl/day", "45.7141343"},  // 26 barrels (31.5 US gallons) per day
};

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
constexpr std::string_view FlowDefaults[] = {"liter/min", "liter/sec", "liter/hr", "m³/hr",
                                             "m³/sec", "m³/day", "gal/min(US)", "ft³/min"};
extern const CategoryWords FlowWords = {4, FlowAliases, {}, FlowDefaults};

// Time, code 5, BtnTime "시간".
// The base unit is "시간", the hour (index 7), whose name is the same text as the category caption:
// every factor is the count of that unit in one hour. A month is 30 days and a year 365 days;
// decade, century and millennium are 10, 100 and 1000 such years.
const UnitRow TimeUnits[15] = {
    {"femtoSec", "3.6E18"},  // 0 femtosecond
    {"PicoSec", "3.6E15"},  // 1 picosecond
    {"NanoSec", "3.6E12"},  // 2 nanosecond
    {"μsec", "3.6E9"},  // 3 microsecond
    {"MilliSec", "3600000"},  // 4 millisecond
    {"초", "3600"},  // 5 second
    {"분", "60"},  // 6 minute
    {"시간", "1"},  // 7 hour (base unit)
    {"일", "0.041666667"},  // 8 day
    {"주", "0.005952381"},  // 9 week
    {"월(30일)", "0.0013888889"},  // 10 month of 30 days
    {"년", "0.000114155251"},  // 11 year of 365 days
    {"decade", "1.14155251E-5"},  // 12 decade (10 years of 365 days)
    {"century", "1.14155251E-6"},  // 13 century (100 years of 365 days)
    {"Millennium", "1.14155251E-7"},  // 14 millennium (1000 years of 365 days)
};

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
constexpr std::string_view TimeDefaults[] = {"초", "분", "시간", "일", "주", "월(30일)", "년", "MilliSec"};
extern const CategoryWords TimeWords = {5, TimeAliases, {}, TimeDefaults};

// Velocity, code 6, BtnVel "속도".
// The base unit is "m/sec" (index 8): every factor is the count of that unit in one metre per
// second.
const UnitRow VelUnits[24] = {
    {"cm/hr", "360000"},  // 0 centimetres per hour
    {"cm/min", "6000"},  // 1 centimetres per minute
    {"cm/sec", "100"},  // 2 centimetres per second
    {"ft/hr", "11811.02362"},  // 3 feet per hour
    {"ft/min", "196.8503937"},  // 4 feet per minute
    {"ft/sec", "3.280839895"},  // 5 feet per second
    {"m/hr", "3600"},  // 6 metres per hour
    {"m/min", "60"},  // 7 metres per minute
    {"m/sec", "1"},  // 8 metres per second (base unit)
    {"km/hr", "3.6"},  // 9 kilometres per hour
    {"km/min", "0.06"},  // 10 kilometres per minute
    {"km/sec", "0.001"},  // 11 kilometres per second
    {"mile/hr", "2.23693629"},  // 12 miles per hour
    {"mile/min", "0.0372822715"},  // 13 miles per minute
    {"mile/sec", "0.000621371192"},  // 14 miles per second
    {"inch/min", "2362.204724"},  // 15 inches per minute
    {"inch/s", "39.37007874"},  // 16 inches per second
    {"yard/hr", "3937.007874"},  // 17 yards per hour
    {"yard/m", "65.61679788"},  // 18 yards per minute
    {"yard/s", "1.093613298"},  // 19 yards per second
    {"노트", "1.94384449"},  // 20 knot
    {"노트(UK)", "1.942602566"},  // 21 UK (Admiralty) knot
    {"음속", "0.00301695529"},  // 22 speed of sound in air
    {"광속", "3.33564095E-9"},  // 23 speed of light
};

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
constexpr std::string_view VelDefaults[] = {"m/sec", "km/hr", "mile/hr", "ft/sec", "노트", "음속"};
extern const CategoryWords VelWords = {6, VelAliases, {}, VelDefaults};

}  // namespace mevrano
