#pragma once

#include <QString>

// The base folder of the installation (catalogue, "empty.mdb" and the Temp,
// Image, Template and Help folders), by the one rule every reader uses: the
// stored "BaseDirectory" setting when it names an existing folder, else the
// folder of the running program. Either way with "/" separators and a
// trailing "/".
QString GetBaseDirectory(const QString& storedValue, const QString& executableFolder);
