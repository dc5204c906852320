// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/added_units.h"

#include "core/phrase/added_unit_list.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "core/checked_arithmetic.h"
#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/names.h"
#include "core/phrase/number.h"

namespace mevrano::phrasing {
namespace {

// Finds units kept in a separate table, AddedUnits, in the names a phrase types, and converts and
// writes values in them. A shared index is built from the table on first use; WithAddedUnits looks
// names up in it and merges its matches with the readings of the listed units, guided by words
// before the value. Each added unit is a ratio times one listed unit, so ConvertReading goes
// through that unit, and ListedValueText tries exact text before falling back on Extended. A
// reading records its place in the table, which AddedUnitOf turns back into the entry.
struct Spelling {
    std::string key;  // folded: lowered, or exact where letter case matters
    const AddedUnit* unit;
    const Category* category;
    int index;  // of the listed unit that defines it
};

constexpr std::string_view kHowMany = "몇";

// The first two bytes of a name, after a "몇" before it.
std::uint16_t StartOf(std::string_view name) {
    if (name.starts_with(kHowMany) && name.size() > kHowMany.size()) name.remove_prefix(kHowMany.size());
    const auto byte = [&](std::size_t i) { return i < name.size() ? static_cast<unsigned char>(name[i]) : 0u; };
    return static_cast<std::uint16_t>(byte(0) << 8 | byte(1));
}

// byKey_ views and points into spellings_, so a copied index would still refer to the original's
// strings. Shared() hands out the one instance by const reference.
class AddedUnitIndex {
public:
    AddedUnitIndex() {
        for (const AddedUnit& unit : AddedUnits) {
            const Category& category = CategoryByCode(unit.category);
            const std::optional<int> index = FindUnitIndex(category, unit.unit);
            // A table entry whose listed unit can't be found makes the first call of Shared()
            // throw, rather than leave a spelling without a unit to convert by.
            if (!index)
                throw std::logic_error("added unit \"" + std::string(unit.name) + "\" names no listed unit \"" +
                                       std::string(unit.unit) + "\"");
            for (const std::string_view spelling : unit.spellings)
                if (!spelling.empty())
                    spellings_.push_back({std::string(FoldedName(spelling).lowered()), &unit, &category, *index});
            if (!unit.besideItsQuantity.empty())
                beside_.push_back({std::string(FoldedName(unit.besideItsQuantity).exact()), &unit, &category, *index});
        }
        // The keys stay where they are from here on, so the map may view them.
        for (const Spelling& s : spellings_) {
            byKey_[s.key].push_back(&s);
            starts_.set(StartOf(s.key));
            longest_ = std::max(longest_, s.key.size());
        }
    }

    static const AddedUnitIndex& Shared() {
        static const AddedUnitIndex index;
        return index;
    }

    // Calls `take` with each spelling the name is, in table order; the name
    // is also read without a particle, an ending or "몇" around it.
    template <class Take>
    void ForEachSpelling(FoldedSpan name, Take take) const {
        if (!MayBeSpelling(name.lowered)) return;
        Take_(name.lowered, take);
        // Only a Hangul syllable ends a particle or an ending, and only "몇" stands before.
        if (!EndsInHangul(name.exact) && !name.exact.starts_with(kHowMany)) return;
        const std::string_view typed = TypedName(name.exact);
        // With nothing stripped, a second lookup would only hand over the same spellings again.
        if (typed.size() == name.exact.size() || typed.empty()) return;
        // The offset is measured in the exact text but cut from the lowered one, so the two must
        // match byte for byte in length, and TypedName must return a view into its argument.
        const std::size_t at = static_cast<std::size_t>(typed.data() - name.exact.data());
        Take_(name.lowered.substr(at, typed.size()), take);
    }

    // The same for the spellings read only beside a unit of their quantity,
    // whose letter case matters.
    template <class Take>
    void ForEachSpellingBeside(FoldedSpan name, Take take) const {
        // The empty test must come first, since front() on an empty view is undefined. The first
        // byte then spares most names the work of TypedName.
        if (name.exact.empty() || std::none_of(beside_.begin(), beside_.end(),
                                               [&](const Spelling& s) { return s.key.front() == name.exact.front(); }))
            return;
        const std::string_view typed = TypedName(name.exact);
        for (const Spelling& s : beside_)
            if (s.key == name.exact || s.key == typed) take(s);
    }

private:
    // Room for the longest particle or ending after a spelling, and "몇" before it.
    static constexpr std::size_t kMostAround = 18;

