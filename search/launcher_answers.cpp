// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/launcher_answers.h"

#include <charconv>
#include <exception>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/number_text.h"
#include "core/text/quoted.h"

namespace mevrano {
namespace {

// The value has no more digits than a phrase has bytes.
constexpr std::size_t kValueLimit = kPhraseLimit;

// Before the names of units the lists lack, in an id; no number holds it.
constexpr char kIdAddedMark = '#';

std::string UnitName(const Category& category, int index) { return std::string(category.units[index].name); }

// `input` is the value as the window's input box takes it; `source` the
// value as typed with its unit, and `toName` the target, as shown.
LauncherAnswer Present(const Category& category, int from, int to, const std::string& input, const std::string& source,
                       const std::string& toName, const std::string& result, const std::string& error) {
    LauncherAnswer entry;
    entry.id = AnswerId({category.code, from, to, input});
    const std::string caption = " · " + std::string(category.caption);
    // The value as typed may hold anything an id was made up with.
    const std::string shownSource = EscapedForDisplay(source);
    if (error.empty()) {
        entry.title = result + " " + toName;
        entry.description = shownSource + " = " + entry.title + caption;
        entry.result = result;
    } else {
        // The same text the window's error box would show, escaped as there.
        entry.title = EscapedForDisplay(error);
        entry.description = shownSource + " → " + toName + caption;
    }
    return entry;
}

bool ReadIndex(std::string_view& rest, int& number) {
    const auto colon = rest.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view digits = rest.substr(0, colon);
    if (digits.empty() || digits.size() > 3) return false;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (status != std::errc() || end != digits.data() + digits.size()) return false;
    rest.remove_prefix(colon + 1);
    return true;
}

}  // namespace

std::vector<LauncherAnswer> AnswerQuery(std::string_view text, NumberMarks marks) noexcept {
    // Everything typed into the launcher arrives here; TryAnswerPhrase
    // turns away at once what is too long or holds no number.
    try {
        std::vector<LauncherAnswer> entries;
        for (const PhraseAnswer& answer : TryAnswerPhrase(text, marks)) entries.push_back(PresentAnswer(answer, marks));
        return entries;
    } catch (const std::exception&) {
        // Out of memory and the like: a launcher query answers nothing
        // rather than failing the call.
        return {};
    }
}

LauncherAnswer PresentAnswer(const PhraseAnswer& answer, NumberMarks marks) {
    const std::string input = PhraseInputText(answer, marks);
    // An entry's id names one target: a result in two units is shown in
    // the first, as the window opens on it.
    if (answer.secondTo >= 0 && answer.error.empty())
        return Present(*answer.category, answer.from, answer.to, input, PhraseSourceText(answer), PhraseToName(answer),
                       FormatResult(answer.total, marks), answer.error);
    LauncherAnswer entry = Present(*answer.category, answer.from, answer.to, input, PhraseSourceText(answer),
                                   PhraseToName(answer), answer.result, answer.error);
    // Units the lists lack share the listed units' ids ("500 ml to cups"
    // has four readings in ml): their names tell the entries apart.
    if (answer.fromAdded != nullptr || answer.toAdded != nullptr)
        entry.id += kIdAddedMark + PhraseFromName(answer) + kIdAddedMark + PhraseToName(answer);
    return entry;
}

std::string AnswerId(const AnswerKey& key) {
    return std::to_string(key.category) + ':' + std::to_string(key.from) + ':' + std::to_string(key.to) + ':' +
           key.value;
}

namespace {

// A value starting with "-" and no digit or decimal mark ("--version",
// "-h") is no number, and in an id a host sends back it would reach the
// window as one of its options.
bool WindowTakesForAnOption(std::string_view value) {
    if (value.empty() || value.front() != '-') return false;
    return value.size() == 1 || !((value[1] >= '0' && value[1] <= '9') || value[1] == '.' || value[1] == ',');
}

}  // namespace

std::optional<AnswerKey> ReadAnswerId(std::string_view id) {
    AnswerKey key;
    std::string_view rest = id.substr(0, id.find(kIdAddedMark));
    if (!ReadIndex(rest, key.category) || !ReadIndex(rest, key.from) || !ReadIndex(rest, key.to)) return std::nullopt;
    if (key.category < 1 || key.category > kCategoryCount) return std::nullopt;
    const Category& category = CategoryByCode(key.category);
    if (key.from < 0 || key.from > category.HighestIndex() || key.to < 0 || key.to > category.HighestIndex())
        return std::nullopt;
    if (rest.empty() || rest.size() > kValueLimit || WindowTakesForAnOption(rest)) return std::nullopt;
    key.value = std::string(rest);
    return key;
}

std::vector<std::string> WindowPhrase(const AnswerKey& key) {
    const Category& category = CategoryByCode(key.category);
    return {key.value, UnitName(category, key.from), "to", UnitName(category, key.to)};
}

std::optional<LauncherAnswer> AnswerForId(std::string_view id, NumberMarks marks) noexcept {
    try {
        const std::optional<AnswerKey> key = ReadAnswerId(id);
        if (!key) return std::nullopt;
        const Category& category = CategoryByCode(key->category);
        const ShownConversion shown = ShowConversion(category, key->from, key->to, key->value, marks);
        return Present(category, key->from, key->to, key->value, key->value + " " + UnitName(category, key->from),
                       UnitName(category, key->to), shown.result, shown.error);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace mevrano
