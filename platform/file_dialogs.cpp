/*
 * Supplies the open, save and folder dialogs through one replaceable provider. FileDialogs returns
 * the installed provider when one is set, and otherwise a static desktop provider built on
 * QFileDialog; SetFileDialogProvider switches between them. Open and save share Run, which
 * converts the Windows-form filter with QtFilter, preselects the requested filter and runs the
 * dialog modally.
 */
#include "file_dialogs.h"

#include "modal_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace {

class DesktopFileDialogs : public FileDialogProvider {
public:
    QString OpenFileName(QWidget* owner, const FileDialogSpec& spec, const QString& start) override
    {
        return Run(owner, spec, start, QFileDialog::AcceptOpen);
    }
    QString SaveFileName(QWidget* owner, const FileDialogSpec& spec, const QString& start) override
    {
        return Run(owner, spec, start, QFileDialog::AcceptSave);
    }
    QString ExistingFolder(QWidget* owner, const QString& title, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(owner, title, start);
    }

private:
    static QString Run(QWidget* owner, const FileDialogSpec& spec, const QString& start, QFileDialog::AcceptMode mode)
    {
        const QString filter = QtFilter(spec.Filter);
        QFileDialog dialog(owner, spec.Title, start, filter);
        // The converted filter is split again so that FilterIndex, counted from 1, picks one
        // entry. An index out of range leaves the dialog's own choice.
        const QStringList filters = filter.split(QStringLiteral(";;"));
        if (spec.FilterIndex >= 1 && spec.FilterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(spec.FilterIndex - 1));
        dialog.setObjectName(spec.ObjectName);
        dialog.setAcceptMode(mode);
        dialog.setDefaultSuffix(spec.DefaultSuffix);
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        // Clearing ReadOnly keeps the dialog's file model writable.
        dialog.setOption(QFileDialog::ReadOnly, false);
        if (mode == QFileDialog::AcceptOpen)
            dialog.setFileMode(QFileDialog::ExistingFile);
        const HeldReturnGuard guard(dialog);
        // Cancelling, or accepting with no file selected, both give an empty name.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().first();
    }
};

FileDialogProvider* installed = nullptr;

}  // namespace

FileDialogProvider& FileDialogs()
{
    // Made on the first call and kept for the program's life.
    static DesktopFileDialogs desktop;
    return installed ? *installed : desktop;
}

void SetFileDialogProvider(FileDialogProvider* provider)
{
    installed = provider;
}

QString QtFilter(const QString& windowsFilter)
{
    const QStringList parts = windowsFilter.split(u'|');
    QStringList filters;
    // The Windows filter alternates names and pattern lists, so the parts are taken in pairs; a
    // trailing name with no patterns is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        // Qt reads the patterns from the name's last parentheses, apart by
        // blanks. A name that shows its patterns already, "Name(*.a;*.b)",
        // has them there in Qt's form; another gets them added, so that
        // the list shows the patterns once either way.
        QString name = parts.at(i);
        const qsizetype open = name.lastIndexOf(u'(');
        // "A(*.a)" ends in ')', and its last '(' is followed by '*', so it is cut to "A" and
        // rebuilt as "A(*.a)". "Text" gets a blank and becomes "Text (*.txt)".
        if (name.endsWith(u')') && open >= 0 && name.mid(open + 1).startsWith(u'*'))
            name.truncate(open);
        else
            name += u' ';
        QString patterns = parts.at(i + 1);
        // Qt separates patterns with blanks: "*.a;*.b" becomes "*.a *.b".
        filters << name + u'(' + patterns.replace(u';', u' ') + u')';
    }
    return filters.join(QStringLiteral(";;"));
}
