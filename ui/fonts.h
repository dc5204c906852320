// The fonts the windows ask for by name, mapped onto fonts this machine has.
#pragma once

#include <QFont>
#include <QString>

namespace mevrano {

// A font of the requested family ("굴림", "굴림체", "돋움체", "MS Sans Serif")
// at a character height in pixels. The family is replaced by an installed
// one before Qt sees it, so no lookup ever searches for a missing name.
QFont WindowFont(const QString& requestedFamily, int pixelHeight, bool bold = false);

// The installed family that stands for a requested one.
QString InstalledFamily(const QString& requestedFamily);

}  // namespace mevrano
