// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit tables of the catalogue. Each array lists a category's units in
// the order both unit lists show them.
#pragma once

#include "tables/unit_row.h"

namespace mevrano {

extern const UnitRow LengthUnits[27];  // 1 Length
extern const UnitRow AreaUnits[22];  // 2 Area
extern const UnitRow VolumeUnits[24];  // 3 Volume
extern const UnitRow FlowUnits[27];  // 4 Flow
extern const UnitRow TimeUnits[15];  // 5 Time
extern const UnitRow VelUnits[24];  // 6 Velocity
extern const UnitRow MassUnits[18];  // 7 Mass
extern const UnitRow DensityUnits[14];  // 8 Density
extern const UnitRow ForceUnits[13];  // 9 Force
extern const UnitRow EnergyUnits[28];  // 10 Energy
extern const UnitRow PowerUnits[23];  // 11 Power
extern const UnitRow PressureUnits[23];  // 12 Pressure
extern const UnitRow AngleUnits[10];  // 13 Angle
extern const UnitRow LightUnits[7];  // 14 Illuminance
extern const UnitRow TempUnits[4];  // 15 Temperature (names only)
extern const UnitRow TempVelUnits[10];  // 16 Heat flux
extern const UnitRow TempXferUnits[9];  // 17 Thermal conductivity
extern const UnitRow TempGenUnits[4];  // 18 Heat generation rate
extern const UnitRow TempGivUnits[7];  // 19 Heat transfer coefficient
extern const UnitRow AngleSpeedUnits[8];  // 20 Angular velocity
extern const UnitRow ViscosityUnits[12];  // 21 Viscosity
extern const UnitRow KinViscoUnits[7];  // 22 Kinematic viscosity
extern const UnitRow TorqueUnits[9];  // 23 Torque
extern const UnitRow SWeightUnits[5];  // 24 Specific weight
extern const UnitRow STensionUnits[3];  // 25 Surface tension
extern const UnitRow SVolumeUnits[8];  // 26 Specific volume
extern const UnitRow SHeatUnits[8];  // 27 Specific heat
extern const UnitRow MFlowUnits[11];  // 28 Mass flow rate
extern const UnitRow EnthalphyUnits[6];  // 29 Enthalpy
extern const UnitRow EntrophyUnits[6];  // 30 Entropy
extern const UnitRow DiffusUnits[5];  // 31 Diffusivity
extern const UnitRow HeatCapUnits[5];  // 32 Heat capacity
extern const UnitRow MagFluxUnits[2];  // 33 Magnetic flux
extern const UnitRow CapacitanceUnits[5];  // 34 Capacitance
extern const UnitRow ChargeUnits[5];  // 35 Electric charge
extern const UnitRow AmpereUnits[5];  // 36 Electric current
extern const UnitRow VoltUnits[3];  // 37 Voltage
extern const UnitRow InductUnits[5];  // 38 Inductance
extern const UnitRow MagFldUnits[3];  // 39 Magnetic field

}  // namespace mevrano
