// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number marks of the machine's locale, as the C library knows them.
// WebAssembly builds, whose C library knows only the C locale, take
// number_marks_node.cpp instead; the build picks one.
#include <langinfo.h>
#include <locale.h>

#include "core/number_marks.h"

namespace mevrano {

NumberMarks LoadNumberMarks() {
    NumberMarks marks;
    const locale_t machine = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (machine == static_cast<locale_t>(0)) return marks;
    marks.decimal = MarkOrDefault(nl_langinfo_l(RADIXCHAR, machine), marks.decimal);
    marks.grouping = MarkOrDefault(nl_langinfo_l(THOUSEP, machine), marks.grouping);
    freelocale(machine);
    return marks;
}

}  // namespace mevrano
