// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One value from text to text, as the window and the converter do it. Both
// benchmark programs' translation units include it: the one built with the
// program's Extended and the one built with the software type, so the two
// are timed on the same code side by side.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/number_text.h"

namespace mevrano_bench {

inline constexpr const char* kInput = "1234.5678";
inline constexpr int kLength = 1, kInch = 6, kCentimetre = 3;

inline void ParseConvertFormatOnce(benchmark::State& state) {
    const mevrano::Category& length = mevrano::CategoryByCode(kLength);
    for (auto _ : state) {
        const mevrano::Extended value = mevrano::ParseNumber(kInput, {});
        std::string text = mevrano::FormatResult(mevrano::Convert(length, kInch, kCentimetre, value), {});
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace mevrano_bench
