// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The number a phrase starts with, as the input box reads numbers.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/number/extended.h"
#include "core/number_marks.h"
#include "core/text/fixed_text.h"

namespace mevrano::phrasing {

constexpr std::string_view kMinusSign = "\u2212";

// The length of the minus sign ("-" or "−") the text starts with; 0 for none.
std::size_t MinusSignLength(std::string_view text);

struct NumberScan {
    std::size_t end = 0;  // 0: no number
    bool malformed = false;
};

// The number the text starts with, as the input box reads numbers, with
// groups of three digits allowed in its whole part.
NumberScan ScanNumber(std::string_view text, NumberMarks marks);

// The whole of a malformed number, for its message: digits, marks and the sign.
std::string_view MalformedNumber(std::string_view text);

// The number as the input box takes it: less its grouping marks, with a
// typed minus sign (U+2212) as "-".
std::string InputText(std::string_view typed, NumberMarks marks);

// A number the reader writes itself, in the input box's form: a typed
// number shifted by a power of ten, a fraction's quotient, a word's value.
class WrittenNumber {
public:
    // Room for any number a phrase holds, written out: its digits, the
    // zeros a shift writes out (at most 96), a sign, "0." and an exponent.
    // A number cut short would be another number.
    static constexpr std::size_t kCapacity = 512;

    std::string_view view() const { return text_.view(); }
    bool empty() const { return text_.empty(); }
    // The value in the fewest digits that read back as the same extended value.
    void WriteExact(Extended value, NumberMarks marks);
    // The value to the ten significant digits the lists' factors carry: a
    // sum of two units ("2 lb 3 oz" is 35 oz, not 34.99999998).
    void WriteRounded(Extended value, NumberMarks marks);
    // The typed number with its decimal mark moved `power` places: the
    // value as typed text is shifted, never multiplied in binary.
    void WriteShifted(std::string_view typed, int power, NumberMarks marks);
    // A value written with "." as its mark ("0.5"), in the phrase's mark.
    void WriteValue(std::string_view value, NumberMarks marks);
    // A whole number, in digits.
    void WriteWhole(unsigned __int128 value);
    // The number below zero ("영하 5도", "- 5 inch"). A sign already there
    // says the same: "영하 -5도" is no double negative, "영하 +5도" no warmth.
    void WriteNegative(std::string_view number);
    // A whole count in plain digits and a half more ("두 근 반" is "2.5"),
    // written as WriteExact writes it; false, writing nothing, for any
    // other number.
    bool WriteCountAndAHalf(std::string_view number, NumberMarks marks);

private:
    void Append(std::string_view text) { text_.Append(text); }
    void Append(char c) { text_.Append(c); }
    void DropTrailingZeros(NumberMarks marks);
    FixedText<kCapacity> text_;
};

// Whether the text starts with a number: a digit, or a sign or decimal
// mark before one.
bool StartsWithDigits(std::string_view text, NumberMarks marks);

}  // namespace mevrano::phrasing
