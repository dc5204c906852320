// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Signs typed for the same thing in a unit's name ("㎡" and "m2", "℃" and
// "°C"), read as one by the name index.
#pragma once

#include <span>
#include <string_view>

namespace mevrano {

struct SignVariant {
    char32_t code;
    std::string_view plain;  // how the sign reads in a name
};

// Sorted by code.
extern const std::span<const SignVariant> SignVariants;

}  // namespace mevrano
