// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thermodynamic and electrical quantities.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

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

// Magnetic flux, code 33, BtnMagFlux "자속".
// The base unit is "Maxwell" (index 0). Every factor is the count of that row's unit in one
// maxwell.
const UnitRow MagFluxUnits[2] = {
    {"Maxwell", "1"},  // 0 maxwell
    {"Wb(weber)", "1E-8"},  // 1 weber
};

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

// Electric current, code 36, BtnAmpere "전류".
// The base unit is "Amp" (index 0). Every factor is the count of that row's unit in one ampere.
const UnitRow AmpereUnits[5] = {
    {"Amp", "1"},  // 0 ampere
    {"mA", "1000"},  // 1 milliampere
    {"μA", "1000000"},  // 2 microampere
    {"stA", "2.998E9"},  // 3 statampere
    {"abA", "0.1"},  // 4 abampere
};

// Voltage, code 37, BtnVolt "전압".
// The base unit is "Volt" (index 0). Every factor is the count of that row's unit in one volt.
const UnitRow VoltUnits[3] = {
    {"Volt", "1"},  // 0 volt
    {"abV", "1E8"},  // 1 abvolt
    {"stV", "0.003335557"},  // 2 statvolt
};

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

// Magnetic field, code 39, BtnMagFld "자기장".
// The base unit is "Gauss" (index 0). Every factor is the count of that row's unit in one gauss.
const UnitRow MagFldUnits[3] = {
    {"Gauss", "1"},  // 0 gauss
    {"Tesla(T)", "0.0001"},  // 1 tesla
    {"MilliGauss", "1000"},  // 2 milligauss
};

}  // namespace mevrano
