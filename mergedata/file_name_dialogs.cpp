#include "file_name_dialogs.h"

#include "platform/file_dialogs.h"

#include "data_source.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

QString ProposedConvertedFileName(ConvertedFileForm form, const QString& sourceFile)
{
    const QFileInfo source(sourceFile);
    const QString folder = source.path() + u'/';
    if (form == ConvertedFileForm::AddressBook || DataFileExtension(sourceFile) == u"mdb")
        return folder + QStringLiteral("new_") + source.fileName();
    return folder + source.fileName().section(u'.', 0, 0) + QStringLiteral(".mdb");
}

bool SameFile(const QString& a, const QString& b)
{
    const QFileInfo first(a);
    const QFileInfo second(b);
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

QString AskConvertedFileNameDialog(ConvertedFileForm form, const QString& proposedName)
{
    const QString title = form == ConvertedFileForm::AddressBook ? QStringLiteral("다른 이름으로 주소록 저장")
                                                                 : QStringLiteral("다른 이름으로 자료 저장");
    const FileDialogSpec spec{QStringLiteral("SaveDialog"), title,
                              QStringLiteral("Microsoft Access Data Files(*.mdb)|*.mdb"), QStringLiteral("mdb")};
    return FileDialogs().SaveFileName(QApplication::activeWindow(), spec, proposedName);
}

QString AskCsvFileNameDialog(const QString& initialFolder, const QString& proposedName)
{
    const QString proposed = QFileInfo(proposedName).isAbsolute() ? proposedName
                                                                  : QDir(initialFolder).filePath(proposedName);
    const FileDialogSpec spec{QStringLiteral("sdCsv"), QStringLiteral("다른 이름으로 저장"),
                              QStringLiteral("Text files (*.csv)|*.csv|All files (*)|*"), QStringLiteral("csv")};
    return FileDialogs().SaveFileName(QApplication::activeWindow(), spec, proposed);
}
