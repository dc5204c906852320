// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase_number.h"

#include "core/utf8_text.h"

namespace mevrano::phrasing {
namespace {

// Finds where the number at the start of a text ends, without working out its value, and prepares
// that text for parsing. The scanner moves one cursor over sign, whole digits, groups, decimal
// part and exponent, in that order, and each step leaves it just past what it accepted. What
// stands at the cursor afterwards decides whether the number counts as malformed.
class NumberScanner {
public:
    NumberScanner(std::string_view text, NumberMarks marks) : text_(text), marks_(marks) {}

    NumberScan Scan() {
        if (At('+') || At('-')) ++i_;
        else if (text_.starts_with(kMinusSign)) i_ += kMinusSign.size();
        const std::size_t digitsBefore = i_;
        const std::size_t wholeDigits = SkipDigits();
        // With "," as grouping mark, "1,234" is taken whole, but "1234,567" stops after the 4 and
        // is then reported as malformed.
        if (wholeDigits >= 1 && wholeDigits <= 3) SkipGroups();
        // Grouping marks are counted too, which does no harm: only zero matters, so "." alone is
        // no number while ".5" is one.
        std::size_t digits = i_ - digitsBefore;
        if (At(marks_.decimal)) {
            ++i_;
            digits += SkipDigits();
        }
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

    bool GroupingUsable() const { return marks_.grouping != marks_.decimal && marks_.grouping != ' '; }

    void SkipGroups() {
        if (!GroupingUsable()) return;
        // A group is exactly three digits: in "1,234,567" the cursor goes from 1 to 5 to 9, while
        // "1,2345" gets no group.
        while (At(marks_.grouping) && DigitAt(i_ + 1) && DigitAt(i_ + 2) && DigitAt(i_ + 3) &&
               !DigitAt(i_ + 4))
            i_ += 4;
    }

    // An exponent needs a digit: "5e" is five of the unit "e...", as in "2eV".
    void SkipExponent() {
        if (!At('e') && !At('E')) return;
        std::size_t j = i_ + 1;
        // The look-ahead uses its own index, so in "5e+" the cursor stays before the "e" and the
        // number ends at 1.
        if (j < text_.size() && (text_[j] == '+' || text_[j] == '-')) ++j;
        if (!DigitAt(j)) return;
        i_ = j;
        SkipDigits();
    }

    // Digits or marks right after the number ("1,5", "1.2.3"): a number
    // written some other way, not a number and a unit.
    bool MoreNumberFollows() const {
        // A mark counts only with a digit after it, so the comma in "5, please" ends the number
        // cleanly.
        const bool mark = At(marks_.decimal) || At(marks_.grouping) || At('.') || At(',');
        return DigitAt(i_) || (mark && DigitAt(i_ + 1));
    }

    std::string_view text_;
    NumberMarks marks_;
    std::size_t i_ = 0;
};

}  // namespace

NumberScan ScanNumber(std::string_view text, NumberMarks marks) { return NumberScanner(text, marks).Scan(); }

std::string_view MalformedNumber(std::string_view text) {
    std::size_t end = text.starts_with(kMinusSign) ? kMinusSign.size() : 0;
    while (end < text.size() && (IsAsciiDigit(text[end]) || text[end] == '.' || text[end] == ',' ||
                                 text[end] == '+' || text[end] == '-'))
        ++end;
    return text.substr(0, end);
}

std::string InputText(std::string_view typed, NumberMarks marks) {
    std::string input;
    if (typed.starts_with(kMinusSign)) {
        input += '-';
        typed.remove_prefix(kMinusSign.size());
    }
    // If one character served as both marks, removing it would turn "1,5" into "15", so it is
    // kept.
    const bool grouped = marks.grouping != marks.decimal;
    for (const char c : typed)
        if (!grouped || c != marks.grouping) input += c;
    return input;
}

}  // namespace mevrano::phrasing
