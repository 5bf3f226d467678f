#pragma once

#include <QString>

class QLineEdit;
class QWidget;

// Texts a design keeps (captions, templates, word art) are stored in code
// page 949, so a character it cannot represent would be lost on the way to
// the file, the clip file or the clipboard stream. What of `entered` may
// take the place of `before`: `entered` without the characters code page 949
// cannot hold that `before` did not have, everything else kept in its order.
// When any are left out, the user is told every one of them.
QString StorableText(QWidget* owner, const QString& before, const QString& entered);

// The same for a dialog's edit box about to be accepted: `field` is left
// holding its storable text. False when something was left out, so that the
// dialog stays open on what it will keep.
bool KeepStorableText(QLineEdit& field, const QString& before);
