// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The unit pairs a batch run has resolved, by the names as written, so that
// each distinct CATEGORY<TAB>FROM<TAB>TO is looked up in the catalogue once,
// in memory that stays within a fixed bound whatever the lines hold.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "cli/converter_cli.h"

namespace mevrano::cli {

class UnitPairCache {
public:
    // The pair the line's three names give; throws UsageError as
    // ResolveUnitPair does, and remembers only pairs that resolved.
    const UnitPair& Resolve(const BatchLine& fields);

private:
    // Enough for every pair a real file names; a file of ever new
    // spellings empties it now and then instead of growing without end.
    static constexpr std::size_t kMostPairs = 4096;
    // Longer than any three names the lists hold; a longer spelling (an
    // index padded with zeros) is resolved anew each time and never kept,
    // so the cache holds at most kMostPairs * kLongestKey bytes of keys.
    static constexpr std::size_t kLongestKey = 256;

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, UnitPair, Hash, std::equal_to<>> pairs_;
    std::string key_;
    UnitPair unkept_{};  // the answer for a key too long to keep
};

}  // namespace mevrano::cli
