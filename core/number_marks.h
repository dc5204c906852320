// The decimal and grouping marks of number text, taken from the machine's
// locale. Both are single bytes and are compared byte for byte.
#pragma once

namespace mevrano {

inline constexpr char kDefaultDecimalMark = '.';
inline constexpr char kDefaultGroupingMark = ',';

inline char DecimalMark = kDefaultDecimalMark;
inline char GroupingMark = kDefaultGroupingMark;

// Reads the numeric category of the locale the environment names (LC_ALL,
// LC_NUMERIC, LANG). A mark that is empty, unreadable or longer than one byte
// keeps its default.
void LoadNumberMarks();

// The rule above for one locale setting; null means unreadable.
char MarkOrDefault(const char* setting, char fallback);

}  // namespace mevrano
