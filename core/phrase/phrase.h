// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Phrases people type to convert a value: "3평 m²", "350F to C",
// "10 인치를 센티미터로". A phrase is a number, a source unit and, optionally,
// a target unit; the category is inferred from the units. Every answer is
// worked out by the same conversion and formatting as the window's.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue.h"
#include "core/errors.h"
#include "core/number/extended.h"
#include "core/number_marks.h"
#include "core/phrase/limits.h"

namespace mevrano {

struct AddedUnit;

// One reading of a phrase, converted.
struct PhraseAnswer {
    const Category* category;  // the category both units belong to
    int from;  // unit indices in the category's list order
    int to;
    std::string value;  // the number as the user typed it
    std::string result;  // the output box's text; empty when the value failed
    std::string error;  // the error box's text when it failed, else empty
    // A result in two units ("1.78 m to ft in"): `result` is the whole count
    // of `to` and `remainder` the rest in `secondTo`; -1 and empty
    // otherwise. `total` is the value in `to` alone, unrounded, for a client
    // that shows it in one unit.
    int secondTo = -1;
    std::string remainder;
    Extended total{};
    // A unit the lists lack that the phrase named ("1 컵", "500 ml를 컵으로"),
    // else null; `from` or `to` is then the listed unit it is defined by,
    // and `result` is a count of the added unit.
    const AddedUnit* fromAdded = nullptr;
    const AddedUnit* toAdded = nullptr;
    // The value in the listed unit `from`, where `fromAdded`.
    std::string listedValue;
    // The word before the value that picked an added unit ("사과"), else empty.
    std::string_view context;
};

// A phrase that could not be read; the message says which word was not
// understood and, where one is close, suggests a name.
class PhraseError : public MevranoError {
public:
    using MevranoError::MevranoError;
};

// The language of a PhraseError's message: the interface's. The window and
// the page speak Korean; the converter speaks its locale's language.
enum class MessageLanguage { English, Korean };

// Every reading of the phrase, best first. Throws PhraseError for a text
// that is not a phrase or names no unit pair that shares a category, its
// message in the language given.
std::vector<PhraseAnswer> AnswerPhrase(std::string_view text, NumberMarks marks = {},
                                       MessageLanguage language = MessageLanguage::English);

// The same without the error, for callers that see every text a user types
// (desktop search): no answers for a text that is not a phrase, at almost
// no cost when it does not even start like one.
std::vector<PhraseAnswer> TryAnswerPhrase(std::string_view text, NumberMarks marks = {});

// The answer's source and target units as its line names them: an added
// unit with the variant it is in brackets ("컵(한국 200 ml)", "cup(US)"),
// a listed one by its name in the list.
std::string PhraseFromName(const PhraseAnswer& answer);
std::string PhraseToName(const PhraseAnswer& answer);

// The value and its unit as the answer's line starts: "3 평", "사과 1
// 근(과일·채소 400 g)".
std::string PhraseSourceText(const PhraseAnswer& answer);

// The answer as one line: "VALUE FROM = RESULT TO" (with " REMAINDER
// SECOND" after it for a result in two units), a tab and the
// category's caption ("3 평 = 9.917355 m²\t면적"), units as PhraseFromName
// and PhraseToName name them. A word before the value that picked an added
// unit stands first ("사과 1 근(과일·채소 400 g) = 400 gram"). A value that
// failed gives "VALUE FROM in TO: error: " and the error box's text in
// place of the part before the tab.
std::string PhraseAnswerLine(const PhraseAnswer& answer);

// The same line without its tab and caption.
std::string PhraseAnswerText(const PhraseAnswer& answer);

// The answer's value as the window's input box takes it: the number as
// typed, less its grouping marks, with a typed minus sign (U+2212) as "-";
// for an added unit, the value in the listed unit it is defined by.
std::string PhraseInputText(const PhraseAnswer& answer, NumberMarks marks = {});

// The first answer in the category with that code, else the first answer:
// where two categories list units of the same names ("분" in time and in
// angle), the code says which reading was meant. The answers must not be
// empty.
const PhraseAnswer& AnswerInCategory(const std::vector<PhraseAnswer>& answers, int categoryCode);

}  // namespace mevrano
