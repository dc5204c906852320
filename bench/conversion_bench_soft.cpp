// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pipeline of conversion_bench.cpp with the software extended type: this
// file and a second copy of the core are built with MEVRANO_SOFT_EXTENDED
// and their namespace renamed (bench/CMakeLists.txt), so that both types are
// timed in one run of one program.
#include <cstdlib>

#include "bench/pipeline_bench.h"

namespace {

void IterationsAsAsked(benchmark::internal::Benchmark* benchmark) {
    if (const char* setting = std::getenv("MEVRANO_BENCH_ITERATIONS"))
        benchmark->Iterations(std::strtoll(setting, nullptr, 10));
}

BENCHMARK(mevrano_bench::ParseConvertFormatOnce)->Name("ParseConvertFormat/SoftExtended")->Apply(IterationsAsAsked);

}  // namespace
