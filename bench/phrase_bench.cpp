// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and answering one typed phrase, and building the name index the
// reader uses. Each case also counts the allocations one phrase costs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/phrase/phrase.h"
#include "core/unit_names.h"
#include "tables/unit_aliases.h"

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// Phrases as people type them: one target, a few words each.
constexpr std::string_view kTypical[] = {
    "3평 m²", "100 lbs to kg", "350F = C", "10 인치를 센티미터로", "1 acre in m2", "60 mph to km/h",
};

// The costliest found, by timing every unit name in the two shapes of
// EveryNamePhrases below: names of several words with particles and
// fillers, a grouped number with an exponent, names of two categories
// answered in both categories' units, and values in three units.
constexpr std::string_view kWorst[] = {
    "-1,234,567.891e-3 degrees fahrenheit를 몇 degrees celsius으로 변환",
    "12 US fluid ounces into UK fluid ounces",
    "100 C",
    "5 분",
    "5 floops to m",
    "1 ft.pdl",  // torque and energy: 15 answers
    "1 킬로",  // kilometre and kilogram: 14 answers
    "-1,234,567.891e-3 miles per hour을 몇 miles per hour으로 변환",
    "2 km 300 m 20 cm to mile",  // three parts, each carried into the next unit
    "1 yard 2 feet 3 inches to centimeters",
    "1 hour 20 minutes 30 seconds를 몇 minutes으로 변환",
    // sentences around the conversion, statements, slips of typing
    "소고기 2근의 무게는 몇 kg인지 알고 싶어요",
    "우리집 32평 아파트의 면적은 몇 제곱미터인가요?",
    "10파운드가 몇 kg인지 궁금해요",
    "1인치는 약 2.5cm 맞나요?",
    "100평은 330㎡ 정도",
    "이백오십그램은 몇 온스인가요",
    "키가 175cm인데 몇 피트인가요",
    "섭씨 30도면 화씨로 몇 도",
    "10 m/s는 몇 킬로",
    "3 centimetr to mm",  // read as the one name a slip away
    "5 inchs to cm",  // two names a slip away: refused, with a suggestion
    "2.1 days to h min",
};

// Shapes beyond number, unit and target: the quantity's word first, number
// words, questions with the target first, fractions, full-width forms,
// prefixes, two-unit values and results; the long ones are the costliest
// found of each.
constexpr std::string_view kShapes[] = {
    "섭씨 영하 12도를 화씨로",
    "삼겹살 두 근 반은 몇 kg이야?",
    "how many meters are in 3 miles",
    "what is half a mile in kilometres",
    "2 3/8 in to mm",
    "１２ｃｍ ｔｏ ｍｍ",
    "3 kV to V",
    "1.2억 km",
    "6 ft 1 in to cm",
    "1.78 m to ft in",
    "185 cm in feet and inches",
    "아파트 84㎡는 몇 평인가요?",
    "300 k to C",
    "2 cubic meters per hour to liters per minute",
    "세시간 반은 몇 분",
    "two and a half feet to cm",
    "1조 2억 3만 4천 원",
    "시속 100km는 초속 몇 m야?",
    "30평 아파트는 몇 제곱미터",
};

// Every name the index holds, alone after a number and, long-winded, as
// both units of a Korean question with a grouped number.
std::vector<std::string> EveryNamePhrases() {
    std::vector<std::string> phrases;
    const auto add = [&](std::string_view name) {
        const std::string n(name);
        phrases.push_back("1 " + n);
        phrases.push_back("-1,234,567.891e-3 " + n + "을 몇 " + n + "으로 변환");
    };
    for (const mevrano::Category& category : mevrano::Categories())
        for (const mevrano::UnitRow& unit : category.units) add(unit.name);
    for (const mevrano::CategoryWords& block : mevrano::UnitAliasBlocks())
        for (const auto aliases : {block.aliases, block.sharedAliases})
            for (const mevrano::UnitAlias& alias : aliases) add(alias.text);
    return phrases;
}

