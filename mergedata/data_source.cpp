/*
 * Tells data files apart in two ways: by extension, for how a file is reached, and by its leading
 * bytes, for which database engine wrote it. DataSourceFor maps an extension to a kind and a path.
 * DetectDatabaseFormat reads at most 32 bytes and only opens the file for reading.
 */
#include "data_source.h"

#include "shell/path_helpers.h"

#include <QFile>
#include <QFileInfo>

QString DataFileExtension(const QString& fileName)
{
    return FileExt3(fileName).toLower();
}

DataSource DataSourceFor(const QString& fileName)
{
    const QFileInfo info(fileName);
    const QString file = info.absoluteFilePath();
    const QString folder = info.absolutePath() + u'/';
    const QString extension = DataFileExtension(fileName);
    // Single-file kinds keep the absolute file path, while the other kinds give the absolute
    // folder.
    if (extension == u"mdb")
        return {DataSourceKind::Database, file};
    if (extension == u"xls")
        return {DataSourceKind::Excel, file};
    if (extension == u"dbf")
        return {DataSourceKind::DBase, folder};
    if (extension == u"db")
        return {DataSourceKind::Paradox, folder};
    if (extension == u"htm")
        return {DataSourceKind::Html, folder};
    if (extension == u"csv")
        return {DataSourceKind::Text, folder};
    // Any other extension gives kind None with an empty path.
    return {};
}

DatabaseFileFormat DetectDatabaseFormat(const QString& fileName)
{
    QFile file(fileName);
    // A missing or unreadable file is Unknown rather than an error.
    if (!file.open(QIODevice::ReadOnly))
        return DatabaseFileFormat::Unknown;
    // An empty file is no database of any kind, though SQLite would take it
    // for a new one.
    const QByteArray head = file.read(32);
    // Compares the full 16-byte SQLite header string, including its closing NUL, so an empty or
    // short file fails this test.
    if (head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return DatabaseFileFormat::Sqlite;
    // The desktop engine's files: a version word, then the engine's name.
    const QByteArray jetMagic("\x00\x01\x00\x00", 4);
    // Both engine names follow the same four-byte prefix, and either one counts as Jet.
    if (head.startsWith(jetMagic + "Standard Jet DB") || head.startsWith(jetMagic + "Standard ACE DB"))
        return DatabaseFileFormat::Jet;
    return DatabaseFileFormat::Unknown;
}
