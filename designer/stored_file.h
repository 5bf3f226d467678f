#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes what `write` writes as the whole of the file `fileName` (a design,
// template, per-label or clip file), or leaves the file as it was. The
// content is laid out in memory, written to a new file beside the file and
// synced to disk before it takes the file's place, so that neither a
// failed save, a killed program nor a power cut leaves a cut file.
//
// A program killed just before the new file took its place leaves it,
// complete, beside the file under the file's name and six random letters.
// Once this save is done, such files are removed when they begin with the
// same `leadLength` bytes as the new content (the lead every file of the
// kind has). Throws DesignFileError naming the file.
void SaveWholeFile(const QString& fileName, qsizetype leadLength, const std::function<void(QIODevice&)>& write);
