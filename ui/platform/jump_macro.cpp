// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/jump_macro.h"

#include <QRegularExpression>

namespace mevrano::platform {

std::optional<QString> ParseJumpMacro(const QString& macro) {
    constexpr qsizetype kMaxMacroLength = 255;
    // anchoredPattern ends in \z, so a trailing line break does not match.
    static const QRegularExpression kJumpId(
        QRegularExpression::anchoredPattern(QStringLiteral(R"re(JumpID\("", *"([A-Za-z0-9_]+)"\))re")));
    if (macro.size() > kMaxMacroLength) return std::nullopt;
    const QRegularExpressionMatch match = kJumpId.match(macro);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1);
}

}  // namespace mevrano::platform
