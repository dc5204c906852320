// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the phrase reader under both decimal marks and
// checks every answer against the window's own conversion of what was read:
// the category, the two units and the value as the input box takes it.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/catalogue.h"
#include "core/checked_arithmetic.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase/phrase.h"
#include "core/text/full_width.h"
#include "core/text/utf8.h"
#include "tables/added_units.h"
#include "tables/phrase_words.h"

namespace {

[[noreturn]] void Fail(const char* what, std::string_view text) {
    std::fprintf(stderr, "invariant broken: %s in \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// A value the reader wrote itself must follow from the text by a rule of
// its own: the numbers typed (in ASCII or full width), each also shifted by
// a large-number word or metric prefix, a fraction's quotient, a number
// word, below zero or with a half added. Full-width forms (U+FF01 to
// U+FF5E, digits and marks among them) are read as their ASCII forms, as
// the reader reads them.
std::string FoldedFullWidth(std::string_view text) {
    std::string folded;
    for (std::size_t i = 0; i < text.size();) {
        const mevrano::Utf8Character c = mevrano::Utf8At(text, i);
        if (const char ascii = mevrano::AsciiOfFullWidth(c.code))
            folded += ascii;
        else
            folded += text.substr(i, c.length);
        i += c.length;
    }
    return folded;
}

struct Typed {
    std::string text;  // less its grouping marks
    long double value;
};

std::vector<Typed> TypedNumbers(const std::string& text, mevrano::NumberMarks marks) {
    std::vector<Typed> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!(text[i] >= '0' && text[i] <= '9')) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() &&
               ((text[end] >= '0' && text[end] <= '9') || text[end] == marks.decimal || text[end] == marks.grouping ||
                text[end] == 'e' || text[end] == 'E' || text[end] == '-' || text[end] == '+'))
            ++end;
        // A decimal mark before the digits may be the number's (".11'2'").
        const bool markBefore = i > 0 && text[i - 1] == marks.decimal;
        for (const std::size_t start : {i, markBefore ? i - 1 : i}) {
            for (std::size_t cut = end; cut > i; --cut) {
                std::string number;
                for (std::size_t k = start; k < cut; ++k)
                    if (text[k] != marks.grouping) number += text[k];
                if (const auto value = mevrano::TryParseNumber(number, marks)) {
                    numbers.push_back({number, *value});
                    break;
                }
            }
            if (!markBefore) break;
        }
        i = end;
    }
    return numbers;
}

// Whether whole numbers typed one after another from `k` on, each shifted
// below the one before it ("3만5천": 3 * 10^4 + 5 * 10^3), add up to `rest`,
// in two to four groups.
bool GroupsFrom(const std::vector<Typed>& numbers, std::size_t k, unsigned __int128 rest, int groups) {
    if (rest == 0 && groups >= 2) return true;
    if (k == numbers.size() || groups == 4) return false;
    const long double t = numbers[k].value;
    if (t < 0 || t != std::trunc(t) || t >= 1e18L) return false;
    const auto whole = static_cast<unsigned __int128>(t);
    if (whole == 0) return GroupsFrom(numbers, k + 1, rest, groups + 1);
    unsigned __int128 power = 1;
    for (int p = 0; p <= 38 && whole * power <= rest; ++p, power *= 10)
        if (rest - whole * power < power && GroupsFrom(numbers, k + 1, rest - whole * power, groups + 1)) return true;
    return false;
}

// A value of such groups, then maybe a half more or a metric prefix's shift.
bool GroupsAddUp(const std::vector<Typed>& numbers, long double value) {
    for (const int power : {0, -12, -9, -6, -3, -2, 3, 6, 9, 12}) {
        const long double shifted = std::fabs(value) * std::pow(10.0L, static_cast<long double>(-power));
        for (const long double half : {0.0L, 0.5L}) {
            const long double whole = std::nearbyint(shifted - half);
            if (!(whole >= 1) || whole >= 1e36L || std::fabs(whole + half - shifted) > shifted * 1e-15L) continue;
            for (std::size_t k = 0; k + 1 < numbers.size(); ++k)
                if (GroupsFrom(numbers, k, static_cast<unsigned __int128>(whole), 0)) return true;
        }
    }
    return false;
}

