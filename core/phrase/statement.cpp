// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/phrase/statement.h"

#include <algorithm>

#include "core/phrase/number.h"
#include "core/phrase/split.h"
#include "core/text/utf8.h"
#include "tables/phrase_words.h"

namespace mevrano::phrasing {
namespace {

// The length of the claim sign at `i`, 0 for none.
std::size_t ClaimSignLength(std::string_view text, std::size_t i) {
    for (const std::string_view sign : PhraseClaimSigns)
        if (text.substr(i).starts_with(sign)) return sign.size();
    return 0;
}

// Where the claimed number starts: a digit (or a sign before one) after a
// blank, a claim sign or a Hangul syllable ("자는30.3cm"); npos for none.
std::size_t ClaimedNumberAt(std::string_view rest) {
    for (std::size_t i = 1; i < rest.size(); ++i) {
        if (!IsAsciiDigit(rest[i])) continue;
        std::size_t at = i;
        if (rest[at - 1] == '-' || rest[at - 1] == '+') --at;
        if (at == 0) continue;
        const std::size_t before = Utf8StartBefore(rest, at);
        const Utf8Character c = Utf8At(rest, before);
        if (IsBlank(c.code) || IsHangulSyllable(c.code) || ClaimSignLength(rest, before) != 0) return at;
        // A digit inside a word ("m2", "ft3") is the word's.
        return std::string_view::npos;
    }
    return std::string_view::npos;
}

bool IsClaimWord(std::string_view token) {
    return IsOneOfIgnoringCase(token, PhraseClaimWords) ||
           (!token.empty() && ClaimSignLength(token, 0) == token.size());
}

bool EndsWithClaimParticle(std::string_view token) {
    for (const std::string_view particle : PhraseClaimParticles)
        if (token.ends_with(particle)) return true;
    return false;
}

// The words before the claimed number, split at blanks and around claim signs.
class ClaimTokens {
public:
    explicit ClaimTokens(std::string_view text) : text_(text) {}

    // The next word from `i` on, or an empty one at the end.
    std::string_view Next(std::size_t& i) const {
        i = SkipBlanks(text_, i);
        if (i >= text_.size()) return {};
        if (const std::size_t sign = ClaimSignLength(text_, i)) return text_.substr(i, sign);
        std::size_t end = i;
        while (end < text_.size() && !IsBlankAt(text_, end) && ClaimSignLength(text_, end) == 0)
            end += Utf8At(text_, end).length;
        return text_.substr(i, end - i);
    }

private:
    std::string_view text_;
};

}  // namespace

std::optional<Statement> ReadStatement(std::string_view rest, NumberMarks marks) {
    if (rest.empty() || !std::any_of(rest.begin() + 1, rest.end(), IsAsciiDigit)) return std::nullopt;
    const std::size_t claimed = ClaimedNumberAt(rest);
    if (claimed == std::string_view::npos) return std::nullopt;
    const NumberScan number = ScanNumber(rest.substr(claimed), marks);
    if (number.end == 0 || number.malformed) return std::nullopt;
    const std::string_view after = TrimBlanks(rest.substr(claimed + number.end));
    // A fraction or another number after it is no claimed value in a unit.
    if (after.empty() || after[0] == '/' || IsAsciiDigit(after[0])) return std::nullopt;

    const std::string_view before = rest.substr(0, claimed);
    const ClaimTokens tokens(before);
    std::optional<std::size_t> sourceEnd;
    std::size_t leadInAt = before.size();
    for (std::size_t i = 0;;) {
        const std::string_view token = tokens.Next(i);
        if (token.empty()) break;
        const std::size_t end = i + token.size();
        if (!sourceEnd) {
            if (IsClaimWord(token))
                sourceEnd = i;
            else if (EndsWithClaimParticle(token))
                sourceEnd = end;
        } else if (!IsClaimWord(token) && leadInAt == before.size()) {
            leadInAt = i;
        }
        i = end;
    }
    if (!sourceEnd) return std::nullopt;
    return Statement{TrimBlanks(before.substr(0, *sourceEnd)), TrimBlanks(before.substr(leadInAt)), after};
}

}  // namespace mevrano::phrasing
