#pragma once

#include <QString>

class QWidget;

// Texts a design keeps (captions, templates, word art) are stored in code
// page 949, so a character it cannot represent would be lost on the way to
// the file, the clip file or the clipboard stream. Whether `entered` may
// take the place of `before`: when it brings characters code page 949
// cannot hold that `before` did not have, the user is told which ones and
// the answer is false, so the caller keeps `before` and loses nothing.
bool AcceptStoredText(QWidget* owner, const QString& before, const QString& entered);
