#pragma once

#include <QPixmap>
#include <QString>

// QuillNotes's about box: its copyright line, and its picture, a sheet on
// which every label carries content of its own, drawn to its place's size
// with the title underneath (none when the title is empty).
inline const QString kQuillNotesCopyright = QStringLiteral("Quill Notes (C) Kestrin. All rights reserved.");
QPixmap QuillNotesAboutPicture(int width, int height, const QString& title);
