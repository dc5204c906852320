// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// KRunner sends the service only the queries its runner file's pattern
// matches: every phrase the reader takes must match it, number words and
// all, while most texts that hold no number do not.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <string>

#include "core/phrase/phrase.h"
#include "tables/phrase_words.h"

namespace mevrano {
namespace {

QRegularExpression RunnerPattern() {
    QFile file(QStringLiteral(MEVRANO_RUNNER_FILE));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QString key = QStringLiteral("X-Plasma-Runner-Match-Regex=");
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (line.startsWith(key)) return QRegularExpression(line.mid(key.size()));
    return {};
}

bool Matches(const QRegularExpression& pattern, std::string_view text) {
    return pattern.match(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))).hasMatch();
}

TEST(RunnerMatch, EveryNumberWordAndPhraseShapeReachesTheService) {
    const QRegularExpression pattern = RunnerPattern();
    ASSERT_TRUE(pattern.isValid()) << pattern.errorString().toStdString();
    ASSERT_FALSE(pattern.pattern().isEmpty());
    for (const PhraseNumberWord& word : PhraseNumberWords) {
        const std::string phrase = std::string(word.text) + " inch to cm";
        EXPECT_TRUE(Matches(pattern, phrase)) << phrase;
    }
    for (const char* phrase : {"3평 m²", "100 lbs to kg", "두 근은 몇 그램", "How many feet in a yard", "¾ inch",
                               "１２ｃｍ", "2½ in", "what is half a mile in km"}) {
        EXPECT_TRUE(Matches(pattern, phrase)) << phrase;
        EXPECT_FALSE(TryAnswerPhrase(phrase).empty()) << phrase;
    }
    for (const char* text : {"firefox", "Terminal", "시스템 설정", "libreoffice"})
        EXPECT_FALSE(Matches(pattern, text)) << text;
}

}  // namespace
}  // namespace mevrano
