// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's own words and its category grid, read by the desktop window
// and the web page alike.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace mevrano {

// Name a client looks the text up by, and the text. The last three are the
// page's own: its phrase box, and its error box's title and button.
using WindowText = std::pair<std::string_view, std::string_view>;

inline constexpr std::array kWindowTexts{
    WindowText{"caption", "Mevrano  - 시험용 판(1998년 3월 15일)  for Win95 & NT"},
    WindowText{"chooser", "도량형 선택"},
    WindowText{"inputLabel", "변환전의 값"},
    WindowText{"outputLabel", "변환후의 값"},
    WindowText{"fromList", "변환전 단위"},
    WindowText{"toList", "변환후 단위"},
    WindowText{"phraseBox", "빠른 변환"},
    WindowText{"help", "도움말 내용"},
    WindowText{"errorTitle", "Mevrano"},
    WindowText{"errorButton", "OK"},
};

// The text of that name, found while compiling: a name the table lacks
// does not compile.
consteval std::string_view WindowTextOf(std::string_view name) {
    for (const auto& [key, text] : kWindowTexts)
        if (key == name) return text;
    throw "no window text of that name";
}

// Category codes in the window's grid and tab order, three a row: the codes'
// order except that 24 and 25 have each other's places.
inline constexpr std::array kCategoryGridOrder{
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 25, 24, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39,
};

}  // namespace mevrano
