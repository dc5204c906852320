// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/catalogue.h"

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "tables/unit_tables.h"

namespace mevrano {
namespace {

// The category index table, in code order.
const Category kCategories[kCategoryCount] = {
    {1, "BtnLength", "길이", "길이", LengthUnits, ConversionKind::Factor},
    {2, "BtnArea", "면적", "면적", AreaUnits, ConversionKind::Factor},
    {3, "BtnVolume", "체적", "체적", VolumeUnits, ConversionKind::Factor},
    {4, "BtnFlow", "유량", "유량", FlowUnits, ConversionKind::Factor},
    {5, "BtnTime", "시간", "시간", TimeUnits, ConversionKind::Factor},
    {6, "BtnVel", "속도", "속도", VelUnits, ConversionKind::Factor},
    {7, "BtnMass", "질량", "질량", MassUnits, ConversionKind::Factor},
    {8, "BtnDensity", "밀도", "밀도", DensityUnits, ConversionKind::Factor},
    {9, "BtnForce", "힘", "힘", ForceUnits, ConversionKind::Factor},
    {10, "BtnEnergy", "에너지", "에너지 변환", EnergyUnits, ConversionKind::Factor},
    {11, "BtnPower", "동력", "동력", PowerUnits, ConversionKind::Factor},
    {12, "BtnPressure", "압력", "압력", PressureUnits, ConversionKind::Factor},
    {13, "BtnAngle", "각", "각", AngleUnits, ConversionKind::Factor},
    {14, "BtnLight", "조도", "조도", LightUnits, ConversionKind::Factor},
    {15, "BtnTemp", "온도", "온도", TempUnits, ConversionKind::Temperature},
    {16, "BtnTempVel", "열유속", "열유속", TempVelUnits, ConversionKind::Factor},
    {17, "BtnTempXfer", "열전도율", "열전도율", TempXferUnits, ConversionKind::Factor},
    {18, "BtnTempGen", "열발생율", "열발생율", TempGenUnits, ConversionKind::Factor},
    {19, "BtnTempGiv", "열전달율", "열전달율", TempGivUnits, ConversionKind::Factor},
    {20, "BtnAngleSpeed", "각속도", "각속도", AngleSpeedUnits, ConversionKind::Factor},
    {21, "BtnViscosity", "점성계수", "점성계수", ViscosityUnits, ConversionKind::Factor},
    {22, "BtnKinVisco", "동점성계수", "동점성계수", KinViscoUnits, ConversionKind::Factor},
    {23, "BtnTorque", "토크", "토크", TorqueUnits, ConversionKind::Factor},
    {24, "BtnSWeight", "비중", "비중", SWeightUnits, ConversionKind::Factor},
    {25, "BtnSTension", "표면장력", "표면장력", STensionUnits, ConversionKind::Factor},
    {26, "BtnSVolume", "비체적", "비체적", SVolumeUnits, ConversionKind::Factor},
    {27, "BtnSHeat", "비열", "비열", SHeatUnits, ConversionKind::Factor},
    {28, "BtnMFlow", "질량유량", "질량유량", MFlowUnits, ConversionKind::Factor},
    {29, "BtnEnthalphy", "엔탈피", "엔탈피", EnthalphyUnits, ConversionKind::Factor},
    {30, "BtnEntrophy", "엔트로피", "엔트로피", EntrophyUnits, ConversionKind::Factor},
    {31, "BtnDiffus", "확산계수", "확산계수", DiffusUnits, ConversionKind::Factor},
    {32, "BtnHeatCap", "열용량", "열용량", HeatCapUnits, ConversionKind::Factor},
    {33, "BtnMagFlux", "자속", "자속", MagFluxUnits, ConversionKind::Factor},
    {34, "BtnCapacitance", "정전용량", "정전용량", CapacitanceUnits, ConversionKind::Factor},
    {35, "BtnCharge", "전하량", "전하량", ChargeUnits, ConversionKind::Factor},
    {36, "BtnAmpere", "전류", "전류", AmpereUnits, ConversionKind::Factor},
    {37, "BtnVolt", "전압", "전압", VoltUnits, ConversionKind::Factor},
    {38, "BtnInduct", "인덕턴스", "인덕턴스", InductUnits, ConversionKind::Factor},
    {39, "BtnMagFld", "자기장", "자기장", MagFldUnits, ConversionKind::Factor},
};

// The checks below sit on every conversion; their failures are built out
// of line so that the checks themselves stay a compare and a branch.
[[noreturn, gnu::cold]] void ThrowIndexOutside(const Category& category, int index) {
    // The caption is a string_view, which operator+ does not join to a std::string, hence the
    // explicit copy.
    throw std::out_of_range("unit index " + std::to_string(index) + " outside " + std::string(category.caption));
}

// A logic_error rather than an out_of_range: the index may be fine, but the caller chose the wrong
// kind of conversion.
[[noreturn, gnu::cold]] void ThrowNotFactorCategory(const Category& category) {
    throw std::logic_error(std::string(category.caption) + " converts by formula, not by factor");
}

// The row at a checked index. The span's own operator[] does not check, so lookups by a caller's
// index go through here first. The reference points into the constant table and stays valid.
const UnitRow& RowOf(const Category& category, int index) {
    // For an empty list HighestIndex is -1, so this test turns away every index, 0 included.
    if (index < 0 || index > category.HighestIndex()) ThrowIndexOutside(category, index);
    return category.units[index];
}

void RequireFactorCategory(const Category& category) {
    if (category.kind != ConversionKind::Factor) ThrowNotFactorCategory(category);
}

// Factors converted once, on first use, for the whole catalogue. Kept out
// of line: inlined, its frame would be set up on every lookup.
using FactorCache = std::array<std::vector<Extended>, kCategoryCount + 1>;

// Each category's factors go into the slot of its own code, which is why the array has one slot
// more than there are categories: slot 0 stays empty. Rows are appended in list order, so a
// factor's place in its vector is its unit index.
[[gnu::cold, gnu::noinline]] FactorCache BuildFactorCache() {
    FactorCache cache;
    for (const Category& category : kCategories) {
        // Leaves slot 15, the temperature category, empty. Factor never reads it, because
        // RequireFactorCategory throws first.
        if (category.kind != ConversionKind::Factor) continue;
        for (const UnitRow& row : category.units)
            cache[category.code].push_back(SixByteReal::Nearest(row.factor).ToExtended());
    }
    // The values went through SixByteReal before being widened, so they carry that format's
    // rounding and match what StoredFactor returns. Widening row.factor directly could give
    // different digits.
    return cache;
}

}  // namespace

// The span views the table itself, so references taken from it outlive the call.
std::span<const Category> Categories() { return kCategories; }

const Category& CategoryByCode(int code) {
    if (code < 1 || code > kCategoryCount)
        throw std::out_of_range("category code " + std::to_string(code) + " outside 1 to 39");
    // Relies on the table being in code order without gaps: code 1 is at position 0 and code 39 at
    // position 38. An entry put elsewhere would be returned for the wrong code.
    return kCategories[code - 1];
}

// Compares captions only, not titles: "에너지" gives 10, while that category's title "에너지 변환" gives
// nothing.
std::optional<int> FindCategoryCode(std::string_view caption) {
    for (const Category& category : kCategories)
        if (category.caption == caption) return category.code;
    return std::nullopt;
}

// A linear search that compares whole names, letter case and blanks included. If a name stood
// twice in a list, the lower index would win.
std::optional<int> FindUnitIndex(const Category& category, std::string_view name) {
    for (int i = 0; i <= category.HighestIndex(); ++i)
        if (category.units[i].name == name) return i;
    return std::nullopt;
}

SixByteReal StoredFactor(const Category& category, int index) {
    // Checked before the index, so the temperature category gives a logic_error whatever the index
    // is.
    RequireFactorCategory(category);
    return SixByteReal::Nearest(RowOf(category, index).factor);
}

// Works from the cache instead of rounding the factor anew. The category must come from the table
// above, because its code selects the cache slot.
Extended Factor(const Category& category, int index) {
    RequireFactorCategory(category);
    // Called only for its bounds check; the row is not needed. The vector read below does not
    // check its index.
    RowOf(category, index);
    // The language runs this initialisation once even when several threads arrive together, and
    // tries again on the next call if it threw. Standing after the checks, it is not reached by a
    // rejected call.
    static const FactorCache cache = BuildFactorCache();
    return cache[category.code][index];
}

}  // namespace mevrano
