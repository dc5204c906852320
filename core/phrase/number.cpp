// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/number.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/number/backend.h"
#include "core/phrase/limits.h"
#include "core/text/ascii.h"
#include "core/text/utf8.h"

namespace mevrano::phrasing {
namespace {

// Finds where the number at the start of a phrase ends, and writes numbers back as text in the
// phrase's own marks. Scanning is one forward pass: i_ moves over the sign, whole digits, groups,
// decimal mark and exponent, and where it stops is the number's end. The writers share one fixed
// buffer, text_, and clear it before writing, so a new result replaces the last. WriteNegative and
// WriteCountAndAHalf copy their argument before clearing, and WriteShifted works on the string
// InputText returns, so these three can be given the object's own view.
class NumberScanner {
public:
    NumberScanner(std::string_view text, NumberMarks marks) : text_(text), marks_(marks) {}

    NumberScan Scan() {
        if (At('+') || At('-'))
            ++i_;
        else if (text_.starts_with(kMinusSign))
            i_ += kMinusSign.size();
        const std::size_t digitsBefore = i_;
        const std::size_t wholeDigits = SkipDigits();
        // Groups may follow only one to three digits: "1,234" is read whole, while "1234,567"
        // stops after "1234" and is then found malformed.
        if (wholeDigits >= 1 && wholeDigits <= 3) SkipGroups();
        std::size_t digits = i_ - digitsBefore;
        if (At(marks_.decimal)) {
            ++i_;
            digits += SkipDigits();
        }
        // A sign or a mark alone is no number. One side of the mark is enough, so ".5" and "5."
        // both pass.
        if (digits == 0) return {};
        SkipExponent();
        return {i_, MoreNumberFollows()};
    }

private:
    bool At(char c) const { return i_ < text_.size() && text_[i_] == c; }
    bool DigitAt(std::size_t i) const { return i < text_.size() && IsAsciiDigit(text_[i]); }

    std::size_t SkipDigits() {
        const std::size_t start = i_;
        while (DigitAt(i_)) ++i_;
        return i_ - start;
    }

    // A grouping mark equal to the decimal mark would be ambiguous, and a blank one would join "5
    // 123" into one number.
    bool GroupingUsable() const { return marks_.grouping != marks_.decimal && marks_.grouping != ' '; }

    void SkipGroups() {
        if (!GroupingUsable()) return;
        // A group is the mark and exactly three digits. In "1,2345" the fifth character after the
        // 1 is a digit too, so the scan stays before the mark.
        while (At(marks_.grouping) && DigitAt(i_ + 1) && DigitAt(i_ + 2) && DigitAt(i_ + 3) && !DigitAt(i_ + 4))
            i_ += 4;
    }

    // An exponent needs a digit: "5e" is five of the unit "e...", as in "2eV".
    void SkipExponent() {
        if (!At('e') && !At('E')) return;
        // Looks ahead with j and moves i_ only once a digit is found, so "5e-" leaves the "e-" for
        // the unit.
        std::size_t j = i_ + 1;
        if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
        if (!DigitAt(j)) return;
        i_ = j;
        SkipDigits();
    }

    // Digits or marks right after the number ("1,5", "1.2.3"): a number
    // written some other way, not a number and a unit.
    bool MoreNumberFollows() const {
        // Both '.' and ',' count whatever the phrase's marks are. A mark with no digit after it is
        // let through, as in "5, ".
        const bool mark = At(marks_.decimal) || At(marks_.grouping) || At('.') || At(',');
        return DigitAt(i_) || (mark && DigitAt(i_ + 1));
    }

