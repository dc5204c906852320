// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/unit_names.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <stdexcept>
#include <tuple>

#include "core/text/ascii.h"
#include "core/text/blanks.h"
#include "core/text/full_width.h"
#include "core/text/utf8.h"
#include "tables/sign_variants.h"
#include "tables/unit_aliases.h"

namespace mevrano {
namespace {

// How the character reads in a name; empty for one that is dropped.
std::string_view PlainSign(char32_t code, std::string_view asTyped, char& scratch) {
    if (code == U' ' || code == U'\t' || code == U'^') return {};
    if (code == U'*') return ".";
    if (code < 0x80) return asTyped;  // most of what is typed; no variant below is ASCII
    if (IsBlank(code)) return {};
    if (const char ascii = AsciiOfFullWidth(code)) {
        scratch = ascii;
        return {&scratch, 1};
    }
    const auto variant = std::lower_bound(SignVariants.begin(), SignVariants.end(), code,
                                          [](const SignVariant& v, char32_t c) { return v.code < c; });
    if (variant != SignVariants.end() && variant->code == code) return variant->plain;
    return asTyped;
}

// Names up to this many characters are compared for suggestions.
constexpr std::size_t kLongestSuggestible = 48;

// Levenshtein distance, one row at a time; anything over `limit` comes back
// as limit + 1, as soon as a row shows it.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b, std::size_t limit) {
    std::array<std::size_t, kLongestSuggestible + 1> row;
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        std::size_t rowBest = row[0];
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
            rowBest = std::min(rowBest, row[j]);
        }
        if (rowBest > limit) return limit + 1;
    }
    return std::min(row[b.size()], limit + 1);
}

// A bit for each character, folded modulo 64: a character of one name
// whose bit the other name lacks costs at least one edit.
std::uint64_t CharacterSet(std::u32string_view characters) {
    std::uint64_t set = 0;
    for (const char32_t c : characters) set |= std::uint64_t{1} << (c % 64);
    return set;
}

// The least edit distance the two character sets allow.
std::size_t LeastDistance(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::size_t>(std::max(std::popcount(a & ~b), std::popcount(b & ~a)));
}

// The characters of a text, appended; false for a text too long to compare.
bool AppendCharacters(std::string_view text, std::u32string& out) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count) {
        if (count == kLongestSuggestible) return false;
        const Utf8Character c = Utf8At(text, i);
        out += c.code;
        i += c.length;
    }
    return true;
}

// Whether one slip turns a into b: a character dropped or added, changed,
// or two neighbours swapped.
bool OneSlipApart(std::u32string_view a, std::u32string_view b) {
    if (a.size() > b.size()) std::swap(a, b);
    if (b.size() - a.size() > 1) return false;
    std::size_t i = 0;
    while (i < a.size() && a[i] == b[i]) ++i;
    if (a.size() < b.size()) return a.substr(i) == b.substr(i + 1);
    if (i == a.size()) return false;  // the same
    if (a.substr(i + 1) == b.substr(i + 1)) return true;
    return i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
}

// How far a name of that many characters may be from the one meant: short
// names have too many neighbours for a guess to help, so only a difference
// of letter case counts there.
std::size_t SlipAllowance(std::size_t characters) {
    if (characters <= 2) return 0;
    if (characters == 3) return 1;
    return characters <= 5 ? 2 : 3;
}

std::array<int, kCategoryCount + 1> RanksByCode() {
    std::array<int, kCategoryCount + 1> ranks{};
    for (int place = 0; place < kCategoryCount; ++place) ranks[ReadingOrder[place]] = place;
    return ranks;
}

}  // namespace

bool FoldedName::Append(std::string_view text) {
    if (tooLong_) return false;
    // Written straight into the room left, committed once at the end.
    char* const exact = exact_.spare();
    char* const lowered = lowered_.spare();
    const std::size_t room = exact_.spareSize();
    std::size_t size = 0;
    char scratch = 0;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = Utf8At(text, i);
        const std::string_view plain = PlainSign(c.code, text.substr(i, c.length), scratch);
        i += c.length;
        if (plain.size() > room - size) {
            tooLong_ = true;
            exact_.Clear();
            lowered_.Clear();
            return false;
        }
        for (const char byte : plain) {
            exact[size] = byte;
            lowered[size++] = LowerAscii(byte);
        }
    }
    exact_.Commit(size);
    lowered_.Commit(size);
    return true;
}

bool UnitReadings::Has(const Category& category) const {
    return std::any_of(begin(), end(), [&](const UnitReading& r) { return r.category == &category; });
}

void UnitReadings::Add(UnitReading reading) {
    if (count_ < kMost) items_[count_++] = reading;
}

