// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/reading.h"

#include <algorithm>
#include <iterator>

#include "core/phrase/added_units.h"
#include "core/phrase/limits.h"
#include "core/phrase/lead.h"
#include "core/phrase/names.h"
#include "core/phrase/number.h"
#include "core/phrase/shapes.h"
#include "core/phrase/split.h"
#include "core/text/word_lists.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

bool IsLetter(char32_t c) {
    return (c >= U'\uAC00' && c <= U'\uD7A3') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// A word of Hangul or letters with a topic or subject particle at its end
// that is no unit ("아파트는", "TV는"): a word for what is measured. A
// digit makes it none ("6 ft 1은" is no apartment).
bool IsMeasuredWord(std::string_view word) {
    const auto particle = std::find_if(std::begin(PhraseTopicParticles), std::end(PhraseTopicParticles),
                                       [&](std::string_view p) { return word.ends_with(p); });
    if (particle == std::end(PhraseTopicParticles) || word.size() == particle->size()) return false;
    // "무게는", "면적은": a word for what is measured needs no reading.
    if (IsOneOf(word.substr(0, word.size() - particle->size()), PhraseMeasureWords)) return true;
    for (std::size_t i = 0; i < word.size();) {
        const Utf8Character c = Utf8At(word, i);
        if (!IsLetter(c.code)) return false;
        i += c.length;
    }
    return ReadWord(word).empty();
}

// A word of Hangul alone that is no unit ("아파트"), of two syllables or more.
bool IsBareHangulWord(std::string_view word) {
    if (word.size() < 6) return false;
    for (std::size_t i = 0; i < word.size();) {
        const Utf8Character c = Utf8At(word, i);
        if (c.code < U'\uAC00' || c.code > U'\uD7A3') return false;
        i += c.length;
    }
    return ReadWord(word).empty();
}

bool ShareACategory(const UnitReadings& from, const UnitReadings& to) {
    return std::any_of(from.begin(), from.end(), [&](const UnitReading& r) { return to.Has(*r.category); });
}

// Tries the words as source, optional separators and target, the source
// taking one word more each time, and keeps the first split whose units
// share a category; failing that, the most telling failure.
class SplitSearch {
public:
    SplitSearch(const Words& words, const Shaped& shaped, Reading& reading)
        : words_(words),
          quantity_(shaped.quantity),
          before_(shaped.before),
          unitAgainstNumber_(shaped.unitAgainstNumber),
          reading_(reading) {}

    void Run() {
        if (Search()) return;
        // A target of two units ("ft in") only where no split reads otherwise:
        // the search over its splits costs more than the common phrase should.
        if (best_ == Failure::UnknownTarget) {
            twoTargets_ = true;
            if (Search()) return;
        }
        // "300 k to C": a name that reads only beside a unit of its quantity,
        // where nothing else reads.
        if (HasPartneredName()) {
            partnered_ = true;
            if (Search()) return;
        }
        if (best_ == Failure::None) FailOnSource();
        // "3 centimetr to mm": a word one slip from a long name reads as that
        // name, where nothing else reads; the answer shows the name meant.
        if (best_ == Failure::UnknownSource || best_ == Failure::UnknownTarget) {
            const Reading failed = reading_;
            const Failure failedBest = best_;
            slips_ = true, twoTargets_ = false, partnered_ = false;
            if (Search()) return;
            reading_ = failed;
            best_ = failedBest;
        }
    }

    // Words first to last - 1 as a name; one word that reads as no name,
    // in the pass over slips, as the name it is a slip from.
    UnitReadings Named(std::size_t first, std::size_t last) const {
        UnitReadings readings = ReadName(words_.Folded(first, last));
        if (readings.empty() && slips_ && last - first == 1) readings = ReadSlipped(words_[first]);
        return readings;
    }

private:
    bool Search() {
        const std::size_t n = words_.size();
        for (std::size_t s = 1; s <= std::min(n, kLongestName); ++s) {
            UnitReadings from = ReadSource(s);
            std::size_t t = s;
            if (from.empty() && partnered_) {
                while (t < n && IsSeparator(words_[t])) ++t;
                if (t < n && n - t <= kLongestName)
                    from = ReadPartnered(words_.Folded(0, s), ReadName(words_.Folded(t, n)));
            }
            if (from.empty()) continue;
            while (t < n && IsSeparator(words_[t])) ++t;
            if (TrySplit(s, from, t)) return true;
            // "5 ft in", "5 ft to in": a connector word that ends the phrase may be the target.
            if (t == n && t > s && IsConnectorWord(words_[n - 1]) && !ReadName(words_.Folded(n - 1, n)).empty() &&
                TrySplit(s, from, n - 1))
                return true;
        }
        return false;
    }

    // The units source words 0 to s - 1 name, of the quantity the shaping
    // decided where it did.
    UnitReadings ReadSource(std::size_t s) const {
        const UnitReadings named = WithAddedUnits(Named(0, s), words_.Folded(0, s), before_);
        if (quantity_ == nullptr) return named;
        UnitReadings kept;
        for (const UnitReading& r : named)
            if (r.category == quantity_) kept.Add(r);
        return kept;
    }

    // Source words 0 to s - 1, target words t on; true when they are read.
    bool TrySplit(std::size_t s, const UnitReadings& from, std::size_t t) {
        const std::size_t n = words_.size();
        if (t == n && t > s) {
            Fail(Failure::NothingAfterConnector, words_[t - 1]);
            return false;
        }
        if (t == n) return SucceedWithoutTarget(s, from);
        const std::string_view target = words_.Span(t, n);
        UnitReadings to = n - t > kLongestName ? UnitReadings{} : ReadTarget(t, from);
        if (to.empty() && partnered_ && n - t <= kLongestName) to = ReadPartnered(words_.Folded(t, n), from);
        if (to.empty()) to = ReadLedTarget(t);
        if (to.empty()) {
            if (twoTargets_ && TryTwoTargets(from, t)) return true;
            Fail(Failure::UnknownTarget, target);
            return PassOverMeasured(s, from, t);
        }
        if (!ShareACategory(from, to)) {
            // "2 T to ml": a source read only beside a unit of its quantity.
            const UnitReadings beside = WithUnitsBeside(from, words_.Folded(0, s), to);
            if (ShareACategory(beside, to)) return Succeed(beside, to, true);
            // "10 m/s는 몇 킬로": a name of another quantity that means this one beside it.
            if (n - t <= kLongestName)
                if (UnitReadings partnered = ReadPartnered(words_.Folded(t, n), from); !partnered.empty())
                    return Succeed(from, partnered, true);
            if (Fail(Failure::DifferentThings, words_.Span(0, s))) {
                reading_.otherWord = target;
                reading_.from = from;
                reading_.to = to;
            }
            return false;
        }
        return Succeed(from, to, true);
    }

    UnitReadings ReadTarget(std::size_t t, const UnitReadings& from) const {
        const FoldedSpan name = words_.Folded(t, words_.size());
        return WithUnitsBeside(WithAddedUnits(Named(t, words_.size()), name, before_), name, from);
    }

    // "30평 아파트는 몇 제곱미터", "2근의 무게는 몇 kg", "30평 아파트의 면적":
    // words for what is measured right after the source, passed over as
    // those before the number are, where the rest reads or nothing follows.
    bool PassOverMeasured(std::size_t s, const UnitReadings& from, std::size_t t) {
        constexpr std::size_t kMostMeasured = 3;
        const std::size_t n = words_.size();
        if (t != s) return false;
        // A bare word ("25평 아파트 면적은") is passed over only right before
        // one with its particle.
        std::size_t u = t;
        for (std::size_t passed = 0; passed < kMostMeasured && u < n; ++passed) {
            if (!IsMeasuredWord(words_[u]) &&
                !(u + 1 < n && IsMeasuredWord(words_[u + 1]) && IsBareHangulWord(words_[u])))
                break;
            ++u;
            while (u < n && IsSeparator(words_[u])) ++u;
        }
        if (u == t) return false;
        if (u == n) return SucceedWithoutTarget(s, from);
        return TrySplit(s, from, u);
    }

    // "화씨 몇 도", "초속 몇 m로": a scale or a speed word, then its unit, with
    // fillers between.
    UnitReadings ReadLedTarget(std::size_t t) const {
        const std::size_t n = words_.size();
        std::size_t u = t + 1;
        while (u < n && IsFiller(words_[u])) ++u;
        if (u + 1 != n) return {};
        const std::string_view unit = LedTargetUnit(words_[t], words_[u]);
        return unit.empty() ? UnitReadings{} : ReadWord(unit);
    }

    // "1.78 m to ft in", "185 cm in feet and inches", "3.75 시간을 시간 분으로":
    // a target of two units of the source's quantity, the first counted whole.
    bool TryTwoTargets(const UnitReadings& from, std::size_t t) {
        const std::size_t n = words_.size();
        for (std::size_t k = t + 1; k < n && k - t <= kLongestName; ++k) {
            const UnitReadings first = ReadName(words_.Folded(t, k));
            if (first.empty()) continue;
            std::size_t u = k;
            while (u < n && IsOneOfIgnoringCase(words_[u], PhraseUnitJoiners)) ++u;
            if (u == n || n - u > kLongestName) continue;
            const UnitReadings second = ReadName(words_.Folded(u, n));
            for (const UnitReading& a : first) {
                for (const UnitReading& b : second) {
                    // A temperature is no whole count of one unit and a rest in another.
                    if (a.category != b.category || a.index == b.index || !from.Has(*a.category) ||
                        a.category->kind == ConversionKind::Temperature)
                        continue;
                    UnitReadings to;
                    to.Add(a);
                    reading_.secondTo = b;
                    reading_.hasSecondTo = true;
                    return Succeed(from, to, true);
                }
            }
        }
        return false;
    }

    // "100원" is a price and "5G" a network: such a name written against the
    // number is a unit only with a target.
    bool SucceedWithoutTarget(std::size_t s, const UnitReadings& from) {
        const std::string_view source = words_.Span(0, s);
        if (unitAgainstNumber_ && IsOneOf(TypedName(source), PhraseNamesNeedingATarget)) {
            Fail(Failure::NeedsATarget, source);
            return false;
        }
        return Succeed(from, {}, false);
    }

    bool Succeed(const UnitReadings& from, const UnitReadings& to, bool hasTarget) {
        reading_.failure = Failure::None;
        reading_.from = from;
        reading_.to = to;
        reading_.hasTarget = hasTarget;
        return true;
    }

    // Keeps the failure when it tells more than the one kept. Whether it was
    // kept; the search goes on either way.
    bool Fail(Failure failure, std::string_view word) {
        if (failure <= best_) return false;
        best_ = failure;
        reading_.failure = failure;
        reading_.word = word;
        return true;
    }

    // No split has a source unit: quote the words before the connector, or
    // before a last word that is a unit, or all of them.
    void FailOnSource() {
        const std::size_t n = words_.size();
        std::size_t end = n;
        for (std::size_t i = 1; i < n; ++i) {
            if (IsConnector(words_[i])) {
                end = i;
                break;
            }
        }
        if (end == n && n >= 2 && !ReadName(words_.Folded(n - 1, n)).empty()) end = n - 1;
        Fail(Failure::UnknownSource, words_.Span(0, end));
    }

    bool HasPartneredName() const {
        for (std::size_t i = 0; i < words_.size(); ++i)
            if (IsPartneredName(words_[i])) return true;
        return false;
    }

    const Words& words_;
    const Category* quantity_;
    WordsBefore before_;
    bool unitAgainstNumber_;
    Reading& reading_;
    Failure best_ = Failure::None;
    bool twoTargets_ = false;
    bool partnered_ = false;
    bool slips_ = false;
};

}  // namespace

