#pragma once

// Test-only: a private copy of a fixture address book in a temporary folder,
// connected on a named connection: tests/fixtures/address_book.mdb (two
// groups, twelve members, a few fields) unless another is named, such as
// kFullAddressBook (three groups, twelve members, the template's 26 fields).
// Tests write to the copy freely.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>

#include <stdexcept>

#ifndef QUILL_FIXTURES
#error "the test target defines QUILL_FIXTURES, the fixture folder"
#endif

inline constexpr const char* kFullAddressBook = "full_address_book.mdb";

class AddressBookCopy {
public:
    // Copies the address book as `fileName` and, with a connection name,
    // opens it there (the caller removes the connection, or leaves it to the
    // module that owns it).
    explicit AddressBookCopy(const QString& connection = {}, const QString& fileName = QStringLiteral("주소록.mdb"),
                             const char* fixture = "address_book.mdb")
    {
        FileName = folder_.filePath(fileName);
        if (!QFile::copy(QStringLiteral(QUILL_FIXTURES "/") + QLatin1String(fixture), FileName) ||
            !QFile::setPermissions(FileName, QFile::ReadOwner | QFile::WriteOwner))
            throw std::runtime_error("cannot copy the fixture address book");
        if (connection.isEmpty())
            return;
        QSqlDatabase database = QSqlDatabase::contains(connection)
                                    ? QSqlDatabase::database(connection, false)
                                    : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(FileName);
        if (!database.open())
            throw std::runtime_error("cannot open the fixture address book");
    }

    QString Folder() const { return folder_.path(); }
    QString FileName;

    // The fixture's members in the order of their names.
    static QStringList NamesInOrder()
    {
        return {QStringLiteral("Lee"),    QStringLiteral("강감찬"), QStringLiteral("김민지"), QStringLiteral("김영수"),
                QStringLiteral("김철수"), QStringLiteral("박민수"), QStringLiteral("윤서연"), QStringLiteral("이영희"),
                QStringLiteral("정하늘"), QStringLiteral("최지우"), QStringLiteral("한지민"), QStringLiteral("홍길동")};
    }

    // The 이름 of every member of a data file, in stored order; empty when
    // it cannot be read.
    static QStringList MemberNames(const QString& fileName)
    {
        const QString name = QStringLiteral("memberNames");
        QStringList names;
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            database.setDatabaseName(fileName);
            if (database.open()) {
                QSqlQuery query(QStringLiteral("SELECT [이름] FROM [구성원] ORDER BY rowid"), database);
                while (query.next())
                    names << query.value(0).toString();
            }
        }
        QSqlDatabase::removeDatabase(name);
        return names;
    }

private:
    QTemporaryDir folder_;
};
