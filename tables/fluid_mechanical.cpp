// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fluid and mechanical quantities.
// Unit names and factors, one block per category, one row per unit in list
// order. A factor is the count of the unit in one base unit, written as the
// decimal whose nearest six-byte real is the stored factor.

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

// Surface tension, code 25, BtnSTension "표면장력".
// The base unit is "lbf/f" (index 0), the pound-force per foot. Every factor is the count of that
// row's unit in one pound-force per foot.
const UnitRow STensionUnits[3] = {
    {"lbf/f", "1"},  // 0 pound-force per foot
    {"N/m", "14.594"},  // 1 newton per metre
    {"dyne/cm", "14594"},  // 2 dyne per centimetre
};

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

}  // namespace mevrano