// Groups whose sum passes the 64 bits of an extended value ("2…2억44244백"):
// the reader writes the sum's digits, which are checked as they stand.
bool GroupsAddUpExactly(const std::vector<Typed>& numbers, std::string_view digits) {
    if (digits.empty() || digits.size() > 38 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    unsigned __int128 whole = 0;
    for (const char c : digits) whole = whole * 10 + static_cast<unsigned>(c - '0');
    for (std::size_t k = 0; k + 1 < numbers.size(); ++k)
        if (GroupsFrom(numbers, k, whole, 0)) return true;
    return false;
}

// The typed number with its decimal mark moved `power` places, as the
// reader writes it: into the exponent where it has one ("1e44천" is 1e47).
std::optional<long double> Shifted(const Typed& t, int power, mevrano::NumberMarks marks) {
    const std::size_t e = t.text.find_first_of("eE");
    if (e == std::string::npos) return mevrano::TryParseNumber(t.text + "e" + std::to_string(power), marks);
    long exponent = 0;
    const std::string written = t.text.substr(e + 1);
    const char* first = written.data() + (written.starts_with('+') ? 1 : 0);
    if (std::from_chars(first, written.data() + written.size(), exponent).ec != std::errc{}) return std::nullopt;
    return mevrano::TryParseNumber(t.text.substr(0, e) + "e" + std::to_string(exponent + power), marks);
}

// A typed number past what the input box takes, as typed or with an
// exponent shifted ("1e4932억" is 1e4940): the reader's text of it, which the
// answer's error then refuses. Read from the text, as such a number does not parse.
bool OutOfRange(const std::string& text, std::string_view value, mevrano::NumberMarks marks) {
    if (value.starts_with('-')) value.remove_prefix(1);
    std::string plain;  // the text less its grouping marks
    for (const char c : text)
        if (c != marks.grouping) plain += c;
    if (plain.find(value) != std::string::npos) return true;
    for (std::size_t e = plain.find_first_of("eE"); e != std::string::npos; e = plain.find_first_of("eE", e + 1)) {
        std::size_t begin = e;
        while (begin > 0 && ((plain[begin - 1] >= '0' && plain[begin - 1] <= '9') || plain[begin - 1] == marks.decimal))
            --begin;
        long exponent = 0;
        const char* first = plain.data() + e + 1;
        if (first < plain.data() + plain.size() && *first == '+') ++first;
        if (begin == e || std::from_chars(first, plain.data() + plain.size(), exponent).ec != std::errc{}) continue;
        for (std::size_t from = begin; from < e; ++from)
            for (int power = -12; power <= 28; ++power)
                if (value == plain.substr(from, e + 1 - from) + std::to_string(exponent + power)) return true;
    }
    return false;
}

// The answer's value as read, before an added unit's ratio takes it to the listed unit.
std::string ReadValue(const mevrano::PhraseAnswer& a, mevrano::NumberMarks marks) {
    mevrano::PhraseAnswer read = a;
    read.fromAdded = nullptr;
    return mevrano::PhraseInputText(read, marks);
}

// Every value a run of Sino-Korean syllables in the text may stand for
// ("이백오십" 250, "삼십만" 300000), by the schoolbook rule: a digit times
// the power after it, the group below 만 times 만, 억 or 조.
std::vector<long double> SinoKoreanValues(std::string_view text) {
    static const std::pair<std::string_view, int> digits[] = {{"일", 1}, {"이", 2}, {"삼", 3}, {"사", 4}, {"오", 5},
                                                              {"육", 6}, {"칠", 7}, {"팔", 8}, {"구", 9}};
    static const std::pair<std::string_view, long double> small[] = {{"십", 10}, {"백", 100}, {"천", 1000}};
    static const std::pair<std::string_view, long double> large[] = {{"만", 1e4L}, {"억", 1e8L}, {"조", 1e12L}};
    std::vector<long double> values;
    for (std::size_t start = 0; start + 6 <= text.size(); ++start) {
        long double total = 0, group = 0, digit = 0;
        for (std::size_t i = start; i + 3 <= text.size(); i += 3) {
            const std::string_view syllable = text.substr(i, 3);
            bool known = false;
            for (const auto& [word, value] : digits)
                if (syllable == word) digit = value, known = true;
            for (const auto& [word, value] : small)
                if (syllable == word) group += (digit == 0 ? 1 : digit) * value, digit = 0, known = true;
            for (const auto& [word, value] : large)
                if (syllable == word)
                    total += (group + digit == 0 ? 1 : group + digit) * value, group = digit = 0, known = true;
            if (!known) break;
            values.push_back(total + group + digit);
        }
    }
    return values;
}

bool Understood(const mevrano::PhraseAnswer& a, std::string_view typed, mevrano::NumberMarks marks) {
    const std::string input = ReadValue(a, marks);
    const std::optional<long double> value = mevrano::TryParseNumber(input, marks);
    const std::vector<Typed> numbers = TypedNumbers(FoldedFullWidth(typed), marks);
    if (!value) return !a.error.empty() && OutOfRange(FoldedFullWidth(typed), input, marks);
    const auto near = [&](long double x) { return x == *value || -x == *value; };
    std::vector<long double> counts = {0.5L, 0.25L, 100, 1000};  // "half", "a quarter", "백", "천"
    for (int n = 0; n <= 10; ++n) counts.push_back(n);  // number words
    for (const Typed& t : numbers) counts.push_back(t.value);
    for (const long double x : counts)
        if (near(x) || near(x + 0.5L) || near(x - 0.5L)) return true;
    for (const long double x : SinoKoreanValues(typed))
        if (near(x) || near(x + 0.5L) || near(x - 0.5L)) return true;
    // The input box reads a long decimal its own way, within an ulp or two
    // of the correctly rounded value: a shifted or divided value written out
    // arrives that near.
    const auto close = [&](long double x) {
        return near(x) || std::fabs(std::fabs(x) - std::fabs(*value)) <= std::fabs(x) * 1e-18L;
    };
    for (const Typed& t : numbers)
        for (int power = -12; power <= 24; ++power)
            if (const auto y = Shifted(t, power, marks); y && close(*y)) return true;
    if (GroupsAddUp(numbers, *value) || GroupsAddUpExactly(numbers, input)) return true;
    // A number word with large-number words against it ("삼만"), then maybe
    // a half more or a metric prefix's shift.
    for (const long double c : counts) {
        char written[64];
        const Typed text{std::string(written, std::to_chars(written, written + sizeof written, c).ptr), c};
        for (int power = -12; power <= 28; ++power)
            if (const auto y = Shifted(text, power, {'.', ','}))
                if (close(*y) || close(*y + 0.5L) || close(*y - 0.5L)) return true;
    }
    std::vector<long double> quotients;
    for (const long double w : counts)
        for (const long double n : counts)
            for (const long double d : counts)
                if (d != 0) quotients.push_back((w * d + n) / d);
    for (const long double q : quotients)
        if (close(q)) return true;
    // A fraction or word with a metric prefix after it: the reader's text of
    // the quotient, shifted (into its exponent where the shortest text has one).
    for (const long double q : quotients) {
        char written[64];
        const auto end = std::to_chars(written, written + sizeof written, q).ptr;
        const Typed text{std::string(written, end), q};
        for (const int power : {-12, -9, -6, -3, -2, 3, 6, 9, 12})
            if (const auto y = Shifted(text, power, {'.', ','}); y && close(*y)) return true;
    }
    // A value in two units: the first part converted to the second, plus the
    // second part.
    std::vector<long double> parts = counts;  // the first part may be a typed fraction ("23/8min 2")
    for (const Typed& n : numbers)
        for (const Typed& d : numbers)
            if (d.value != 0) parts.push_back(n.value / d.value);
    // or a whole number and a fraction typed one after another ("3 3/85h+13")
    for (std::size_t k = 0; k + 2 < numbers.size(); ++k)
        if (numbers[k + 2].value != 0) parts.push_back(numbers[k].value + numbers[k + 1].value / numbers[k + 2].value);
    // or a fraction sign, alone or after a whole number ("⅜m1mm", "134448⅗in 444443m")
    for (const mevrano::PhraseFraction& f : mevrano::PhraseFractions) {
        if (typed.find(f.text) == typed.npos) continue;
        const long double fraction = static_cast<long double>(f.numerator) / f.denominator;
        parts.push_back(fraction);
        for (const Typed& n : numbers) parts.push_back(n.value + fraction);
    }
    // or a typed number shifted by large-number words ("101만'100'")
    const bool multiplied =
        std::any_of(std::begin(mevrano::PhraseMultipliers), std::end(mevrano::PhraseMultipliers),
                    [&](const mevrano::PhraseMultiplier& m) { return typed.find(m.text) != typed.npos; });
    for (const Typed& n : numbers)
        for (int power = 2; multiplied && power <= 16; ++power)
            if (const auto y = Shifted(n, power, marks)) parts.push_back(*y);
    // or a number word so shifted ("백천 ft 1 in")
    for (const long double c : counts)
        for (int power = 2; multiplied && power <= 16; ++power) parts.push_back(c * std::pow(10.0L, power));
    const auto written = [&](long double sum) {  // to the ten digits the reader writes
        // Most sums are far off: no text need be written for them.
        if (std::fmin(std::fabs(sum - *value), std::fabs(sum + *value)) > std::fabs(*value) * 1e-8L) return false;
        char text[64];
        std::snprintf(text, sizeof text, "%.10Lg", sum);
        const auto z = mevrano::TryParseNumber(text);
        return z && close(*z);
    };
    const mevrano::Category& category = *a.category;
    // The part in the unit the sum is written in: typed, or a word when that
    // part comes first ("a half feet 3.8m", totalled in its smaller unit).
    // Any form a first part takes may come first ("⅞mm496'", "343/5\"9'",
    // ".3백 in +1m"), and Sino-Korean syllables too.
    std::vector<long double> inUnit = parts;
    for (const long double x : SinoKoreanValues(typed)) inUnit.push_back(x);
    // The parts' units: the listed ones and the added ones of the category,
    // each a listed unit and a count of it.
    struct PartUnit {
        int index;
        long double ratio;
    };
    std::vector<PartUnit> units;
    for (int unit = 0; unit <= category.HighestIndex(); ++unit) units.push_back({unit, 1});
    for (const mevrano::AddedUnit& added : mevrano::AddedUnits)
        if (added.category == category.code)
            units.push_back({*mevrano::FindUnitIndex(category, added.unit), mevrano::ParseNumber(added.ratio)});
    const PartUnit answerUnit{a.from, a.fromAdded ? mevrano::ParseNumber(a.fromAdded->ratio) : 1};
    const auto convert = [&](const PartUnit& from, const PartUnit& to, long double x) {
        return mevrano::Convert(category, from.index, to.index, x * from.ratio) / to.ratio;
    };
    for (const PartUnit& unit : units) {
        for (const long double x : parts) {
            for (const long double y : inUnit) {
                // A sign before the first part is the whole value's ("−4 ℃ 0 ℉").
                for (const long double sign : {1.0L, -1.0L}) {
                    try {
                        if (written(convert(unit, answerUnit, sign * x) + sign * y)) return true;
                    } catch (const mevrano::MevranoError&) {
                    }
                }
            }
        }
    }
    // A value in three units: the second and third parts' numbers typed one
    // after the other (a number after a decimal mark is listed with and
    // without it, so the next may be one further on), each sum carried into
    // the next unit. Only quantities converted by a factor have such values,
    // so a sum's conversion is first estimated by that factor; the reader's
    // own arithmetic is done only where the estimate comes near.
    if (category.kind != mevrano::ConversionKind::Factor) return false;
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t k = 0; k < numbers.size(); ++k)
        for (std::size_t j = k + 1; j < numbers.size() && j <= k + 2; ++j) pairs.emplace_back(k, j);
    std::vector<long double> factorToFrom(units.size(), 0);
    for (std::size_t unit = 0; unit < units.size(); ++unit) {
        try {
            factorToFrom[unit] = convert(units[unit], answerUnit, 1);
        } catch (const mevrano::MevranoError&) {
        }
    }
    const auto same = [](const PartUnit& x, const PartUnit& y) { return x.index == y.index && x.ratio == y.ratio; };
    const auto threeParts = [&](const std::vector<long double>& firstParts, std::size_t onlyK) {
        for (std::size_t second = 0; second < units.size(); ++second) {
            if (same(units[second], answerUnit)) continue;
            const long double factor = factorToFrom[second];
            for (std::size_t first = 0; first < units.size(); ++first) {
                if (first == second) continue;
                for (const long double x : firstParts) {
                    for (const long double sign : {1.0L, -1.0L}) {
                        long double carried;
                        try {
                            carried = convert(units[first], units[second], sign * x);
                        } catch (const mevrano::MevranoError&) {
                            continue;
                        }
                        for (const auto& [k, j] : pairs) {
                            if (onlyK != numbers.size() && k != onlyK) continue;
                            const long double two = carried + sign * numbers[k].value, z = sign * numbers[j].value;
                            const long double estimate = two * factor + z;
                            const long double scale = std::fabs(two * factor) + std::fabs(z) + std::fabs(*value);
                            if (std::fmin(std::fabs(estimate - *value), std::fabs(estimate + *value)) > scale * 1e-9L)
                                continue;
                            try {
                                if (written(convert(units[second], answerUnit, two) + z)) return true;
                            } catch (const mevrano::MevranoError&) {
                            }
                        }
                    }
                }
            }
        }
        return false;
    };
    // The first part is mostly a number typed just before them: tried first.
    for (std::size_t k = 1; k < numbers.size(); ++k)
        for (std::size_t before = k - std::min<std::size_t>(k, 2); before < k; ++before)
            if (threeParts({numbers[before].value}, k)) return true;
    if (threeParts(parts, numbers.size())) return true;
    return false;
}

