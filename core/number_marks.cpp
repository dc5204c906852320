// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_marks.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace mevrano {

// The length is in bytes, so a mark of one character but several UTF-8 bytes, such as a no-break
// space, gives the fallback.
char MarkOrDefault(const char* setting, char fallback) {
    if (setting == nullptr || std::strlen(setting) != 1) return fallback;
    return setting[0];
}

#ifndef __EMSCRIPTEN__  // Node's C library has no locales: number_marks_node.cpp
NumberMarks LoadNumberMarks() {
    NumberMarks marks;
    const locale_t machine = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (machine == static_cast<locale_t>(0)) return marks;
    marks.decimal = MarkOrDefault(nl_langinfo_l(RADIXCHAR, machine), marks.decimal);
    marks.grouping = MarkOrDefault(nl_langinfo_l(THOUSEP, machine), marks.grouping);
    // The setting strings belong to `machine`, so it is freed only after both marks have been
    // copied out as characters.
    freelocale(machine);
    return marks;
}
#endif

}  // namespace mevrano
