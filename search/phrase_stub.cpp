// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// TEMPORARY stand-in for the phrase reader while it is built elsewhere:
// "NUMBER NAME [to|in NAME]" with catalogue names and a handful of
// aliases. Deleted once the real reader is merged.
#include <cctype>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/conversion.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/phrase.h"

namespace mevrano {
namespace {

// Matching is exact and case-sensitive. A word without an alias comes back unchanged, so catalogue
// names pass straight through, and the result may view the caller's own text.
std::string_view Alias(std::string_view word) {
    if (word == "F") return "화씨[F]";
    if (word == "C") return "섭씨[C]";
    if (word == "K") return "절대[K]";
    if (word == "lbs" || word == "lb") return "파운드";
    if (word == "m") return "meter";
    if (word == "m2") return "m²";
    if (word == "인치") return "inch";
    if (word == "센티미터") return "cm";
    return word;
}

// One pair for each category that lists the name, since the same name can stand in several; empty
// when none does.
std::vector<std::pair<const Category*, int>> Units(std::string_view word) {
    std::vector<std::pair<const Category*, int>> found;
    for (const Category& c : Categories())
        if (auto i = FindUnitIndex(c, Alias(word))) found.push_back({&c, *i});
    return found;
}

std::vector<int> Defaults(const Category& c) {
    std::vector<int> all;
    for (int i = 0; i <= c.HighestIndex() && all.size() < 3; ++i) all.push_back(i);
    return all;
}

}  // namespace

// Text that is no phrase throws PhraseError, while a conversion that fails still yields an answer,
// with its error text filled in.
std::vector<PhraseAnswer> AnswerPhrase(std::string_view text, NumberMarks marks) {
    // The limit counts UTF-8 bytes, not characters: "평" takes three.
    if (text.size() > kPhraseLimit) throw PhraseError("phrase too long");
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        // Runs of blanks add no empty words.
        if (ch == ' ') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += ch;
        }
    }
    if (!word.empty()) words.push_back(word);
    // "100 lbs to kg" becomes 100, lbs, kg. With only three words, "in" stays and is looked up as
    // a unit.
    if (words.size() == 4 && (words[2] == "to" || words[2] == "in")) words.erase(words.begin() + 2);
    if (words.size() < 2 || words.size() > 3) throw PhraseError("not a phrase");
    // Only checks the number; ConvertText later gets the typed text itself.
    if (!TryParseNumber(words[0], marks)) throw PhraseError("no number");
    std::vector<PhraseAnswer> answers;
    for (auto [category, from] : Units(words[1])) {
        std::vector<int> targets;
        if (words.size() == 3) {
            // Targets must share the source's category, so mass to length finds none.
            for (auto [c2, to] : Units(words[2]))
                if (c2 == category) targets.push_back(to);
        } else {
            targets = Defaults(*category);
        }
        for (int to : targets) {
            PhraseAnswer a{category, from, to, words[0], {}, {}};
            try {
                a.result = ConvertText(*category, from, to, words[0], marks);
            } catch (const MevranoError& e) {
                a.error = e.DisplayText();
            }
            answers.push_back(a);
        }
    }
    // Reached for an unknown unit on either side, or for units with no category in common.
    if (answers.empty()) throw PhraseError("no unit");
    return answers;
}

std::vector<PhraseAnswer> TryAnswerPhrase(std::string_view text, NumberMarks marks) {
    try {
        // Only PhraseError turns into an empty list; other exceptions reach the caller.
        return AnswerPhrase(text, marks);
    } catch (const PhraseError&) {
        return {};
    }
}

}  // namespace mevrano