// A result in two units as the window shows it: the whole count of the
// shown seven digits, and the rest of the total to the digits the two units'
// factors are written with (at least seven; a factor of four digits or fewer
// is exact), nothing where the shown value rounds up past the total.
std::pair<long double, long double> SplitAsShown(const mevrano::Category& category, int from, int to, long double total,
                                                 mevrano::NumberMarks marks) {
    int digits = 18;
    for (const int unit : {from, to}) {
        int count = 0, zeros = 0;
        bool started = false;
        for (const char c : category.units[static_cast<std::size_t>(unit)].factor) {
            if (c == 'e' || c == 'E') break;
            if (c < '0' || c > '9' || (!started && c == '0')) continue;
            started = true;
            zeros = c == '0' ? zeros + 1 : 0;
            ++count;
        }
        if (count - zeros > 4) digits = std::min(digits, count - zeros);
    }
    digits = std::max(digits, 7);
    char text[64];
    std::snprintf(text, sizeof text, "%.*Lg", digits, total);
    const long double carried = mevrano::TryParseNumber(text).value_or(total);
    const long double whole =
        std::trunc(mevrano::TryParseNumber(mevrano::FormatResult(total, marks), marks).value_or(total));
    long double rest = carried - whole;
    if (rest != 0 && std::signbit(rest) != std::signbit(carried)) rest = 0;
    return {whole, rest};
}

