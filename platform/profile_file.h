#pragma once

#include <QString>

namespace platform {

// Reads one value of an INI file in code page 949 the way the Windows profile
// functions do: section and key names compared without regard to case, the
// first matching pair wins, the value trimmed and one pair of surrounding
// quotes (double or single) removed; lines end in CR LF or LF, and lines
// starting with ";" are comments. The file is opened and closed on every
// call. A missing file, section or key gives `defaultValue`.
// Not QSettings: its INI reader takes the bytes as UTF-8, splits values at
// commas and interprets escapes, which breaks Korean texts holding a comma.
QString ReadProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& defaultValue = {});

}  // namespace platform
