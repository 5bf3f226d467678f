#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The installed families that stand in for a Windows font name, best first;
// empty for a name that needs no stand-in.
QStringList fontStandIns(const QString& windowsFamily);

// Registers the stand-ins with Qt's font matching. Designs keep the Windows
// names they were saved with; only the glyphs come from the installed fonts.
void installFontSubstitutions();

}  // namespace platform
