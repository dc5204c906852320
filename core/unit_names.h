// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every name a unit is typed by, the catalogue's own and its aliases,
// indexed once for the phrase reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "core/text/fixed_text.h"

namespace mevrano {

// A name as it is matched: blanks dropped; "²" and "^2" as "2", "³" as "3",
// "µ" as "μ", "℃" as "°C", "·" as ".", full-width letters and the squared
// unit signs (㎡, ㎏ ...) as their plain spelling. `lowered` is the same with
// ASCII letters in lower case. A name that would not fit is `tooLong`.
// Texts appended one after another fold as their concatenation, so the
// words of a phrase are folded once and any run of them read as a slice.
class FoldedName {
public:
    FoldedName() = default;
    explicit FoldedName(std::string_view text) { Append(text); }
    // False, leaving the name empty and `tooLong`, when the text does not fit.
    bool Append(std::string_view text);
    std::size_t size() const { return exact_.size(); }
    std::string_view exact() const { return exact_.view(); }
    std::string_view lowered() const { return lowered_.view(); }
    bool tooLong() const { return tooLong_; }

private:
    static constexpr std::size_t kCapacity = 1024;
    FixedText<kCapacity> exact_;
    FixedText<kCapacity> lowered_;
    bool tooLong_ = false;
};

// One unit a name can mean.
struct UnitReading {
    const Category* category;
    int index;
    // A unit the lists lack, defined by the listed unit `index`, as its row
    // in the added units' table; -1 for the listed unit itself. An index,
    // not a pointer, keeps a reading as small as it was.
    int added = -1;
};

// The readings of one name, best first.
class UnitReadings {
public:
    static constexpr std::size_t kMost = 8;
    const UnitReading* begin() const { return items_.data(); }
    const UnitReading* end() const { return items_.data() + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const UnitReading& operator[](std::size_t i) const { return items_[i]; }
    bool Has(const Category& category) const;
    void Add(UnitReading reading);

private:
    std::array<UnitReading, kMost> items_{};
    std::size_t count_ = 0;
};

class UnitNameIndex {
public:
    // Builds the index from the catalogue and the alias tables. Throws
    // std::logic_error when an alias names a unit its category lacks.
    UnitNameIndex();

    // The index every reader shares, built at its first use.
    static const UnitNameIndex& Shared();

    // The units the name means, best first: the catalogue's own names
    // before aliases, then in the alias tables' reading order. A
    // catalogue name shadows other units' aliases in its category.
    UnitReadings Read(std::string_view name) const;
    UnitReadings Read(const FoldedName& name) const;
    // The same for a name already folded, as its two keys.
    UnitReadings Read(std::string_view exact, std::string_view lowered) const;

    // The units a phrase without a target is answered in, as indices.
    std::span<const int> DefaultTargets(const Category& category) const { return defaultTargets_[category.code]; }

    // The catalogue name of the unit one of whose names is nearest the
    // text by edit distance, when one is near enough to be a slip.
    std::optional<std::string_view> Nearest(std::string_view name) const;

    // The units of the one name of five characters or more that the text
    // is a single slip from (a character dropped, doubled, changed, or two
    // swapped: "centimetr", "kilomter"); none where no name or several are.
    UnitReadings OneSlipFrom(std::string_view name) const;

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::uint32_t at;  // where its keys start in keys_: lowered, then exact
        std::uint32_t length;
        std::uint32_t charactersAt;  // its lowered key's characters in characters_
        std::uint32_t characterCount;
        std::uint64_t characterSet;  // one bit per character, folded modulo 64
        const Category* category;
        int index;
        int rank;  // the category's place in the reading order
        bool catalogueName;
        bool caseMatters;
    };

    void Add(std::string_view text, const Category& category, int index, bool catalogueName, bool caseMatters);
    // Every name of five characters or more, by itself and by each text one
    // character shorter it holds: two names a slip apart share a key. Built
    // at the first slip looked up, as most runs never look one up.
    struct SlipKeys;
    const SlipKeys& Slips() const;
    void MarkCaseCollisions();
    UnitReadings ReadInCapitals(std::string_view exact, std::uint32_t first, std::uint32_t end) const;
    std::string_view Lowered(const Entry& entry) const { return {keys_.data() + entry.at, entry.length}; }
    std::string_view ExactText(const Entry& entry) const {
        return {keys_.data() + entry.at + entry.length, entry.length};
    }

    std::string keys_;  // every entry's two keys, back to back
    std::vector<char32_t> characters_;  // every lowered key decoded, for suggestions
    std::vector<Entry> entries_;  // sorted by lowered key, then best first
    // Where each lowered key's entries lie in entries_: first and end.
    std::unordered_map<std::string_view, std::pair<std::uint32_t, std::uint32_t>> byLowered_;
    std::array<std::vector<int>, kCategoryCount + 1> defaultTargets_;
    mutable std::once_flag slipsBuilt_;
    mutable std::shared_ptr<const SlipKeys> slips_;
};

}  // namespace mevrano
