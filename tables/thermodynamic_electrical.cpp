// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thermodynamic and electrical quantities.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

#include "tables/unit_aliases.h"
#include "tables/unit_tables.h"

namespace mevrano {

// Enthalpy, code 29, BtnEnthalphy "엔탈피".
// The base unit is "J/kg" (index 0). Every factor is the count of that row's unit in one joule per
// kilogram.
const UnitRow EnthalphyUnits[6] = {
    {"J/kg", "1"},  // 0 joule per kilogram
    {"kJ/kg", "0.001"},  // 1 kilojoule per kilogram
    {"cal/g", "0.000238846"},  // 2 calorie per gram
    {"cal/kg", "0.238846"},  // 3 calorie per kilogram
    {"kcal/kg", "0.000238846"},  // 4 kilocalorie per kilogram
    {"Btu/lb", "0.0004299228"},  // 5 Btu per pound
};

// Enthalpy, code 29. A joule a gram is a kilojoule a kilogram.
constexpr UnitAlias EnthalphyAliases[] = {
    {"J/g", "kJ/kg"},
};
constexpr std::string_view EnthalphyDefaults[] = {"kJ/kg", "J/kg", "kcal/kg", "cal/g", "Btu/lb"};
extern const CategoryWords EnthalphyWords = {29, EnthalphyAliases, {}, EnthalphyDefaults};

// Entropy, code 30, BtnEntrophy "엔트로피".
// The base unit is "J/kg℃" (index 0). Every factor is the count of that row's unit in one joule
// per kilogram and degree Celsius.
const UnitRow EntrophyUnits[6] = {
    {"J/kg℃", "1"},  // 0 joule per kilogram and degree Celsius
    {"kJ/kg℃", "0.001"},  // 1 kilojoule per kilogram and degree Celsius
    {"cal/g℃", "0.000238846"},  // 2 calorie per gram and degree Celsius
    {"cal/kg℃", "0.238846"},  // 3 calorie per kilogram and degree Celsius
    {"kcal/kg℃", "0.000238846"},  // 4 kilocalorie per kilogram and degree Celsius
    {"Btu/lb℉", "0.000238846"},  // 5 Btu per pound and degree Fahrenheit
};

// Entropy, code 30: the shared aliases only.
constexpr std::string_view EntrophyDefaults[] = {"J/kg℃", "kJ/kg℃", "cal/g℃", "kcal/kg℃", "Btu/lb℉"};
extern const CategoryWords EntrophyWords = {30, {}, PerKilogramDegreeAliases, EntrophyDefaults};

// Diffusivity, code 31, BtnDiffus "확산계수".
// The base unit is "m²/s" (index 0). Every factor is the count of that row's unit in one square
// metre per second.
const UnitRow DiffusUnits[5] = {
    {"m²/s", "1"},  // 0 square metre per second
    {"cm²/s", "10000"},  // 1 square centimetre per second
    {"inch²/s", "1550"},  // 2 square inch per second
    {"ft²/s", "10.76391"},  // 3 square foot per second
    {"ft²/h", "38750.0775"},  // 4 square foot per hour
};

// Diffusivity, code 31.
constexpr UnitAlias DiffusAliases[] = {
    {"cm2/sec", "cm²/s"},
};
constexpr std::string_view DiffusDefaults[] = {"m²/s", "cm²/s", "ft²/s", "inch²/s", "ft²/h"};
extern const CategoryWords DiffusWords = {31, DiffusAliases, AreaPerTimeAliases, DiffusDefaults};

// Heat capacity, code 32, BtnHeatCap "열용량".
// The base unit is "J/℃" (index 0). Every factor is the count of that row's unit in one joule per
// degree Celsius.
const UnitRow HeatCapUnits[5] = {
    {"J/℃", "1"},  // 0 joule per degree Celsius
    {"kJ/kg℃", "0.001"},  // 1 kilojoule per degree Celsius
    {"cal/℃", "0.238846"},  // 2 calorie per degree Celsius
    {"kcal/℃", "0.000238846"},  // 3 kilocalorie per degree Celsius
    {"Btu/℉", "0.000526565"},  // 4 Btu per degree Fahrenheit
};

// Heat capacity, code 32. The table's "kJ/kg℃" row is a kilojoule a degree.
constexpr UnitAlias HeatCapAliases[] = {
    {"J/K", "J/℃"}, {"kJ/K", "kJ/kg℃"}, {"kJ/°C", "kJ/kg℃"}, {"cal/K", "cal/℃"},
    {"kcal/K", "kcal/℃"},
};
constexpr std::string_view HeatCapDefaults[] = {"J/℃", "kJ/kg℃", "cal/℃", "kcal/℃", "Btu/℉"};
extern const CategoryWords HeatCapWords = {32, HeatCapAliases, {}, HeatCapDefaults};

// Magnetic flux, code 33, BtnMagFlux "자속".
// The base unit is "Maxwell" (index 0). Every factor is the count of that row's unit in one
// maxwell.
const UnitRow MagFluxUnits[2] = {
    {"Maxwell", "1"},  // 0 maxwell
    {"Wb(weber)", "1E-8"},  // 1 weber
};

// Magnetic flux, code 33.
constexpr UnitAlias MagFluxAliases[] = {
    {"Mx", "Maxwell"}, {"maxwells", "Maxwell"}, {"맥스웰", "Maxwell"},
    {"Wb", "Wb(weber)"}, {"weber", "Wb(weber)"}, {"webers", "Wb(weber)"}, {"웨버", "Wb(weber)"},
};
constexpr std::string_view MagFluxDefaults[] = {"Wb(weber)", "Maxwell"};
extern const CategoryWords MagFluxWords = {33, MagFluxAliases, {}, MagFluxDefaults};

// Capacitance, code 34, BtnCapacitance "정전용량".
// The base unit is "F(farad)" (index 0). Every factor is the count of that row's unit in one
// farad.
const UnitRow CapacitanceUnits[5] = {
    {"F(farad)", "1"},  // 0 farad
    {"μF", "1000000"},  // 1 microfarad
    {"pF", "1E12"},  // 2 picofarad
    {"stF", "8.987E11"},  // 3 statfarad
    {"abF", "1E-9"},  // 4 abfarad
};

// Capacitance, code 34. "F" is also Fahrenheit: the other unit decides.
constexpr UnitAlias CapacitanceAliases[] = {
    {"F", "F(farad)"}, {"farad", "F(farad)"}, {"farads", "F(farad)"}, {"패럿", "F(farad)"},
    {"uF", "μF"}, {"microfarad", "μF"}, {"microfarads", "μF"},
    {"picofarad", "pF"}, {"picofarads", "pF"},
    {"statfarad", "stF"}, {"abfarad", "abF"},
};
constexpr std::string_view CapacitanceDefaults[] = {"F(farad)", "μF", "pF", "stF", "abF"};
extern const CategoryWords CapacitanceWords = {34, CapacitanceAliases, {}, CapacitanceDefaults};

// Electric charge, code 35, BtnCharge "전하량".
// The base unit is "C(Coulomb)" (index 0). Every factor is the count of that row's unit in one
// coulomb.
const UnitRow ChargeUnits[5] = {
    {"C(Coulomb)", "1"},  // 0 coulomb
    {"abC", "0.1"},  // 1 abcoulomb
    {"stC", "2.998E9"},  // 2 statcoulomb
    {"Ah", "0.000277778"},  // 3 ampere-hour
    {"Faraday", "1.03638E-5"},  // 4 faraday: the charge of one mole of electrons
};

// Electric charge, code 35. "C" is also Celsius: the other unit decides.
constexpr UnitAlias ChargeAliases[] = {
    {"C", "C(Coulomb)"}, {"coulomb", "C(Coulomb)"}, {"coulombs", "C(Coulomb)"},
    {"쿨롱", "C(Coulomb)"},
    {"abcoulomb", "abC"}, {"statcoulomb", "stC"},
    {"A.h", "Ah"}, {"amp hour", "Ah"}, {"amp hours", "Ah"}, {"ampere hour", "Ah"},
    {"ampere hours", "Ah"},
    {"faradays", "Faraday"},
};
constexpr std::string_view ChargeDefaults[] = {"C(Coulomb)", "Ah", "Faraday", "abC", "stC"};
extern const CategoryWords ChargeWords = {35, ChargeAliases, {}, ChargeDefaults};

// Electric current, code 36, BtnAmpere "전류".
// The base unit is "Amp" (index 0). Every factor is the count of that row's unit in one ampere.
const UnitRow AmpereUnits[5] = {
    {"Amp", "1"},  // 0 ampere
    {"mA", "1000"},  // 1 milliampere
    {"μA", "1000000"},  // 2 microampere
    {"stA", "2.998E9"},  // 3 statampere
    {"abA", "0.1"},  // 4 abampere
};

// Electric current, code 36.
constexpr UnitAlias AmpereAliases[] = {
    {"A", "Amp", Exact}, {"amps", "Amp"}, {"ampere", "Amp"}, {"amperes", "Amp"}, {"암페어", "Amp"},
    {"mA", "mA", Exact}, {"milliamp", "mA"}, {"milliamps", "mA"}, {"milliampere", "mA"},
    {"milliamperes", "mA"},
    {"uA", "μA"}, {"microamp", "μA"}, {"microamps", "μA"}, {"microampere", "μA"},
    {"statampere", "stA"}, {"abampere", "abA"},
};
constexpr std::string_view AmpereDefaults[] = {"Amp", "mA", "μA", "stA", "abA"};
extern const CategoryWords AmpereWords = {36, AmpereAliases, {}, AmpereDefaults};

// Voltage, code 37, BtnVolt "전압".
// The base unit is "Volt" (index 0). Every factor is the count of that row's unit in one volt.
const UnitRow VoltUnits[3] = {
    {"Volt", "1"},  // 0 volt
    {"abV", "1E8"},  // 1 abvolt
    {"stV", "0.003335557"},  // 2 statvolt
};

// Voltage, code 37.
constexpr UnitAlias VoltAliases[] = {
    {"V", "Volt"}, {"volts", "Volt"}, {"볼트", "Volt"},
    {"abvolt", "abV"}, {"statvolt", "stV"},
};
constexpr std::string_view VoltDefaults[] = {"Volt", "abV", "stV"};
extern const CategoryWords VoltWords = {37, VoltAliases, {}, VoltDefaults};

// Inductance, code 38, BtnInduct "인덕턴스".
// The base unit is "abH" (index 0), the abhenry (one billionth of a henry). Every factor is the
// count of that row's unit in one abhenry.
const UnitRow InductUnits[5] = {
    {"abH", "1"},  // 0 abhenry
    {"H(Henry)", "1E-9"},  // 1 henry
    {"μH", "0.001"},  // 2 microhenry
    {"mH", "1E-6"},  // 3 millihenry
    {"stH", "1.113E-21"},  // 4 stathenry
};

// Inductance, code 38.
constexpr UnitAlias InductAliases[] = {
    {"abhenry", "abH"},
    {"H", "H(Henry)", Exact}, {"henry", "H(Henry)"}, {"henries", "H(Henry)"},
    {"henrys", "H(Henry)"}, {"헨리", "H(Henry)"},
    {"uH", "μH"}, {"microhenry", "μH"},
    {"mH", "mH", Exact}, {"millihenry", "mH"},
    {"stathenry", "stH"},
};
constexpr std::string_view InductDefaults[] = {"H(Henry)", "mH", "μH", "abH", "stH"};
extern const CategoryWords InductWords = {38, InductAliases, {}, InductDefaults};

// Magnetic field, code 39, BtnMagFld "자기장".
// The base unit is "Gauss" (index 0). Every factor is the count of that row's unit in one gauss.
const UnitRow MagFldUnits[3] = {
    {"Gauss", "1"},  // 0 gauss
    {"Tesla(T)", "0.0001"},  // 1 tesla
    {"MilliGauss", "1000"},  // 2 milligauss
};

// Magnetic field, code 39.
constexpr UnitAlias MagFldAliases[] = {
    {"G", "Gauss", Exact}, {"가우스", "Gauss"},
    {"T", "Tesla(T)", Exact}, {"tesla", "Tesla(T)"}, {"teslas", "Tesla(T)"}, {"테슬라", "Tesla(T)"},
    {"mG", "MilliGauss", Exact}, {"milligauss", "MilliGauss"},
};
constexpr std::string_view MagFldDefaults[] = {"Tesla(T)", "Gauss", "MilliGauss"};
extern const CategoryWords MagFldWords = {39, MagFldAliases, {}, MagFldDefaults};

}  // namespace mevrano