void UnitNameIndex::Add(std::string_view text, const Category& category, int index, bool catalogueName,
                        bool caseMatters) {
    static const std::array<int, kCategoryCount + 1> ranks = RanksByCode();
    const FoldedName folded(text);
    const auto at = static_cast<std::uint32_t>(keys_.size());
    keys_ += folded.lowered();
    keys_ += folded.exact();
    std::u32string characters;
    if (!AppendCharacters(folded.lowered(), characters)) characters.clear();
    const auto charactersAt = static_cast<std::uint32_t>(characters_.size());
    characters_.insert(characters_.end(), characters.begin(), characters.end());
    entries_.push_back({at, static_cast<std::uint32_t>(folded.lowered().size()), charactersAt,
                        static_cast<std::uint32_t>(characters.size()), CharacterSet(characters), &category, index,
                        ranks[category.code], catalogueName, caseMatters});
}

namespace {

int RequireUnit(const Category& category, std::string_view name, std::string_view what) {
    const std::optional<int> index = FindUnitIndex(category, name);
    if (!index)
        throw std::logic_error(std::string(what) + " \"" + std::string(name) + "\" is no unit of " +
                               std::string(category.caption));
    return *index;
}

}  // namespace

UnitNameIndex::UnitNameIndex() {
    for (const Category& category : Categories())
        for (int i = 0; i <= category.HighestIndex(); ++i) Add(category.units[i].name, category, i, true, false);
    for (const CategoryWords& block : UnitAliasBlocks()) {
        const Category& category = CategoryByCode(block.code);
        for (const auto aliases : {block.aliases, block.sharedAliases})
            for (const UnitAlias& alias : aliases)
                Add(alias.text, category, RequireUnit(category, alias.unit, "the alias's unit"), false,
                    alias.letterCase == LetterCase::Matters);
        for (const std::string_view name : block.defaultTargets)
            defaultTargets_[block.code].push_back(RequireUnit(category, name, "default target"));
    }
    const auto order = [this](const Entry& e) { return std::tuple(Lowered(e), !e.catalogueName, e.rank, e.index); };
    std::sort(entries_.begin(), entries_.end(), [&](const Entry& a, const Entry& b) { return order(a) < order(b); });
    MarkCaseCollisions();
    byLowered_.reserve(entries_.size());
    for (std::uint32_t i = 0; i < entries_.size(); ++i) {
        const auto [place, added] = byLowered_.try_emplace(Lowered(entries_[i]), i, i + 1);
        if (!added) place->second.second = i + 1;
    }
}

// Within one lowered key: a catalogue name takes the letter case of an
// alias row that insists on it, and names of different units that differ
// only in letter case ("mW", "MW"; "ps", "PS") all match only as written.
void UnitNameIndex::MarkCaseCollisions() {
    const auto sameUnit = [](const Entry& a, const Entry& b) { return a.category == b.category && a.index == b.index; };
    for (auto first = entries_.begin(); first != entries_.end();) {
        const auto last =
            std::find_if(first, entries_.end(), [&](const Entry& e) { return Lowered(e) != Lowered(*first); });
        bool collision = false;
        for (auto a = first; a != last; ++a) {
            for (auto b = first; b != last; ++b) {
                if (sameUnit(*a, *b) && b->caseMatters && ExactText(*a) == ExactText(*b)) a->caseMatters = true;
                if (!sameUnit(*a, *b) && ExactText(*a) != ExactText(*b)) collision = true;
            }
        }
        if (collision)
            for (auto e = first; e != last; ++e) e->caseMatters = true;
        first = last;
    }
}

const UnitNameIndex& UnitNameIndex::Shared() {
    static const UnitNameIndex index;
    return index;
}

UnitReadings UnitNameIndex::Read(std::string_view name) const { return Read(FoldedName(name)); }

UnitReadings UnitNameIndex::Read(const FoldedName& name) const {
    if (name.tooLong()) return {};
    return Read(name.exact(), name.lowered());
}

UnitReadings UnitNameIndex::Read(std::string_view exact, std::string_view lowered) const {
    UnitReadings readings;
    const auto found = byLowered_.find(lowered);
    if (found == byLowered_.end()) return readings;
    const auto [first, end] = found->second;
    for (std::uint32_t i = first; i < end; ++i) {
        const Entry& e = entries_[i];
        if (e.caseMatters && ExactText(e) != exact) continue;
        // The first name of each category wins: a catalogue name sorts
        // before the aliases of its key.
        if (readings.Has(*e.category)) continue;
        readings.Add({e.category, e.index});
    }
    if (readings.empty()) return ReadInCapitals(exact, first, end);
    return readings;
}

