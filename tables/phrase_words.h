// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The small words of a typed phrase that are not units: what may stand
// between the two units, and what is read past.
#pragma once

#include <string_view>

namespace mevrano {

// Words between the units, standing alone ("100 lbs to kg").
extern const std::string_view PhraseConnectorWords[4];

// Signs between the units, standing alone or written against them
// ("350F=C", "100lbs→kg"); longest first.
extern const std::string_view PhraseConnectorSigns[6];

// Korean particles that may end a number or a unit ("인치를", "센티미터로");
// longest first.
extern const std::string_view PhraseParticles[9];

// Words read past where they stand between or after the parts
// ("3평은 몇 제곱미터", "10 kg 변환").
extern const std::string_view PhraseFillerWords[3];

}  // namespace mevrano