// Where a statement's claim starts: a claim sign, or a claim word standing
// alone, after a number that starts a word and before a number; npos where
// there is none.
std::size_t ClaimAt(std::string_view text) {
    const auto digitIn = [](std::string_view part) {
        for (std::size_t i = 0; i < part.size(); ++i)
            if (part[i] >= '0' && part[i] <= '9' && (i == 0 || part[i - 1] == ' ')) return true;
        return false;
    };
    std::size_t first = std::string_view::npos;
    for (const std::string_view mark : {"=", "≈", "≒", " is ", " equals ", " about ", " 약 "}) {
        for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark, at + 1)) {
            const std::string_view after = text.substr(at + mark.size());
            if (digitIn(text.substr(0, at)) &&
                std::any_of(after.begin(), after.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                first = std::min(first, at);
                break;
            }
        }
    }
    return first;
}

// Readings of a name times the defaults of each: far below this.
constexpr std::size_t kMostAnswers = 64;

// `valueSeen`: the value was checked with an answer before, as the answers
// of one phrase share it; the search for where it came from is slow.
void CheckAnswer(const mevrano::PhraseAnswer& a, std::string_view text, mevrano::NumberMarks marks, bool valueSeen) {
    if (a.category == nullptr) Fail("answer without a category", text);
    if (a.from < 0 || a.from > a.category->HighestIndex() || a.to < 0 || a.to > a.category->HighestIndex())
        Fail("unit index outside the category", text);
    if (a.value.empty()) Fail("answer without a value", text);
    if (!valueSeen && text.find(a.value) == std::string_view::npos && !Understood(a, text, marks))
        Fail("value is neither typed nor a sum, quotient, shift or word of what was typed", text);
    // A statement answers its first value: the claimed number is neither
    // the value nor a part of a sum with it.
    if (const std::size_t claim = ClaimAt(text); !valueSeen && claim != std::string_view::npos) {
        const std::string_view before = text.substr(0, claim);
        if (before.find(a.value) == std::string_view::npos && !Understood(a, before, marks))
            Fail("a statement's answer is not its first value", text);
    }
    if (a.result.empty() == a.error.empty()) Fail("neither or both of result and error", text);
    if (a.fromAdded != nullptr && a.error.empty()) {
        // An added unit's value reaches the window as the value times its ratio, rounded once.
        const long double read = mevrano::ParseNumber(ReadValue(a, marks), marks);
        const long double listed = mevrano::ParseNumber(mevrano::PhraseInputText(a, marks), marks);
        const long double product = read * mevrano::ParseNumber(a.fromAdded->ratio);
        if (std::fabs(listed - product) > std::fabs(product) * 1e-18L)
            Fail("an added unit's value is not its count of the listed unit", text);
    }
    std::string result, error, remainder;
    try {
        if (a.secondTo < 0 && a.toAdded != nullptr) {
            // A unit the lists lack as the target: the listed unit's count over the ratio.
            const long double listed = mevrano::Convert(
                *a.category, a.from, a.to, mevrano::ParseNumber(mevrano::PhraseInputText(a, marks), marks));
            result = mevrano::FormatResult(mevrano::Div(listed, mevrano::ParseNumber(a.toAdded->ratio)), marks);
        } else if (a.secondTo < 0) {
            result = mevrano::ConvertText(*a.category, a.from, a.to, mevrano::PhraseInputText(a, marks), marks);
        } else {
            // A result in two units: the whole count of the first, the rest in the second.
            if (a.secondTo > a.category->HighestIndex() || a.secondTo == a.to) Fail("second unit", text);
            const long double total = mevrano::Convert(*a.category, a.from, a.to,
                                                       mevrano::ParseNumber(mevrano::PhraseInputText(a, marks), marks));
            if (total != a.total) Fail("total of a result in two units", text);
            const auto [whole, rest] = SplitAsShown(*a.category, a.from, a.to, total, marks);
            result = mevrano::FormatResult(whole, marks);
            remainder = mevrano::FormatResult(mevrano::Convert(*a.category, a.to, a.secondTo, rest), marks);
        }
    } catch (const mevrano::MevranoError& e) {
        error = e.DisplayText();
    }
    if (result != a.result || error != a.error || remainder != a.remainder)
        Fail("answer differs from the window's conversion", text);
}

