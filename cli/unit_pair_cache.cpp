// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/unit_pair_cache.h"

namespace mevrano::cli {

namespace {

// The three names with their tabs; a tab cannot be part of a name. Fields
// split from one line already stand so in it, and need no copy.
std::string_view KeyOf(const BatchLine& fields, std::string& buffer) {
    const char* start = fields.category.data();
    const char* end = fields.to.data() + fields.to.size();
    if (fields.from.data() == start + fields.category.size() + 1 &&
        fields.to.data() == fields.from.data() + fields.from.size() + 1 && start[fields.category.size()] == '\t' &&
        start[fields.category.size() + 1 + fields.from.size()] == '\t')
        return std::string_view(start, end - start);
    buffer.assign(fields.category);
    buffer += '\t';
    buffer += fields.from;
    buffer += '\t';
    buffer += fields.to;
    return buffer;
}

}  // namespace

const UnitPair& UnitPairCache::Resolve(const BatchLine& fields) {
    const std::size_t keyLength = fields.category.size() + fields.from.size() + fields.to.size() + 2;
    if (keyLength > kLongestKey) return unkept_ = ResolveUnitPair(fields.category, fields.from, fields.to);
    const std::string_view key = KeyOf(fields, key_);
    if (const auto known = pairs_.find(key); known != pairs_.end()) return known->second;
    const UnitPair resolved = ResolveUnitPair(fields.category, fields.from, fields.to);
    if (pairs_.size() >= kMostPairs) pairs_.clear();
    return pairs_.emplace(key, resolved).first->second;
}

}  // namespace mevrano::cli
