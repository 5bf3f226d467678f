#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// The program's help: one compiled help file, opened with the desktop's
// viewer for it. Contents, index and context help all open the file; the
// viewer finds its way inside.
class THtmHelp {
public:
    // The file opened; the stored name until the program finds its own.
    QString HelpFile = QStringLiteral("Kestrin.chm");

    // False when the file is missing or no viewer opened it.
    bool ShowContents() const;
    bool ShowIndex() const;
    bool ShowContext(int context) const;

    // How the file is handed to the desktop; tests replace it.
    std::function<bool(const QUrl&)> Open;
};