    std::string_view text_;
    NumberMarks marks_;
    std::size_t i_ = 0;
};

}  // namespace

NumberScan ScanNumber(std::string_view text, NumberMarks marks) { return NumberScanner(text, marks).Scan(); }

std::size_t MinusSignLength(std::string_view text) {
    if (text.starts_with('-')) return 1;
    return text.starts_with(kMinusSign) ? kMinusSign.size() : 0;
}

// Only a leading U+2212 is taken, while "+" and "-" are taken anywhere: "1.2.3kg" gives "1.2.3".
std::string_view MalformedNumber(std::string_view text) {
    std::size_t end = text.starts_with(kMinusSign) ? kMinusSign.size() : 0;
    while (end < text.size() &&
           (IsAsciiDigit(text[end]) || text[end] == '.' || text[end] == ',' || text[end] == '+' || text[end] == '-'))
        ++end;
    return text.substr(0, end);
}

std::string InputText(std::string_view typed, NumberMarks marks) {
    std::string input;
    if (typed.starts_with(kMinusSign)) {
        input += '-';
        typed.remove_prefix(kMinusSign.size());
    }
    // Where both marks are the same character, dropping the grouping mark would drop the decimal
    // mark too and turn "1,5" into "15".
    const bool grouped = marks.grouping != marks.decimal;
    for (const char c : typed)
        if (!grouped || c != marks.grouping) input += c;
    return input;
}

bool StartsWithDigits(std::string_view text, NumberMarks marks) {
    std::size_t i = 0;
    if (text.starts_with(kMinusSign))
        i = kMinusSign.size();
    else if (!text.empty() && (text[0] == '+' || text[0] == '-'))
        i = 1;
    // One mark may stand between the sign and the digit, so "-.5" passes and "-." does not.
    if (i < text.size() && text[i] == marks.decimal) ++i;
    return i < text.size() && IsAsciiDigit(text[i]);
}

// The 96 is the bound WriteShifted sets on `point`; raising it there means raising it here.
static_assert(WrittenNumber::kCapacity >= kPhraseLimit + 96 + 32, "a phrase's number, shifted, must fit");

void WrittenNumber::WriteExact(Extended value, NumberMarks marks) { WriteValue(ShortestText(value), marks); }

void WrittenNumber::WriteRounded(Extended value, NumberMarks marks) { WriteValue(GeneralText(value, 10), marks); }

// Expects "." as the mark in `value`. The text is cleared before `value` is read and no copy is
// made, so pass text held elsewhere.
void WrittenNumber::WriteValue(std::string_view value, NumberMarks marks) {
    text_.Clear();
    for (const char c : value) Append(c == '.' ? marks.decimal : c);
}

void WrittenNumber::WriteNegative(std::string_view number) {
    std::array<char, kCapacity> copy;  // `number` may be this one's own text
    const std::size_t length = std::min(number.size(), copy.size());
    std::copy_n(number.begin(), length, copy.begin());
    std::string_view rest(copy.data(), length);
    // At most one sign is taken off, so "-5", "+5" and "5" all end as "-5".
    if (const std::size_t minus = MinusSignLength(rest))
        rest.remove_prefix(minus);
    else if (rest.starts_with('+'))
        rest.remove_prefix(1);
    text_.Clear();
    Append('-');
    Append(rest);
}

void WrittenNumber::WriteWhole(unsigned __int128 value) {
    // The largest 128-bit value has 39 digits. They come out last digit first and are appended in
    // reverse.
    std::array<char, 40> digits;
    std::size_t count = 0;
    // The body runs once even for zero, which is written "0" and not as empty text.
    do {
        digits[count++] = static_cast<char>('0' + static_cast<int>(value % 10));
        value /= 10;
    } while (value != 0 && count < digits.size());
    text_.Clear();
    while (count > 0) Append(digits[--count]);
}

// The shortest text of a whole number and a half, below 10^18 where the sum
// is exact, is its digits and ".5": no extended value need be written out.
bool WrittenNumber::WriteCountAndAHalf(std::string_view number, NumberMarks marks) {
    const bool negative = number.starts_with('-');
    const std::string_view digits = number.substr(negative ? 1 : 0);
    // A "+", a mark or an exponent fails here. All the tests come before the text is cleared, so a
    // refusal leaves it as it was.
    if (digits.empty() || digits.size() > 18 || !std::all_of(digits.begin(), digits.end(), IsAsciiDigit)) return false;
    // "0" passes and becomes "0.5"; "02" and "-0" are turned away.
    if (digits[0] == '0' && (digits.size() > 1 || negative)) return false;
    // Eighteen digits and a sign are 19 characters, so the copy is never cut short.
    std::array<char, 24> copy;
    const std::size_t length = std::min(number.size(), copy.size());
    std::copy_n(number.begin(), length, copy.begin());
    text_.Clear();
    Append({copy.data(), length});
    Append(marks.decimal);
    Append('5');
    return true;
}

void WrittenNumber::WriteShifted(std::string_view typed, int power, NumberMarks marks) {
    const std::string input = InputText(typed, marks);
    std::string_view number = input;
    text_.Clear();
    if (number.starts_with('-') || number.starts_with('+')) {
        if (number[0] == '-') Append('-');
        number.remove_prefix(1);
    }
    const std::size_t exponentAt = number.find_first_of("eE");
    if (exponentAt != std::string_view::npos) {
        // Written with an exponent already: the shift goes into it.
        Append(number.substr(0, exponentAt + 1));
        const std::string_view typedExponent = number.substr(exponentAt + 1);
        // std::from_chars takes no leading "+", so "e+3" has to lose it before it is read.
        const std::string_view written = typedExponent.starts_with('+') ? typedExponent.substr(1) : typedExponent;
        long exponent = 0;
        if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec != std::errc{}) {
            // An exponent past a long is past any extended value however
            // shifted: the input box refuses it as typed, sign and all.
            Append(typedExponent);
            return;
        }
        // "2.5e3" shifted by 3 becomes "2.5e6": the digits before the exponent stay as typed.
        std::array<char, 24> digits;
        Append({digits.data(), static_cast<std::size_t>(
                                   std::to_chars(digits.data(), digits.data() + digits.size(), exponent + power).ptr -
                                   digits.data())});
        // Leaves before DropTrailingZeros, which would cut "2.5e10" to "2.5e1".
        return;
    }
    const std::size_t markAt = number.find(marks.decimal);
    const std::string_view whole = number.substr(0, markAt);
    const std::string_view fraction = markAt == std::string_view::npos ? std::string_view{} : number.substr(markAt + 1);
    // Where the mark goes, counted in digits from the first one with whole and fraction run
    // together. "12.5" shifted by 3 has point 5 and count 3, giving "12500"; shifted by -3 it has
    // point -1, giving "0.0125".
    const long point = static_cast<long>(whole.size()) + power;
    const long count = static_cast<long>(whole.size() + fraction.size());
    // Reads whole and fraction as one run of digits without the mark; i must be below `count`.
    const auto digit = [&](long i) {
        return i < static_cast<long>(whole.size()) ? whole[i] : fraction[i - whole.size()];
    };
    if (point > 96 || point < -96) {
        // Too many zeros to write out: the input box reads an exponent as well.
        Append(whole);
        if (!fraction.empty()) {
            Append(marks.decimal);
            Append(fraction);
        }
        Append('e');
        std::array<char, 24> digits;
        Append({digits.data(),
                static_cast<std::size_t>(std::to_chars(digits.data(), digits.data() + digits.size(), power).ptr -
                                         digits.data())});
        return;
    }
    if (point <= 0) {
        Append('0');
        Append(marks.decimal);
        for (long i = point; i < 0; ++i) Append('0');
        for (long i = 0; i < count; ++i) Append(digit(i));
    } else {
        // "0.5 kV" is "500", not "0500": zeros the shift moved to the front go.
        long first = 0;
        while (first < point - 1 && (first >= count || digit(first) == '0')) ++first;
        // Places past the typed digits are filled with zeros.
        for (long i = first; i < point; ++i) Append(i < count ? digit(i) : '0');
        if (point < count) {
            Append(marks.decimal);
            for (long i = point; i < count; ++i) Append(digit(i));
        }
    }
    DropTrailingZeros(marks);
}

// "10 mV" is "0.01" volt, not "0.010": zeros the shift moved behind the mark
// say nothing.
void WrittenNumber::DropTrailingZeros(NumberMarks marks) {
    const std::string_view text = view();
    // Without a mark the zeros carry value: "500" must not become "5".
    if (text.find(marks.decimal) == std::string_view::npos) return;
    while (view().ends_with('0')) text_.RemoveSuffix(1);
    // "5.00" has become "5." by now, and the bare mark goes as well.
    if (view().ends_with(marks.decimal)) text_.RemoveSuffix(1);
}

}  // namespace mevrano::phrasing
