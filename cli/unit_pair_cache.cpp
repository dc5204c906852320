// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/unit_pair_cache.h"

namespace mevrano::cli {

const UnitPair& UnitPairCache::Resolve(const BatchLine& fields) {
    // The three names with their tabs; a tab cannot be part of a name.
    key_.assign(fields.category);
    key_ += '\t';
    key_ += fields.from;
    key_ += '\t';
    key_ += fields.to;
    if (const auto known = pairs_.find(std::string_view(key_)); known != pairs_.end()) return known->second;
    const UnitPair resolved = ResolveUnitPair(fields.category, fields.from, fields.to);
    if (pairs_.size() >= kMostPairs) pairs_.clear();
    return pairs_.emplace(key_, resolved).first->second;
}

}  // namespace mevrano::cli
