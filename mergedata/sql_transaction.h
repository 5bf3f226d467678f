#pragma once

#include "platform/sql_errors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include <stdexcept>

// One transaction on a named connection: what runs between its start and
// Commit() is stored whole or, when Commit() is never reached (an error
// left the scope), not at all. Commands that write many rows use one, since
// SQLite makes every statement outside a transaction wait for the disk.
class SqlTransaction {
public:
    explicit SqlTransaction(const QString& connection)
        : connection_(connection), database_(QSqlDatabase::database(connection, false))
    {
        if (!database_.transaction())
            fail();
    }
    ~SqlTransaction()
    {
        if (!committed_)
            database_.rollback();
    }
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit()
    {
        if (!database_.commit())
            fail();
        committed_ = true;
    }

private:
    [[noreturn]] void fail() const
    {
        throw std::runtime_error(platform::DatabaseErrorText(connection_, database_.lastError()).toStdString());
    }

    QString connection_;
    QSqlDatabase database_;
    bool committed_ = false;
};
