// SPDX-FileCopyrightText: 2026 The Mevrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Placing windows the way the program's windows stand: in the screen's centre.
#pragma once

class QWidget;

namespace mevrano {

// Moves a top-level window so that its frame stands in the centre of the
// available area of the screen it is on.
void CentreOnScreen(QWidget& window);

// Centres a window that is being shown, and centres it again once the window
// manager has framed it: before the first exposure the frame is not known
// yet, so the first centring counts the window without its frame.
void CentreAsShown(QWidget& window);

}  // namespace mevrano
