// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One value from text to text: the program's path against the plainest
// C library path that does the same arithmetic, and against the same path
// with the software extended type; the reader alone beside strtold_l.
//
// MEVRANO_BENCH_ITERATIONS=N runs every benchmark exactly N times, once, for
// counting instructions under callgrind (Ir of a function / N).
#include <benchmark/benchmark.h>

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench/pipeline_bench.h"
#include "core/number/decimal_image.h"

namespace {

using mevrano_bench::kCentimetre;
using mevrano_bench::kInch;
using mevrano_bench::kInput;
using mevrano_bench::kLength;

void IterationsAsAsked(benchmark::internal::Benchmark* benchmark) {
    if (const char* setting = std::getenv("MEVRANO_BENCH_ITERATIONS"))
        benchmark->Iterations(std::strtoll(setting, nullptr, 10));
}
// Beside ParseConvertFormat/SoftExtended (conversion_bench_soft.cpp), where
// this build's Extended is the x87's.
BENCHMARK(mevrano_bench::ParseConvertFormatOnce)->Name("ParseConvertFormat")->Apply(IterationsAsAsked);

void ConvertTextOnly(benchmark::State& state) {
    const mevrano::Category& length = mevrano::CategoryByCode(kLength);
    for (auto _ : state) {
        std::string text = mevrano::ConvertText(length, kInch, kCentimetre, kInput);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ConvertTextOnly)->Apply(IterationsAsAsked);

void ParseOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mevrano::ParseNumber(kInput, {}));
}
BENCHMARK(ParseOnly)->Apply(IterationsAsAsked);

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

void StrtoldOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(strtold_l(kInput, nullptr, CLocale()));
}
BENCHMARK(StrtoldOnly)->Apply(IterationsAsAsked);

// The values of the batch benchmark's lines, and numbers of up to 19 digits
// over the whole range.
const std::vector<std::string>& ParseSample() {
    static const std::vector<std::string> sample = [] {
        std::vector<std::string> texts = {"-0.5", "1e3", "2.5e-3", "42", ".5", "6.02214E23", "1e-300"};
        std::mt19937_64 random(17);
        std::uniform_int_distribution<int> everyday(0, 999999999), anyExponent(-4950, 4913);
        for (int i = 0; i < 512; ++i) texts.push_back(std::to_string(everyday(random) / 1000.0));
        for (int i = 0; i < 512; ++i)
            texts.push_back(std::to_string(random() % 10000000000000000000u) + "e" +
                            std::to_string(anyExponent(random)));
        return texts;
    }();
    return sample;
}

template <typename Read>
void ReadSample(benchmark::State& state, Read read) {
    const auto& sample = ParseSample();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(read(sample[i].c_str()));
        i = (i + 1) % sample.size();
    }
}
void ParseSampleTexts(benchmark::State& state) {
    ReadSample(state, [](const char* text) { return mevrano::ParseNumber(text, {}); });
}
void StrtoldSampleTexts(benchmark::State& state) {
    ReadSample(state, [](const char* text) { return strtold_l(text, nullptr, CLocale()); });
}
BENCHMARK(ParseSampleTexts)->Apply(IterationsAsAsked);
BENCHMARK(StrtoldSampleTexts)->Apply(IterationsAsAsked);

void FormatOnly(benchmark::State& state) {
    const mevrano::Extended value = 3135.806212L;
    for (auto _ : state) {
        std::string text = mevrano::FormatResult(value, {});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatOnly)->Apply(IterationsAsAsked);

// strtold, one multiply and one divide, snprintf: no checks, no exact rounding.
void FloorStrtoldSnprintf(benchmark::State& state) {
    long double toFactor = 100.0L, fromFactor = 39.37007874L;
    benchmark::DoNotOptimize(toFactor);
    benchmark::DoNotOptimize(fromFactor);
    char out[64];
    for (auto _ : state) {
        const long double value = std::strtold(kInput, nullptr);
        std::snprintf(out, sizeof out, "%.7Lg", value * toFactor / fromFactor);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(FloorStrtoldSnprintf)->Apply(IterationsAsAsked);

// ---- candidates for the 18-digit image, side by side -------------------

// Everyday magnitudes and the whole range, so no candidate is timed on one
// lucky value.
const std::vector<mevrano::Extended>& ImageSample() {
    static const std::vector<mevrano::Extended> sample = [] {
        std::mt19937_64 random(10);
        std::uniform_real_distribution<double> everyday(-6, 9);
        std::uniform_int_distribution<int> anyPowerOfTwo(-16382, 16383);
        std::vector<mevrano::Extended> values;
        for (int i = 0; i < 1024; ++i) {
            if (i % 4 == 3) {
                values.push_back(mevrano::ScaleByPowerOfTwo(
                    static_cast<mevrano::Extended>(random() | (UINT64_C(1) << 63)), anyPowerOfTwo(random) - 63));
            } else {
                values.push_back(std::pow(10.0L, static_cast<long double>(everyday(random))));
            }
        }
        return values;
    }();
    return sample;
}

template <mevrano::EighteenDigits (*Image)(mevrano::Extended)>
void EighteenDigitImage(benchmark::State& state) {
    const auto& sample = ImageSample();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Image(sample[i]));
        i = (i + 1) % sample.size();
    }
}

// glibc's exact printf, under a C locale for this thread only so that the
// process locale never changes the decimal point.
mevrano::EighteenDigits SnprintfEighteenDigits(mevrano::Extended value) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const locale_t previous = uselocale(c);
    std::array<char, 64> text;
    std::snprintf(text.data(), text.size(), "%.17Le", static_cast<long double>(mevrano::Abs(value)));
    uselocale(previous);
    std::uint64_t digits = text[0] - '0';
    for (int i = 2; i < 19; ++i) digits = digits * 10 + (text[i] - '0');
    return {digits, std::atoi(text.data() + 20) + 1};
}

BENCHMARK(EighteenDigitImage<mevrano::ExactEighteenDigits>)
    ->Name("Image/to_chars(scientific,17)")
    ->Apply(IterationsAsAsked);
BENCHMARK(EighteenDigitImage<SnprintfEighteenDigits>)
    ->Name("Image/snprintf(%.17Le)+uselocale(C)")
    ->Apply(IterationsAsAsked);
BENCHMARK(EighteenDigitImage<mevrano::FastEighteenDigits>)
    ->Name("Image/128-bit table+exact fallback")
    ->Apply(IterationsAsAsked);

}  // namespace