// "1 km to M", "1 MM to CM": a name typed all in capitals whose folded
// key names one unit only, by a name that has no capitals, is that unit.
// A name with capitals of its own ("mA") stays apart from its capitalised
// form ("MA" is another unit that the lists lack).
UnitReadings UnitNameIndex::ReadInCapitals(std::string_view exact, std::uint32_t first, std::uint32_t end) const {
    UnitReadings readings;
    const auto isCapital = [](char c) { return c >= 'A' && c <= 'Z'; };
    const auto isSmall = [](char c) { return c >= 'a' && c <= 'z'; };
    if (std::none_of(exact.begin(), exact.end(), isCapital) || std::any_of(exact.begin(), exact.end(), isSmall))
        return readings;
    const Entry& only = entries_[first];
    for (std::uint32_t i = first; i < end; ++i) {
        const Entry& e = entries_[i];
        const std::string_view name = ExactText(e);
        if (e.category != only.category || e.index != only.index) return {};
        if (std::any_of(name.begin(), name.end(), isCapital)) return {};
    }
    readings.Add({only.category, only.index});
    return readings;
}

std::optional<std::string_view> UnitNameIndex::Nearest(std::string_view name) const {
    const FoldedName folded(name);
    std::u32string typed;
    if (folded.tooLong() || !AppendCharacters(folded.lowered(), typed) || typed.empty()) return std::nullopt;
    const std::size_t allowance = SlipAllowance(typed.size());
    const std::uint64_t typedSet = CharacterSet(typed);
    const Entry* best = nullptr;
    auto bestScore = std::tuple(allowance + 1, 0, false);
    for (const Entry& entry : entries_) {
        const std::u32string_view candidate(characters_.data() + entry.charactersAt, entry.characterCount);
        if (candidate.empty()) continue;
        const std::size_t m = typed.size(), n = candidate.size();
        if ((m > n ? m - n : n - m) > allowance || LeastDistance(typedSet, entry.characterSet) > allowance) continue;
        const auto score = std::tuple(EditDistance(typed, candidate, allowance), entry.rank, !entry.catalogueName);
        if (score < bestScore) {
            bestScore = score;
            best = &entry;
        }
    }
    if (best == nullptr) return std::nullopt;
    return best->category->units[best->index].name;
}

namespace {

constexpr std::size_t kShortestSlipped = 5;
constexpr std::size_t kLongestSlipped = 128;  // bytes

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

// Calls `visit` with the text and with each text less one of its characters.
template <class Visit>
void ForEachKey(std::string_view text, Visit visit) {
    visit(text);
    std::array<char, kLongestSlipped> shorter;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = Utf8At(text, i).length;
        std::copy_n(text.begin(), i, shorter.begin());
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(i + length), text.end(),
                  shorter.begin() + static_cast<std::ptrdiff_t>(i));
        visit(std::string_view(shorter.data(), text.size() - length));
        i += length;
    }
}

}  // namespace

struct UnitNameIndex::SlipKeys {
    std::unordered_map<std::string, std::vector<std::uint32_t>, TextHash, std::equal_to<>> entries;
};

const UnitNameIndex::SlipKeys& UnitNameIndex::Slips() const {
    std::call_once(slipsBuilt_, [this] {
        auto keys = std::make_shared<SlipKeys>();
        for (std::uint32_t e = 0; e < entries_.size(); ++e) {
            const Entry& entry = entries_[e];
            if (entry.characterCount < kShortestSlipped || entry.length > kLongestSlipped) continue;
            ForEachKey(Lowered(entry), [&](std::string_view key) {
                std::vector<std::uint32_t>& list = keys->entries[std::string(key)];
                if (list.empty() || list.back() != e) list.push_back(e);
            });
        }
        slips_ = std::move(keys);
    });
    return *slips_;
}

UnitReadings UnitNameIndex::OneSlipFrom(std::string_view name) const {
    const FoldedName folded(name);
    const std::string_view lowered = folded.lowered();
    if (folded.tooLong() || lowered.size() > kLongestSlipped) return {};
    // Decoded into a fixed array: a phrase's reading allocates nothing for it.
    std::array<char32_t, kLongestSlipped> characters;
    std::size_t count = 0;
    for (std::size_t i = 0; i < lowered.size(); ++count) {
        const Utf8Character c = Utf8At(lowered, i);
        characters[count] = c.code;
        i += c.length;
    }
    const std::u32string_view typed(characters.data(), count);
    if (typed.size() + 1 < kShortestSlipped) return {};
    const SlipKeys& slips = Slips();
    // Spellings of one unit ("centimeter", "centimetre") are one name meant.
    const Entry* meant = nullptr;
    bool several = false;
    ForEachKey(lowered, [&](std::string_view key) {
        const auto found = slips.entries.find(key);
        if (several || found == slips.entries.end()) return;
        for (const std::uint32_t e : found->second) {
            const Entry& entry = entries_[e];
            const std::u32string_view candidate(characters_.data() + entry.charactersAt, entry.characterCount);
            if (!OneSlipApart(typed, candidate)) continue;
            if (meant != nullptr && Lowered(*meant) != Lowered(entry) &&
                (meant->category != entry.category || meant->index != entry.index))
                several = true;
            if (meant == nullptr) meant = &entry;
        }
    });
    return meant != nullptr && !several ? Read(Lowered(*meant), Lowered(*meant)) : UnitReadings{};
}

}  // namespace mevrano