namespace {

Failure FailureOf(ShapeFailure failure) {
    switch (failure) {
    case ShapeFailure::None: break;
    case ShapeFailure::NoNumber: return Failure::NoNumber;
    case ShapeFailure::ZeroDenominator: return Failure::ZeroDenominator;
    case ShapeFailure::TooLong: return Failure::TooLong;
    }
    return Failure::None;
}

}  // namespace

Reading Read(std::string_view text, NumberMarks marks, ShapeRoom& room) {
    Reading reading;
    if (text.size() > kPhraseLimit) {
        reading.failure = Failure::TooLong;
        return reading;
    }
    reading.phrase = TrimPhrase(text);
    if (reading.phrase.empty()) {
        reading.failure = Failure::Empty;
        return reading;
    }
    const Shaped shaped = ShapePhrase(reading.phrase, marks, room);
    if (shaped.failure != ShapeFailure::None) {
        reading.failure = FailureOf(shaped.failure);
        reading.word = shaped.word;
        return reading;
    }
    const NumberScan number =
        shaped.numberEnd > 0 ? NumberScan{shaped.numberEnd, false} : ScanNumber(shaped.text, marks);
    if (number.end == 0) {
        reading.failure = Failure::NoNumber;
        return reading;
    }
    reading.number = shaped.text.substr(0, number.end);
    if (number.malformed) {
        reading.failure = Failure::MalformedNumber;
        reading.word = MalformedNumber(shaped.text);
        return reading;
    }
    Words words;
    if (!words.Split(shaped.text.substr(number.end))) {
        reading.failure = Failure::TooManyWords;
        return reading;
    }
    words.DropOuterFillers();
    if (words.size() == 0) {
        reading.failure = Failure::NoUnit;
        return reading;
    }
    words.Fold();
    reading.before = shaped.before;
    SplitSearch(words, shaped, reading).Run();
    return reading;
}

}  // namespace mevrano::phrasing
