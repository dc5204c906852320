// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One value from text to text: the program's path against the plainest
// C library path that does the same arithmetic.
#include <benchmark/benchmark.h>

#include <locale.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/decimal_image.h"
#include "core/number_text.h"

namespace {

constexpr const char* kInput = "1234.5678";
constexpr int kLength = 1, kInch = 6, kCentimetre = 3;

void ParseConvertFormat(benchmark::State& state) {
    const mevrano::Category& length = mevrano::CategoryByCode(kLength);
    for (auto _ : state) {
        const mevrano::Extended value = mevrano::ParseNumber(kInput, {});
        std::string text = mevrano::FormatResult(mevrano::Convert(length, kInch, kCentimetre, value), {});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ParseConvertFormat);

void ConvertTextOnly(benchmark::State& state) {
    const mevrano::Category& length = mevrano::CategoryByCode(kLength);
    for (auto _ : state) {
        std::string text = mevrano::ConvertText(length, kInch, kCentimetre, kInput);
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(ConvertTextOnly);

void ParseOnly(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mevrano::ParseNumber(kInput, {}));
}
BENCHMARK(ParseOnly);

void FormatOnly(benchmark::State& state) {
    const mevrano::Extended value = 3135.806212L;
    for (auto _ : state) {
        std::string text = mevrano::FormatResult(value, {});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FormatOnly);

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
BENCHMARK(FloorStrtoldSnprintf);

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
                values.push_back(std::ldexp(static_cast<mevrano::Extended>(random() | (UINT64_C(1) << 63)),
                                            anyPowerOfTwo(random) - 63));
            } else {
                values.push_back(std::pow(10.0L, static_cast<mevrano::Extended>(everyday(random))));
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
    std::snprintf(text.data(), text.size(), "%.17Le", std::fabs(value));
    uselocale(previous);
    std::uint64_t digits = text[0] - '0';
    for (int i = 2; i < 19; ++i) digits = digits * 10 + (text[i] - '0');
    return {digits, std::atoi(text.data() + 20) + 1};
}

BENCHMARK(EighteenDigitImage<mevrano::ExactEighteenDigits>)->Name("Image/to_chars(scientific,17)");
BENCHMARK(EighteenDigitImage<SnprintfEighteenDigits>)->Name("Image/snprintf(%.17Le)+uselocale(C)");
BENCHMARK(EighteenDigitImage<mevrano::FastEighteenDigits>)->Name("Image/128-bit table+exact fallback");

}  // namespace