void Answer(benchmark::State& state, std::span<const std::string_view> phrases) {
    mevrano::UnitNameIndex::Shared();
    std::size_t i = 0, answers = 0;
    const long long before = allocations;
    for (auto _ : state) {
        std::vector<mevrano::PhraseAnswer> result = mevrano::TryAnswerPhrase(phrases[i]);
        answers += result.size();
        benchmark::DoNotOptimize(result);
        i = (i + 1) % phrases.size();
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["allocs/phrase"] = static_cast<double>(allocations - before) / iterations;
    state.counters["answers/phrase"] = static_cast<double>(answers) / iterations;
}

// With --benchmark_repetitions, each case also reports its fastest
// repetition: on a shared machine whose speed comes and goes, noise only
// ever adds time.
double Fastest(const std::vector<double>& times) { return *std::min_element(times.begin(), times.end()); }

void AnswerTypicalPhrase(benchmark::State& state) { Answer(state, kTypical); }
BENCHMARK(AnswerTypicalPhrase)->ComputeStatistics("min", Fastest);

void AnswerWorstPhrases(benchmark::State& state) { Answer(state, kWorst); }
BENCHMARK(AnswerWorstPhrases)->ComputeStatistics("min", Fastest);

void AnswerNewShapes(benchmark::State& state) { Answer(state, kShapes); }
BENCHMARK(AnswerNewShapes)->ComputeStatistics("min", Fastest);

// Each shape alone.
void AnswerOneShape(benchmark::State& state) {
    Answer(state, std::span(kShapes).subspan(static_cast<std::size_t>(state.range(0)), 1));
}
BENCHMARK(AnswerOneShape)->DenseRange(0, std::size(kShapes) - 1)->ComputeStatistics("min", Fastest);

// Each worst phrase alone.
void AnswerOneWorstPhrase(benchmark::State& state) {
    Answer(state, std::span(kWorst).subspan(static_cast<std::size_t>(state.range(0)), 1));
}
BENCHMARK(AnswerOneWorstPhrase)->DenseRange(0, std::size(kWorst) - 1)->ComputeStatistics("min", Fastest);

// The mean over every name; the worst of them are in kWorst.
void AnswerEveryName(benchmark::State& state) {
    static const std::vector<std::string> phrases = EveryNamePhrases();
    std::vector<std::string_view> views(phrases.begin(), phrases.end());
    Answer(state, views);
    state.counters["phrases"] = static_cast<double>(views.size());
}
BENCHMARK(AnswerEveryName)->ComputeStatistics("min", Fastest);

// What TryAnswerPhrase costs a desktop search for text that is no phrase.
void RefuseNonPhrase(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(mevrano::TryAnswerPhrase("firefox"));
}
BENCHMARK(RefuseNonPhrase)->ComputeStatistics("min", Fastest);

// The same for texts a launcher is sent that hold no number: a file name,
// a sentence and Korean words.
void RefuseNonPhrases(benchmark::State& state) {
    constexpr std::string_view texts[] = {"report-final.pdf", "open the pod bay doors", "시스템 설정"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mevrano::TryAnswerPhrase(texts[i]));
        i = (i + 1) % std::size(texts);
    }
}
BENCHMARK(RefuseNonPhrases)->ComputeStatistics("min", Fastest);

// Korean words that hold a number word or a digit against a unit's
// syllable, and are no phrase.
void RefuseKoreanWords(benchmark::State& state) {
    constexpr std::string_view texts[] = {"십자가", "천리안", "백두산", "2호선"};
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(mevrano::TryAnswerPhrase(texts[i]));
        i = (i + 1) % std::size(texts);
    }
}
BENCHMARK(RefuseKoreanWords)->ComputeStatistics("min", Fastest);

void BuildAliasIndex(benchmark::State& state) {
    for (auto _ : state) {
        mevrano::UnitNameIndex index;
        benchmark::DoNotOptimize(index.size());
    }
    state.counters["names"] = static_cast<double>(mevrano::UnitNameIndex::Shared().size());
}
BENCHMARK(BuildAliasIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
