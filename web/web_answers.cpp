// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "web/web_answers.h"

#include <exception>
#include <vector>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/phrase/phrase.h"
#include "web/window_texts.h"

namespace mevrano::web {
namespace {

static_assert(kCategoryGridOrder.size() == kCategoryCount);

// An object's members, written in the order they are added.
class JsonObject {
public:
    JsonObject& Text(std::string_view name, std::string_view value) {
        return Raw(name, JsonString(value));
    }
    JsonObject& Number(std::string_view name, int value) {
        return Raw(name, std::to_string(value));
    }
    JsonObject& Raw(std::string_view name, const std::string& json) {
        text_ += text_.empty() ? "{" : ",";
        text_ += JsonString(name);
        text_ += ':';
        text_ += json;
        return *this;
    }
    std::string Close() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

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

std::string ErrorJson(std::string_view message) { return JsonObject().Text("error", message).Close(); }

std::string AnswerJson(const PhraseAnswer& answer, NumberMarks marks) {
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
    for (const int code : kCategoryGridOrder) grid.push_back(CategoryJson(CategoryByCode(code)));
    return JsonObject()
        .Raw("texts", texts.Close())
        .Number("start", kStartCategory)
        .Raw("grid", JsonArray(grid))
        .Close();
}

std::string ConvertJson(int code, int from, int to, std::string_view input,
                        NumberMarks marks) noexcept {
    try {
        if (code < 1 || code > kCategoryCount) return ErrorJson("No such category");
        const Category& category = CategoryByCode(code);
        if (from < 0 || to < 0 || from > category.HighestIndex() || to > category.HighestIndex())
            return ErrorJson("No such unit");
        const ShownConversion shown = ShowConversion(category, from, to, input, marks);
        if (shown.Failed()) return ErrorJson(shown.error);
        return JsonObject().Text("result", shown.result).Close();
    } catch (const std::exception& failure) {
        // Out of memory and the like: still an answer the page can show.
        return ErrorJson(failure.what());
    }
}

std::string PhraseJson(std::string_view text, NumberMarks marks) noexcept {
    try {
        if (text.empty()) return JsonObject().Raw("answers", "[]").Close();
        std::vector<std::string> answers;
        for (const PhraseAnswer& answer : AnswerPhrase(text, marks))
            answers.push_back(AnswerJson(answer, marks));
        return JsonObject().Raw("answers", JsonArray(answers)).Close();
    } catch (const MevranoError& failure) {
        return JsonObject().Raw("answers", "[]").Text("error", failure.Message()).Close();
    } catch (const std::exception& failure) {
        return JsonObject().Raw("answers", "[]").Text("error", failure.what()).Close();
    }
}

NumberMarks MarksFrom(const char* decimal, const char* grouping) {
    const NumberMarks defaults;
    return {MarkOrDefault(decimal, defaults.decimal), MarkOrDefault(grouping, defaults.grouping)};
}

}  // namespace mevrano::web
