// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tables/phrase_words.h"

namespace mevrano {

const std::string_view PhraseConnectorWords[4] = {"to", "in", "into", "as"};

const std::string_view PhraseConnectorSigns[6] = {"->", "=>", "→", "⇒", "=", ">"};

const std::string_view PhraseParticles[9] = {"에서", "으로", "은", "는", "을", "를", "이", "가", "로"};

const std::string_view PhraseFillerWords[3] = {"몇", "변환", "환산"};

}  // namespace mevrano
