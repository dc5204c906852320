// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal and grouping marks of number text, taken from the machine's
// locale. Both are single bytes and are compared byte for byte. The program
// loads them once (and the window again when the locale changes) and hands
// them to every parse and format.
#pragma once

namespace mevrano {

struct NumberMarks {
    char decimal = '.';
    char grouping = ',';
};

// Reads the numeric category of the locale the environment names (LC_ALL,
// LC_NUMERIC, LANG). A mark that is empty, unreadable or longer than one byte
// keeps its default.
NumberMarks LoadNumberMarks();

// The rule above for one locale setting; null means unreadable.
char MarkOrDefault(const char* setting, char fallback);

}  // namespace mevrano
