#pragma once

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
    explicit SqlTransaction(const QString& connection) : database_(QSqlDatabase::database(connection, false))
    {
        if (!database_.transaction())
            throw std::runtime_error(database_.lastError().text().toStdString());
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
            throw std::runtime_error(database_.lastError().text().toStdString());
        committed_ = true;
    }

private:
    QSqlDatabase database_;
    bool committed_ = false;
};
