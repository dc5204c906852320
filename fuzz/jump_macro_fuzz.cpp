// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary text to the help engine's macro reader and checks it
// against a plain character-by-character reading of the one form it runs,
// JumpID("",  "topic"): blanks only after the comma, a topic of ASCII
// letters, digits and underscores, at most 255 UTF-16 units in all.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <QString>

#include "ui/platform/jump_macro.h"

namespace {

[[noreturn]] void Fail(const char* what, const QString& macro) {
    std::fprintf(stderr, "invariant broken: %s in \"%s\"\n", what, qUtf8Printable(macro));
    std::abort();
}

bool IsTopicCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_';
}

std::optional<QString> ReadByHand(const QString& macro) {
    if (macro.size() > 255) return std::nullopt;
    const QString opening = QStringLiteral("JumpID(\"\",");
    if (!macro.startsWith(opening)) return std::nullopt;
    qsizetype i = opening.size();
    while (i < macro.size() && macro[i] == u' ') ++i;
    if (i >= macro.size() || macro[i] != u'"') return std::nullopt;
    const qsizetype topicStart = ++i;
    while (i < macro.size() && IsTopicCharacter(macro[i])) ++i;
    if (i == topicStart || macro.mid(i) != QStringLiteral("\")")) return std::nullopt;
    return macro.mid(topicStart, i - topicStart);
}

void Check(const QString& macro) {
    if (mevrano::platform::ParseJumpMacro(macro) != ReadByHand(macro))
        Fail("the reader and the plain reading disagree", macro);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as UTF-8 text, and as raw UTF-16 units (lone surrogates included).
    Check(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Check(QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2)));
    return 0;
}
