// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/category_names.h"

namespace mevrano {

const std::string_view CategoryEnglishNames[39] = {
    "length",                     // 1 길이
    "area",                       // 2 면적
    "volume",                     // 3 체적
    "flow",                       // 4 유량
    "time",                       // 5 시간
    "velocity",                   // 6 속도
    "mass",                       // 7 질량
    "density",                    // 8 밀도
    "force",                      // 9 힘
    "energy",                     // 10 에너지
    "power",                      // 11 동력
    "pressure",                   // 12 압력
    "angle",                      // 13 각
    "illuminance",                // 14 조도
    "temperature",                // 15 온도
    "heat flux",                  // 16 열유속
    "thermal conductivity",       // 17 열전도율
    "heat generation rate",       // 18 열발생율
    "heat transfer coefficient",  // 19 열전달율
    "angular velocity",           // 20 각속도
    "viscosity",                  // 21 점성계수
    "kinematic viscosity",        // 22 동점성계수
    "torque",                     // 23 토크
    "specific weight",            // 24 비중
    "surface tension",            // 25 표면장력
    "specific volume",            // 26 비체적
    "specific heat",              // 27 비열
    "mass flow rate",             // 28 질량유량
    "enthalpy",                   // 29 엔탈피
    "entropy",                    // 30 엔트로피
    "diffusivity",                // 31 확산계수
    "heat capacity",              // 32 열용량
    "magnetic flux",              // 33 자속
    "capacitance",                // 34 정전용량
    "electric charge",            // 35 전하량
    "electric current",           // 36 전류
    "voltage",                    // 37 전압
    "inductance",                 // 38 인덕턴스
    "magnetic field",             // 39 자기장
};

}  // namespace mevrano