void RunWithMarks(std::string_view text, mevrano::NumberMarks marks) {
    std::vector<mevrano::PhraseAnswer> answers;
    try {
        answers = mevrano::AnswerPhrase(text, marks);
    } catch (const mevrano::PhraseError& e) {
        if (e.Message().empty()) Fail("empty message", text);
        if (text.size() > mevrano::kPhraseLimit && e.Message() != "phrase longer than 256 bytes")
            Fail("a phrase over the limit was read", text);
        if (!mevrano::TryAnswerPhrase(text, marks).empty()) Fail("TryAnswerPhrase answered a refused phrase", text);
        try {
            mevrano::AnswerPhrase(text, marks, mevrano::MessageLanguage::Korean);
            Fail("refused in English, answered in Korean", text);
        } catch (const mevrano::PhraseError& korean) {
            if (korean.Message().empty() || korean.Message() == e.Message()) Fail("no Korean message", text);
        }
        return;
    } catch (...) {
        Fail("an exception other than PhraseError escaped", text);
    }
    if (text.size() > mevrano::kPhraseLimit) Fail("a phrase over the limit was read", text);
    if (answers.empty() || answers.size() > kMostAnswers) Fail("answer count", text);
    for (std::size_t i = 0; i < answers.size(); ++i)
        CheckAnswer(answers[i], text, marks, i > 0 && answers[i].value == answers[0].value);
    const std::vector<mevrano::PhraseAnswer> again = mevrano::TryAnswerPhrase(text, marks);
    if (again.size() != answers.size()) Fail("TryAnswerPhrase disagrees", text);
    for (std::size_t i = 0; i < answers.size(); ++i)
        if (mevrano::PhraseAnswerLine(again[i]) != mevrano::PhraseAnswerLine(answers[i]))
            Fail("TryAnswerPhrase disagrees", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RunWithMarks(text, {.decimal = '.', .grouping = ','});
    RunWithMarks(text, {.decimal = ',', .grouping = '.'});
    return 0;
}