    // Tests only the lead byte of the last three: "가" is EA B0 80 and "힣" is ED 9E A3. Other
    // characters share these lead bytes, so this is a filter, and TypedName still decides.
    static bool EndsInHangul(std::string_view text) {
        return text.size() >= 3 && static_cast<unsigned char>(text[text.size() - 3]) >= 0xEA &&
               static_cast<unsigned char>(text[text.size() - 3]) <= 0xED;
    }

    // Most names are ruled out by their length or their first two bytes.
    bool MayBeSpelling(std::string_view lowered) const {
        // Sizes are in bytes, three for each Hangul syllable. If kMostAround were smaller than
        // what TypedName can strip, a valid long name would be turned away here before any lookup.
        return !lowered.empty() && lowered.size() <= longest_ + kMostAround && starts_.test(StartOf(lowered));
    }

    template <class Take>
    void Take_(std::string_view key, Take& take) const {
        if (const auto found = byKey_.find(key); found != byKey_.end())
            for (const Spelling* s : found->second) take(*s);
    }

    std::deque<Spelling> spellings_;  // a deque: adding keeps the keys in place
    std::vector<Spelling> beside_;
    // One key can belong to several units; its vector keeps them in table order.
    std::unordered_map<std::string_view, std::vector<const Spelling*>> byKey_;
    std::bitset<1 << 16> starts_;
    std::size_t longest_ = 0;
};

bool IsHangulAt(std::string_view text) {
    return text.size() >= 3 && static_cast<unsigned char>(text[0]) >= 0xEA &&
           static_cast<unsigned char>(text[0]) <= 0xED;
}

// The first word before the value that gives a context.
const AddedContextWord* ContextWordAt(std::string_view before) {
    // Most words are ruled out by the last two bytes of their first
    // syllable: the first tells few syllables apart.
    const auto key = [](std::string_view word) {
        // For "사과" the first syllable is EC 82 AC, so the key is 0x82AC. Words under three bytes
        // share key 0.
        return word.size() < 3 ? 0u : static_cast<unsigned char>(word[1]) << 8 | static_cast<unsigned char>(word[2]);
    };
    static const std::bitset<1 << 16> starts = [&] {
        std::bitset<1 << 16> set;
        for (const AddedContextWord& w : AddedContextWords) set.set(key(w.text));
        return set;
    }();
    for (std::size_t i = SkipBlanks(before, 0); i < before.size(); i = SkipBlanks(before, i)) {
        const std::size_t end = TokenEnd(before, i);
        const std::string_view token = before.substr(i, end - i);
        // Moved on before the tests, so that `continue` also goes to the next word.
        i = end;
        if (!starts.test(key(token))) continue;
        // Beginning with a context word is not enough: what follows it must be something TypedName
        // strips. The first matching word in the text wins, and table order decides only within
        // one word.
        for (const AddedContextWord& w : AddedContextWords)
            if (token.starts_with(w.text) && (token.size() == w.text.size() || TypedName(token) == w.text)) return &w;
    }
    return nullptr;
}

// The pointer difference is the unit's index in AddedUnits, so `s.unit` must point into that table
// and not at a copy.
UnitReading ReadingOf(const Spelling& s) { return {s.category, s.index, static_cast<int>(s.unit - AddedUnits)}; }

// A power of ten ("0.01", "10"), else 0 in `power` and false.
bool PowerOfTen(std::string_view ratio, int& power) {
    const std::size_t one = ratio.find('1');
    if (one == std::string_view::npos) return false;
    const std::size_t point = ratio.find('.');
    for (std::size_t i = 0; i < ratio.size(); ++i)
        if (i != one && i != point && ratio[i] != '0') return false;
    if (point == std::string_view::npos) {
        power = static_cast<int>(ratio.size() - one - 1);
        return one == 0;
    }
    if (point < one) {
        power = -static_cast<int>(one - point);
        return point == 1 && ratio[0] == '0' && one + 1 == ratio.size();
    }
    return false;
}

Extended Ratio(const AddedUnit& unit) { return ParseNumber(unit.ratio); }

// A number's digits without its decimal mark, and how many of them follow it.
bool SplitDigits(std::string_view number, char mark, std::string& digits, long& fractionDigits) {
    const std::size_t at = number.find(mark);
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (i == at) continue;
        if (number[i] < '0' || number[i] > '9') return false;
        digits += number[i];
    }
    fractionDigits = at == std::string_view::npos ? 0 : static_cast<long>(number.size() - at - 1);
    return !digits.empty();
}

// The typed number times the ratio as exact decimal text, in the input
// box's form; false, writing nothing, for a number it cannot split.
bool WriteProduct(std::string_view input, std::string_view ratio, NumberMarks marks, std::string& out) {
    std::string_view number = input;
    std::string sign;
    if (number.starts_with('-') || number.starts_with('+')) {
        if (number[0] == '-') sign = "-";
        number.remove_prefix(1);
    }
    const std::size_t exponentAt = number.find_first_of("eE");
    // The exponent is carried over as typed, because multiplying the digits before it leaves it
    // valid: "2e3" times "30" is "60e3".
    const std::string_view exponent =
        exponentAt == std::string_view::npos ? std::string_view{} : number.substr(exponentAt);
    std::string a, b;
    long aFraction = 0, bFraction = 0;
    if (!SplitDigits(number.substr(0, exponentAt), marks.decimal, a, aFraction) ||
        !SplitDigits(ratio, '.', b, bFraction))
        return false;
    std::vector<int> product(a.size() + b.size(), 0);
    for (std::size_t i = a.size(); i-- > 0;)
        for (std::size_t j = b.size(); j-- > 0;) {
            // Long multiplication from the last digits. A cell holds at most 18 when it is
            // reached, so the sum is at most 18 + 81 = 99 and the carry at most 9. Every cell ends
            // as a single digit, which the conversion to characters relies on.
            const int sum = product[i + j + 1] + (a[i] - '0') * (b[j] - '0');
            product[i + j + 1] = sum % 10;
            product[i + j] += sum / 10;
        }
    std::string digits;
    for (const int d : product) digits += static_cast<char>('0' + d);
    // The product has as many decimals as both factors together. For 1.5 times 0.25 the digits
    // "15" and "025" give "00375"; three decimals leave "00" and "375", written as "0.375".
    const std::size_t point = digits.size() - static_cast<std::size_t>(aFraction + bFraction);
    std::string whole = digits.substr(0, point), fraction = digits.substr(point);
    // Leaves one zero of an all-zero whole part. The part is empty when both factors start with
    // their mark, as in ".5" times ".5", and the next line then supplies the zero.
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    if (whole.empty()) whole = "0";
    // For a fraction of zeros only, npos + 1 wraps to 0 and the whole fraction goes, along with
    // its mark.
    fraction.erase(fraction.find_last_not_of('0') + 1);
    out = sign + whole;
    if (!fraction.empty()) out += marks.decimal + fraction;
    out += exponent;
    return true;
}

}  // namespace

