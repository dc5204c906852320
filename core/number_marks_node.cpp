// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number marks of a WebAssembly build run by Node.js, whose C library
// knows only the C locale: the locale the environment names is looked up in
// Node's own locale data instead.
#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "core/number_marks.h"

namespace mevrano {
namespace {

// The mark ("decimal" or "group") the POSIX locale `name` writes, when it is
// one ASCII character; 0 otherwise, and for the C locale.
// The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(int, LocaleMarkFromNode, (const char* name, const char* part), {
    const tag = UTF8ToString(name).replace(/[.@].*$/, "").replace("_", "-");
    if (tag === "" || tag === "C" || tag === "POSIX") return 0;
    try {
        const found = new Intl.NumberFormat(tag).formatToParts(12345.5)
            .find(p => p.type === UTF8ToString(part));
        return found && found.value.length === 1 && found.value.charCodeAt(0) < 128
            ? found.value.charCodeAt(0) : 0;
    } catch (e) {
        return 0;
    }
});
// clang-format on

// The first set one of LC_ALL, LC_NUMERIC and LANG, as the C library takes it.
std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

char MarkFromCode(int code, char fallback) {
    const char text[2] = {static_cast<char>(code), '\0'};
    return MarkOrDefault(code != 0 ? text : nullptr, fallback);
}

}  // namespace

NumberMarks LoadNumberMarks() {
    const std::string name = NumericLocaleName();
    NumberMarks marks;
    marks.decimal = MarkFromCode(LocaleMarkFromNode(name.c_str(), "decimal"), marks.decimal);
    marks.grouping = MarkFromCode(LocaleMarkFromNode(name.c_str(), "group"), marks.grouping);
    return marks;
}

}  // namespace mevrano
