// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The categories' words gathered in code order, and the order of readings.

#include "tables/unit_aliases.h"

namespace mevrano {

// Gathered at the first call: each block is another file's constant.
const std::array<CategoryWords, 39>& UnitAliasBlocks() {
    static const std::array<CategoryWords, 39> blocks = {
        LengthWords,
        AreaWords,
        VolumeWords,
        FlowWords,
        TimeWords,
        VelWords,
        MassWords,
        DensityWords,
        ForceWords,
        EnergyWords,
        PowerWords,
        PressureWords,
        AngleWords,
        LightWords,
        TempWords,
        TempVelWords,
        TempXferWords,
        TempGenWords,
        TempGivWords,
        AngleSpeedWords,
        ViscosityWords,
        KinViscoWords,
        TorqueWords,
        SWeightWords,
        STensionWords,
        SVolumeWords,
        SHeatWords,
        MFlowWords,
        EnthalphyWords,
        EntrophyWords,
        DiffusWords,
        HeatCapWords,
        MagFluxWords,
        CapacitanceWords,
        ChargeWords,
        AmpereWords,
        VoltWords,
        InductWords,
        MagFldWords,
    };
    return blocks;
}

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