AddedContext WordsBefore::Context() const {
    // The words are scanned at most once per object. None is stored too, so an empty `context_`
    // means not yet looked, not nothing found.
    if (!context_) {
        const AddedContextWord* word = ContextWordAt(text_);
        context_ = word != nullptr ? word->context : AddedContext::None;
    }
    return *context_;
}

// Order matters in the result: units picked by the context come first, then listed units, then
// added units that need no context. A unit whose context doesn't match is left out.
UnitReadings WithAddedUnits(const UnitReadings& listed, FoldedSpan name, const WordsBefore& before) {
    const AddedUnitIndex& index = AddedUnitIndex::Shared();
    const Spelling* matches[UnitReadings::kMost];
    std::size_t count = 0;
    index.ForEachSpelling(name, [&](const Spelling& s) {
        // Two spellings of one unit may fold alike ("큰 술", "큰술").
        const bool seen = std::any_of(matches, matches + count, [&](const Spelling* m) { return m->unit == s.unit; });
        if (!seen && count < UnitReadings::kMost) matches[count++] = &s;
    });
    if (count == 0) return listed;
    const std::span<const Spelling* const> found(matches, count);
    // Saves scanning the words before the value when no match depends on them.
    const bool needsContext = std::any_of(found.begin(), found.end(),
                                          [](const Spelling* s) { return s->unit->context != AddedContext::None; });
    const AddedContext context = needsContext ? before.Context() : AddedContext::None;
    UnitReadings readings;
    for (const Spelling* s : found)
        if (s->unit->context != AddedContext::None && s->unit->context == context) readings.Add(ReadingOf(*s));
    // A copy, so that a picked unit displaces listed readings of its own category, while two
    // listed readings of one category don't displace each other.
    const UnitReadings picked = readings;
    for (const UnitReading& r : listed)
        if (!picked.Has(*r.category)) readings.Add(r);
    const bool hangul = IsHangulAt(name.exact);
    // Two passes take each unit once: those whose `korean` flag agrees with the script the name
    // starts in, then the rest.
    for (const bool korean : {hangul, !hangul})
        for (const Spelling* s : found)
            if (s->unit->context == AddedContext::None && s->unit->korean == korean) readings.Add(ReadingOf(*s));
    return readings;
}

