#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes what `write` writes as the whole of the file `fileName` (a design,
// template, per-label or clip file), or leaves the file as it was: the
// content is laid out in memory, then written through an AtomicFile.
// Throws DesignFileError naming the file and, in Korean, why it was not
// saved.
void SaveWholeFile(const QString& fileName, const std::function<void(QIODevice&)>& write);
