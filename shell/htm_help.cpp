/*
 * Contents, index and context help all go through one helper, which checks that the help file
 * exists and then hands on its absolute URL.
 */
#include "htm_help.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {

bool openHelp(const THtmHelp& help)
{
    if (!QFileInfo(help.HelpFile).isFile())
        return false;
    const QUrl file = QUrl::fromLocalFile(QFileInfo(help.HelpFile).absoluteFilePath());
    // When a test opener is set, it is used instead of the desktop handler.
    return help.Open ? help.Open(file) : QDesktopServices::openUrl(file);
}

}  // namespace

bool THtmHelp::ShowContents() const
{
    return openHelp(*this);
}

bool THtmHelp::ShowIndex() const
{
    return openHelp(*this);
}

bool THtmHelp::ShowContext(int) const
{
    return openHelp(*this);
}