UnitReadings ReadWordWithAdded(std::string_view word) {
    // Must outlive `name`, which views its text.
    const FoldedName folded(word);
    const FoldedSpan name{folded.exact(), folded.lowered()};
    // With no words before it, a lone word never gets the units that need a context.
    return WithAddedUnits(ReadName(name), name, WordsBefore({}));
}

// Both readings must be of one category, since `to.index` is looked up in that of `from`. With a
// ratio of 0.1, 5 becomes 0.5 of the listed unit before Convert; on the way out the value is
// divided by the ratio instead.
Extended ConvertReading(const UnitReading& from, const UnitReading& to, Extended value) {
    if (const AddedUnit* unit = AddedUnitOf(from)) value = Mul(value, Ratio(*unit));
    value = Convert(*from.category, from.index, to.index, value);
    if (const AddedUnit* unit = AddedUnitOf(to)) value = InAddedUnit(*unit, value);
    return value;
}

std::string_view WrittenName(const UnitReading& reading) {
    if (const AddedUnit* unit = AddedUnitOf(reading)) return unit->name;
    return reading.category->units[reading.index].name;
}

const AddedUnit* AddedUnitOf(const UnitReading& reading) {
    return reading.added < 0 ? nullptr : &AddedUnits[reading.added];
}

// Returns the word as the table spells it, without any particle typed after it, or an empty view
// when there is none.
std::string_view ContextWordBefore(std::string_view before) {
    const AddedContextWord* word = ContextWordAt(before);
    return word != nullptr ? word->text : std::string_view{};
}

// Existing readings keep their places and the new ones follow. `partner` is the reading of the
// other unit, and only spellings of a category it has are added.
UnitReadings WithUnitsBeside(const UnitReadings& readings, FoldedSpan name, const UnitReadings& partner) {
    UnitReadings with = readings;
    AddedUnitIndex::Shared().ForEachSpellingBeside(name, [&](const Spelling& s) {
        if (partner.Has(*s.category)) with.Add(ReadingOf(s));
    });
    return with;
}

// Works from the typed text where it can, so digits that Extended could not hold are kept. A power
// of ten only shifts the decimal mark, another ratio is multiplied as text, and input that cannot
// be split, such as one with grouping marks, falls back on `value`.
std::string ListedValueText(const AddedUnit& unit, std::string_view input, Extended value, NumberMarks marks) {
    WrittenNumber written;
    int power = 0;
    if (PowerOfTen(unit.ratio, power)) {
        written.WriteShifted(input, power, marks);
    } else if (std::string product; WriteProduct(input, unit.ratio, marks, product)) {
        return product;
    } else {
        written.WriteExact(Mul(value, Ratio(unit)), marks);
    }
    return std::string(written.view());
}

Extended InAddedUnit(const AddedUnit& unit, Extended listedValue) { return Div(listedValue, Ratio(unit)); }

}  // namespace mevrano::phrasing

namespace mevrano {

std::vector<AddedUnitDefinition> AddedUnitDefinitions() {
    std::vector<AddedUnitDefinition> list;
    for (const AddedUnit& unit : AddedUnits) {
        AddedUnitDefinition& d = list.emplace_back();
        // Built here and so owned by the definition, while the unit, ratio, spellings and source
        // are views.
        d.name = std::string(unit.name) + "(" + std::string(unit.label) + ")";
        d.category = &CategoryByCode(unit.category);
        d.unit = unit.unit;
        d.ratio = unit.ratio;
        for (const std::string_view spelling : unit.spellings)
            if (!spelling.empty()) d.spellings.push_back(spelling);
        if (!unit.besideItsQuantity.empty()) d.spellings.push_back(unit.besideItsQuantity);
        // A unit with both a produce context and a spelling read beside its quantity gets only the
        // first condition; one with neither keeps it empty.
        if (unit.context == AddedContext::Produce)
            d.condition = "after a word for fruit or vegetables before the value (사과 한 근)";
        else if (!unit.besideItsQuantity.empty())
            d.condition = std::string(unit.besideItsQuantity) + " only beside a unit of volume";
        d.source = unit.source;
    }
    return list;
}

}  // namespace mevrano
