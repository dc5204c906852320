// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_marks.h"

#include <cstring>

namespace mevrano {

char MarkOrDefault(const char* setting, char fallback) {
    if (setting == nullptr || std::strlen(setting) != 1) return fallback;
    return setting[0];
}

}  // namespace mevrano
