// Placing dialogs the way the program's dialogs stand: in the screen's centre.
#pragma once

class QWidget;

namespace mevrano {

// Moves a top-level window so that its frame stands in the centre of the
// available area of the screen it is on.
void CentreOnScreen(QWidget& window);

}  // namespace mevrano
