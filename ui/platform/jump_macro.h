// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one help macro the program sends: JumpID("","topic").
#pragma once

#include <optional>

#include <QString>

namespace mevrano::platform {

// The topic of a macro of exactly the form JumpID("","topic") (blanks allowed
// after the comma only), whose topic is made of ASCII letters, digits and
// underscores. Anything else, including a macro longer than 255 characters,
// gives nothing: the help engine runs no other macro.
std::optional<QString> ParseJumpMacro(const QString& macro);

}  // namespace mevrano::platform
