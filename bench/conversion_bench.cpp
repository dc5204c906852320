// One value from text to text: the program's path against the plainest
// C library path that does the same arithmetic.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/number_text.h"

namespace {

constexpr const char* kInput = "1234.5678";
constexpr int kLength = 1, kInch = 6, kCentimetre = 3;

void ParseConvertFormat(benchmark::State& state) {
    const mevrano::Category& length = mevrano::CategoryByCode(kLength);
    for (auto _ : state) {
        const mevrano::Extended value = mevrano::ParseNumber(kInput, '.');
        std::string text = mevrano::FormatResult(mevrano::Convert(length, kInch, kCentimetre, value), '.');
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
    for (auto _ : state) benchmark::DoNotOptimize(mevrano::ParseNumber(kInput, '.'));
}
BENCHMARK(ParseOnly);

void FormatOnly(benchmark::State& state) {
    const mevrano::Extended value = 3135.806212L;
    for (auto _ : state) {
        std::string text = mevrano::FormatResult(value, '.');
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

}  // namespace
