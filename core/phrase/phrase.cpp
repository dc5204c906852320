// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/phrase.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/conversion.h"
#include "core/number_text.h"
#include "core/phrase/names.h"
#include "core/phrase/number.h"
#include "core/phrase/reading.h"
#include "core/phrase/split.h"
#include "core/text/quoted.h"
#include "core/unit_names.h"

namespace mevrano {
namespace {

using namespace phrasing;

// ---- messages ------------------------------------------------------------

// A name the program offers, as against the user's words (QuotedText).
std::string QuotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string Captions(const UnitReadings& readings) {
    std::string captions;
    for (const UnitReading& r : readings) {
        if (!captions.empty()) captions += ", ";
        captions += r.category->caption;
    }
    return captions;
}

std::string UnknownNameMessage(std::string_view typed) {
    const std::string_view name = TypedName(typed);
    std::string message = "no unit named " + QuotedText(name);
    if (const auto nearest = UnitNameIndex::Shared().Nearest(name))
        message += "; did you mean " + QuotedName(*nearest) + "?";
    return message;
}

std::string FailureMessage(const Reading& r, NumberMarks marks) {
    switch (r.failure) {
    case Failure::None: break;
    case Failure::TooLong: return "phrase longer than " + std::to_string(kPhraseLimit) + " bytes";
    case Failure::Empty: return "empty phrase";
    case Failure::NoNumber: return "no number at the start of " + QuotedText(r.phrase);
    case Failure::MalformedNumber:
        return QuotedText(r.word) + " is not a number (the decimal mark is " +
               QuotedName(std::string_view(&marks.decimal, 1)) + ")";
    case Failure::ZeroDenominator: return QuotedText(r.word) + " divides by zero";
    case Failure::TooManyWords:
        return "more than " + std::to_string(kMostWords) + " words after " + QuotedText(r.number);
    case Failure::NoUnit: return "no unit after " + QuotedText(r.number);
    case Failure::NothingAfterConnector: return "no unit after " + QuotedText(r.word);
    case Failure::UnknownSource:
    case Failure::UnknownTarget: return UnknownNameMessage(r.word);
    case Failure::DifferentThings:
        return QuotedText(TypedName(r.word)) + " (" + Captions(r.from) + ") and " +
               QuotedText(TypedName(r.otherWord)) + " (" + Captions(r.to) + ") measure different things";
    }
    return {};
}

// ---- answers -------------------------------------------------------------

class Answers {
public:
    Answers(const Reading& reading, NumberMarks marks, std::size_t count)
        : value_(reading.number), input_(InputText(reading.number, marks)),
          number_(TryParseNumber(input_, marks)), marks_(marks) {
        answers_.reserve(count);
    }

    void Add(const Category& category, int from, int to, int secondTo) {
        PhraseAnswer& answer = answers_.emplace_back();
        answer.category = &category;
        answer.from = from;
        answer.to = to;
        answer.secondTo = secondTo;
        answer.value.append(value_);
        const std::optional<Extended> value = TryConvert(category, from, to, number_, input_, answer.error);
        if (!value) return;
        if (secondTo < 0) {
            answer.result = FormatResult(*value, marks_);
            return;
        }
        answer.total = *value;
        const Extended whole = Trunc(*value);
        answer.result = FormatResult(whole, marks_);
        if (const auto rest = TryConvert(category, to, secondTo, *value - whole, input_, answer.error))
            answer.remainder = FormatResult(*rest, marks_);
    }

    std::vector<PhraseAnswer> Take() { return std::move(answers_); }

private:
    std::string_view value_;
    std::string input_;
    std::optional<Extended> number_;
    NumberMarks marks_;
    std::vector<PhraseAnswer> answers_;
};

// Calls `add` with each unit pair the reading answers, best first.
template <class Add>
void ForEachPair(const Reading& reading, Add add) {
    for (const UnitReading& from : reading.from) {
        if (!reading.hasTarget) {
            for (const int to : UnitNameIndex::Shared().DefaultTargets(*from.category))
                if (to != from.index) add(*from.category, from.index, to, -1);
            continue;
        }
        for (const UnitReading& to : reading.to)
            if (to.category == from.category)
                add(*from.category, from.index, to.index, reading.hasSecondTo ? reading.secondTo.index : -1);
    }
}

std::vector<PhraseAnswer> AnswersOf(const Reading& reading, NumberMarks marks) {
    std::size_t count = 0;
    ForEachPair(reading, [&](const Category&, int, int, int) { ++count; });
    Answers answers(reading, marks, count);
    ForEachPair(reading, [&](const Category& category, int from, int to, int secondTo) {
        answers.Add(category, from, to, secondTo);
    });
    return answers.Take();
}

}  // namespace

std::vector<PhraseAnswer> AnswerPhrase(std::string_view text, NumberMarks marks) {
    ShapeRoom room;
    const Reading reading = Read(text, marks, room);
    if (reading.failure != Failure::None) throw PhraseError(FailureMessage(reading, marks));
    return AnswersOf(reading, marks);
}

std::vector<PhraseAnswer> TryAnswerPhrase(std::string_view text, NumberMarks marks) {
    if (text.size() > kPhraseLimit || !MayHoldANumber(text)) return {};
    ShapeRoom room;
    const Reading reading = Read(text, marks, room);
    if (reading.failure != Failure::None) return {};
    return AnswersOf(reading, marks);
}

std::string PhraseAnswerText(const PhraseAnswer& answer) {
    const std::string_view from = answer.category->units[answer.from].name;
    const std::string_view to = answer.category->units[answer.to].name;
    std::string line = answer.value;
    line += ' ';
    line += from;
    if (answer.error.empty()) {
        line += " = ";
        line += answer.result;
        line += ' ';
        line += to;
        if (answer.secondTo >= 0) {
            line += ' ';
            line += answer.remainder;
            line += ' ';
            line += answer.category->units[answer.secondTo].name;
        }
    } else {
        line += " in ";
        line += to;
        line += ": error: ";
        line += answer.error;
    }
    return line;
}

std::string PhraseAnswerLine(const PhraseAnswer& answer) {
    std::string line = PhraseAnswerText(answer);
    line += '\t';
    line += answer.category->caption;
    return line;
}

const PhraseAnswer& AnswerInCategory(const std::vector<PhraseAnswer>& answers, int categoryCode) {
    const auto named = std::find_if(answers.begin(), answers.end(), [&](const PhraseAnswer& a) {
        return a.category->code == categoryCode;
    });
    return named != answers.end() ? *named : answers.front();
}

std::string PhraseInputText(const PhraseAnswer& answer, NumberMarks marks) {
    return InputText(answer.value, marks);
}

}  // namespace mevrano
