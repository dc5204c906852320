// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own pictures, drawn in ui/icons (tools/draw_icons.py).
#pragma once

#include <QIcon>

namespace mevrano {

// The 32 × 32 program icon of every window and the about box.
QIcon ProgramIcon();
// The calculator button's 16 × 16 glyph, with its greyed disabled image.
QIcon CalculatorGlyph();
// The exit button's 16 × 16 glyph: a door with an arrow leaving it.
QIcon ExitGlyph();

}  // namespace mevrano
