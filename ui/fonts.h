// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the windows ask for by name, mapped onto Korean faces of the
// same kind that Debian packages.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace mevrano {

// A font standing for a requested family ("굴림", "굴림체", "돋움체",
// "MS Sans Serif") at a character height in pixels. The names are not
// installed here: the font asks for a chain of Korean faces of the same kind,
// fixed-pitch for "굴림체" and "돋움체" (Hangul two columns wide, so aligned
// labels stay aligned) and proportional for the rest. Qt takes the first face
// of the chain that is installed, then falls back by the style hint.
QFont WindowFont(const QString& requestedFamily, int pixelHeight, bool bold = false);

// The faces asked for in place of a requested family, preferred first.
QStringList FamilyChain(const QString& requestedFamily);

// Whether a requested family stands for a fixed-pitch face.
bool IsFixedPitchFamily(const QString& requestedFamily);

}  // namespace mevrano
