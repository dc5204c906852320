// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/icons/glyphs.h"

#include <QPixmap>

#include "ui/icons/calculator_16.xpm"
#include "ui/icons/calculator_16_disabled.xpm"
#include "ui/icons/exit_16.xpm"
#include "ui/icons/mevrano_32.xpm"

namespace mevrano {

// Turns XPM pictures compiled into the program into icons, so no image file is read at run time.
// Each call builds a new icon, and QPixmap needs the application object to exist first.
QIcon ProgramIcon() { return QIcon(QPixmap(mevrano_32_xpm)); }

QIcon CalculatorGlyph() {
    QIcon icon{QPixmap(calculator_16_xpm)};
    // Without this image Qt would derive the disabled look from the normal one.
    icon.addPixmap(QPixmap(calculator_16_disabled_xpm), QIcon::Disabled);
    return icon;
}

QIcon ExitGlyph() { return QIcon(QPixmap(exit_16_xpm)); }

}  // namespace mevrano
