// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_answers.h"

#include <array>
#include <exception>
#include <initializer_list>
#include <optional>
#include <vector>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase/phrase.h"
#include "core/text/quoted.h"
#include "tables/window_texts.h"

namespace mevrano::web {
namespace {

// Builds the JSON answers for the page: the catalogue, one conversion, a value in all units of a
// category, how a conversion works, and a typed phrase. Requests that carry a code and unit
// indices pass through BadRequest before anything is looked up with them. JsonObject and JsonArray
// put the answers together, and texts are quoted by JsonString on the way in. Failures caught here
// come back as an "error" member, so the page reads them as JSON too.
static_assert(kCategoryGridOrder.size() == kCategoryCount);

// An object's members, written in the order they are added.
class JsonObject {
public:
    JsonObject& Text(std::string_view name, std::string_view value) { return Raw(name, JsonString(value)); }
    JsonObject& Number(std::string_view name, int value) { return Raw(name, std::to_string(value)); }
    // Takes the value as finished JSON and escapes only the name, so plain text must go through
    // Text instead. The opening brace is written with the first member, the closing one only by
    // Close.
    JsonObject& Raw(std::string_view name, const std::string& json) {
        text_ += text_.empty() ? "{" : ",";
        text_ += JsonString(name);
        text_ += ':';
        text_ += json;
        return *this;
    }
    // Without members there is no opening brace yet, hence the separate "{}".
    std::string Close() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

// The items must be finished JSON already; they are joined as they stand, and an empty list gives
// "[]".
std::string JsonArray(const std::vector<std::string>& items) {
    std::string text = "[";
    for (const std::string& item : items) {
        if (text.size() > 1) text += ',';
        text += item;
    }
    return text + "]";
}

std::string CategoryJson(const Category& category) {
    std::vector<std::string> units;
    for (const UnitRow& unit : category.units) units.push_back(JsonString(unit.name));
    return JsonObject()
        .Number("code", category.code)
        .Text("caption", category.caption)
        .Text("title", category.title)
        .Raw("units", JsonArray(units))
        .Close();
}

// A message as the page shows it: what would hide or reorder the user's
// words in it shown as escapes.
std::string ErrorJson(std::string_view message) {
    return JsonObject().Text("error", EscapedForDisplay(message)).Close();
}

// What is wrong with a category code and unit indices the page sent, if
// anything.
std::optional<std::string_view> BadRequest(int code, std::initializer_list<int> units) {
    // Codes count from 1, unit indices from 0. The code is checked first because the highest index
    // is read from its category.
    if (code < 1 || code > kCategoryCount) return "No such category";
    const int highest = CategoryByCode(code).HighestIndex();
    for (const int unit : units)
        if (unit < 0 || unit > highest) return "No such unit";
    return std::nullopt;
}

// The temperature formulas as the converter computes them, through Celsius
// or Fahrenheit with its offsets of 273 and 460; [from][to], letters as the
// unit names end.
constexpr std::array<std::array<std::string_view, 4>, 4> kTemperatureFormulas{{
    {"C = C", "F = C × 9/5 + 32", "K = C + 273", "R = C × 9/5 + 32 + 460"},
    {"C = (F − 32) × 5/9", "F = F", "K = (F − 32) × 5/9 + 273", "R = F + 460"},
    {"C = K − 273", "F = (K − 273) × 9/5 + 32", "K = K", "R = (K − 273) × 9/5 + 32 + 460"},
    {"C = (R − 460 − 32) × 5/9", "F = R − 460", "K = (R − 460 − 32) × 5/9 + 273", "R = R"},
}};

// "1 FROM = RESULT TO".
std::string OneIn(const Category& category, int from, int to, NumberMarks marks) {
    // Uses the indices unchecked, so BadRequest must have passed them. The figure is worked out by
    // ConvertText from the input "1", not kept in a table.
    return "1 " + std::string(category.units[from].name) + " = " + ConvertText(category, from, to, "1", marks) + " " +
           std::string(category.units[to].name);
}

std::string AnswerJson(const PhraseAnswer& answer, NumberMarks marks) {
    // An answer that failed still gives the full object; "failed" is a bare true or false, set by
    // whether the answer carries an error text.
    return JsonObject()
        .Number("code", answer.category->code)
        .Number("from", answer.from)
        .Number("to", answer.to)
        .Text("input", PhraseInputText(answer, marks))
        .Text("line", PhraseAnswerText(answer))
        .Text("caption", answer.category->caption)
        .Raw("failed", answer.error.empty() ? "false" : "true")
        .Close();
}

}  // namespace

std::string JsonString(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string json = "\"";
    for (const char c : text) {
        // Where char is signed, the bytes of multi-byte UTF-8 characters are negative and would
        // pass for control bytes below. As unsigned they are 0x80 or more and are copied
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            json += "\\u00";
            json += kHex[byte >> 4];
            json += kHex[byte & 15];
        } else {
            json += c;
        }
    }
    return json + '"';
}

std::string CatalogueJson() {
    JsonObject texts;
    for (const auto& [name, text] : kWindowTexts) texts.Text(name, text);
    std::vector<std::string> grid;
    // The page's order is this list of codes, whose length the static_assert above ties to the
    // number of categories; a new category needs a place in it.
    for (const int code : kCategoryGridOrder) grid.push_back(CategoryJson(CategoryByCode(code)));
    return JsonObject()
        .Raw("texts", texts.Close())
        .Number("start", kStartCategory)
        .Raw("grid", JsonArray(grid))
        .Close();
}

std::string ConvertJson(int code, int from, int to, std::string_view input, NumberMarks marks) noexcept {
    // An exception that left a noexcept function would end the program, so all the work, checks
    // included, stays inside the try.
    try {
        if (const auto bad = BadRequest(code, {from, to})) return ErrorJson(*bad);
        const Category& category = CategoryByCode(code);
        const ShownConversion shown = ShowConversion(category, from, to, input, marks);
        if (shown.Failed()) return ErrorJson(shown.error);
        return JsonObject().Text("result", shown.result).Close();
    } catch (const std::exception& failure) {
        // Out of memory and the like: still an answer the page can show.
        return ErrorJson(failure.what());
    }
}

std::string UnitsJson(int code, int from, std::string_view input, NumberMarks marks) noexcept {
    try {
        if (const auto bad = BadRequest(code, {from})) return ErrorJson(*bad);
        const Category& category = CategoryByCode(code);
        std::vector<std::string> rows;
        // The value is read once; one that is no number fails in every unit
        // alike, so it has one message.
        const std::optional<Extended> number = TryParseNumber(input, marks);
        // Empty input is not an error: it passes here and gets a blank result for each unit below.
        if (!number && !input.empty()) return ErrorJson(ConversionError(input).DisplayText());
        // A number may convert to one unit and fail in another, so each row holds its own result
        // or error. Rows follow the unit indices: row 2 belongs to unit 2.
        for (int to = 0; to <= category.HighestIndex(); ++to) {
            std::string error;
            if (input.empty())
                rows.push_back(JsonObject().Text("result", "").Close());
            else if (const auto value = TryConvert(category, from, to, number, input, error))
                rows.push_back(JsonObject().Text("result", FormatResult(*value, marks)).Close());
            else
                rows.push_back(ErrorJson(error));
        }
        return JsonObject().Raw("rows", JsonArray(rows)).Close();
    } catch (const std::exception& failure) {
        return ErrorJson(failure.what());
    }
}

std::string HowJson(int code, int from, int to, NumberMarks marks) noexcept {
    try {
        if (const auto bad = BadRequest(code, {from, to})) return ErrorJson(*bad);
        const Category& category = CategoryByCode(code);
        std::string how;
        if (category.kind == ConversionKind::Temperature) {
            // The formula and its inverse are joined: from 0 to 1 gives "F = C × 9/5 + 32 · C = (F
            // − 32) × 5/9". The same unit twice gives one formula only. An index beyond the table
            // makes at() throw, which ends as an error answer.
            how = std::string(kTemperatureFormulas.at(from).at(to));
            if (from != to) how += " · " + std::string(kTemperatureFormulas.at(to).at(from));
        } else {
            how = OneIn(category, from, to, marks);
            if (from != to) how += " · " + OneIn(category, to, from, marks);
        }
        return JsonObject().Text("how", how).Close();
    } catch (const MevranoError& failure) {
        // This handler stands first so that the page gets DisplayText and not what().
        return ErrorJson(failure.DisplayText());
    } catch (const std::exception& failure) {
        return ErrorJson(failure.what());
    }
}

std::string PhraseJson(std::string_view text, NumberMarks marks) noexcept {
    try {
        // Empty text is answered with no answers and no error, without calling AnswerPhrase.
        if (text.empty()) return JsonObject().Raw("answers", "[]").Close();
        std::vector<std::string> answers;
        for (const PhraseAnswer& answer : AnswerPhrase(text, marks, MessageLanguage::Korean))
            answers.push_back(AnswerJson(answer, marks));
        return JsonObject().Raw("answers", JsonArray(answers)).Close();
    } catch (const MevranoError& failure) {
        // The empty "answers" array goes with the error, so the page finds that member whether the
        // phrase was understood or not.
        return JsonObject().Raw("answers", "[]").Text("error", EscapedForDisplay(failure.Message())).Close();
    } catch (const std::exception& failure) {
        return JsonObject().Raw("answers", "[]").Text("error", failure.what()).Close();
    }
}

NumberMarks MarksFrom(const char* decimal, const char* grouping) {
    // Each mark is settled on its own, with a default-made NumberMarks supplying its fallback.
    const NumberMarks defaults;
    return {MarkOrDefault(decimal, defaults.decimal), MarkOrDefault(grouping, defaults.grouping)};
}

}  // namespace mevrano::web
