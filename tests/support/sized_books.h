#pragma once

// Test-only: real SQLite address books of a chosen size, to put either side
// of a write limit, and what tests read back from them and their folders.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace sized_books {

inline void run(QSqlQuery& query, const QString& statement)
{
    if (!query.exec(statement))
        throw std::runtime_error(statement.toStdString());
}

}  // namespace sized_books

// Writes an address book whose compacted size is `bytes` (a multiple of the
// 4096-byte page): a table 구성원 of members named "<prefix>1",
// "<prefix>2"..., then `slack` bytes of free pages, left by a table dropped,
// which a compaction takes away. Returns the members' names in order.
inline QStringList WriteSizedBook(const QString& fileName, qint64 bytes, const QString& prefix, qint64 slack = 0)
{
    const QString connection = QStringLiteral("sizedBook");
    QStringList names;
    {
        QFile::remove(fileName);
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(fileName);
        if (!database.open())
            throw std::runtime_error("cannot make the book");
        QSqlQuery query(database);
        sized_books::run(query, QStringLiteral("PRAGMA page_size = 4096"));
        sized_books::run(query, QStringLiteral("CREATE TABLE [구성원] ([이름] VARCHAR(50), [메모] TEXT)"));
        const auto pages = [&] {
            sized_books::run(query, QStringLiteral("VACUUM"));
            sized_books::run(query, QStringLiteral("PRAGMA page_count"));
            query.next();
            return query.value(0).toLongLong() * 4096;
        };
        while (pages() < bytes) {
            names << prefix + QString::number(names.size() + 1);
            sized_books::run(query, QStringLiteral("INSERT INTO [구성원] VALUES ('%1', '%2')")
                                        .arg(names.last(), QString(300, QChar(char16_t(u'가' + names.size() % 50)))));
        }
        if (pages() != bytes)
            throw std::runtime_error("the book did not come to its size");
        if (slack > 0) {
            sized_books::run(query, QStringLiteral("CREATE TABLE [여분] (x BLOB)"));
            sized_books::run(query, QStringLiteral("INSERT INTO [여분] VALUES (zeroblob(%1))").arg(slack));
            sized_books::run(query, QStringLiteral("DROP TABLE [여분]"));
        }
        query.finish();
        database.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return names;
}

// The members' names of a book, read as a SQLite file with SQL; empty when
// it is no database or has no such table. "integrity_check" must say ok.
inline QStringList ReadBookNames(const QString& fileName)
{
    const QString connection = QStringLiteral("readBook");
    QStringList names;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        database.setDatabaseName(fileName);
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next() &&
                query.value(0).toString() == QStringLiteral("ok") &&
                query.exec(QStringLiteral("SELECT [이름] FROM [구성원] ORDER BY rowid"))) {
                while (query.next())
                    names << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return names;
}

inline QByteArray FileBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QByteArray FileHash(const QString& fileName)
{
    return QCryptographicHash::hash(FileBytes(fileName), QCryptographicHash::Sha256);
}
