#pragma once

#include <QString>

class TfmDM;

// Converts the file on the source connection into a new data file with the
// conversion's windows: the mapping window first for a foreign file (mode
// 3), then the conversion window. The target is built aside and appears
// only when the job has run to its end and the file is on the disk, before
// the window says it succeeded; a source without tables, a cancelled mapping
// or a failed job (its reason told, a full disk named in Korean) leave an
// existing target as it was. True when the target was made. (The target connection is not needed: the file builder
// has its own.)
bool ConvertDataFileWithWindows(TfmDM& dm, const QString& sourceConnection, const QString& targetConnection,
                                int mode, const QString& sourceFile, const QString& targetFile);
