// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The categories' names in English, for users who do not read the Korean
// captions: what they may type to find a category.
#pragma once

#include <string_view>

namespace mevrano {

// In code order, lower case, words separated by one blank.
extern const std::string_view CategoryEnglishNames[39];

}  // namespace mevrano
