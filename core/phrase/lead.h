// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The words before a phrase's number: a question's frame ("how many",
// "what is"), a target named first ("feet in 3 meters"), a temperature
// scale, a speed or "영하" ("섭씨 영하 12도", "시속 80km"), and words for
// what is measured ("아파트 84㎡"), which are passed over.
#pragma once

#include <string_view>

namespace mevrano::phrasing {

// What the words before the number say: a scale, a speed, below zero, a
// target named first ("feet in 3 meters").
struct Lead {
    std::string_view scale;
    std::string_view speed;
    bool belowZero = false;
    bool minus = false;  // a minus sign apart from the number ("- 5 inch", "-½")
    std::string_view target;
    bool tooLong = false;  // more words for what is measured than a phrase has, or no text
};

Lead ReadLead(std::string_view text);

// A velocity unit by its list name for a speed word and the distance unit
// that starts `rest` ("시속" and "km" are "km/hr"), the distance taken off;
// nothing where there is no such unit.
std::string_view SpeedUnit(std::string_view speed, std::string_view& rest);

// A target named as a lead names the source: a scale and its degree ("화씨
// 몇 도") or a speed and its distance unit ("초속 몇 m"). The temperature or
// velocity unit by its list name; nothing where the words are no such pair.
std::string_view LedTargetUnit(std::string_view leadWord, std::string_view unitWord);

}  // namespace mevrano::phrasing
