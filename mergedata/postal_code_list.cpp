/*
 * Searches the TAZIP table of a named connection and lists the rows as two columns: the formatted
 * code and the joined address. Search tries a prefix pattern first and a contains pattern second.
 * Run builds, prepares and executes the statement, then hands the query to QSqlQueryModel. open_
 * gates the column count, so a closed list shows nothing.
 */
#include "postal_code_list.h"

#include "platform/dataset.h"
#include "platform/sql_errors.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// The order matters: Stored reads these as statement columns 1 to 5, after ZIPCODE, and dong mode
// takes only the first three.
const QStringList addressColumns{QStringLiteral("SI"), QStringLiteral("GU"), QStringLiteral("DONG"),
                                 QStringLiteral("BUNJI"), QStringLiteral("HO")};
const QString zipCodeColumn = QStringLiteral("ZIPCODE");

}  // namespace

QString FormatZipCode(const QString& stored)
{
    // Short input does not fail: "1234" gives "123-4" and "12" gives "12-".
    return stored.left(3) + u'-' + stored.mid(3, 3);
}

QString JoinAddress(const QStringList& parts)
{
    QStringList shown;
    for (const QString& part : parts) {
        // Empty parts are skipped, so {"서울", "", "종로"} gives "서울 종로" without a double space.
        if (!part.isEmpty())
            shown << part;
    }
    return shown.join(u' ');
}

PostalCodeList::PostalCodeList(const QString& connection, QObject* parent)
    : QSqlQueryModel(parent), connection_(connection)
{
}

void PostalCodeList::Search(ZipSearchMode mode, const QString& keyword)
{
    // Closing first leaves the list empty if a run throws.
    Close();
    const QString word = keyword.trimmed();
    if (word.isEmpty()) {
        Run(mode, {});
        return;
    }
    // The keyword "12" first runs as "12%"; "%12%" runs only when that lists nothing.
    if (!Run(mode, word + u'%'))
        Run(mode, u'%' + word + u'%');
}

bool PostalCodeList::Run(ZipSearchMode mode, const QString& pattern)
{
    QString statement = QStringLiteral("SELECT %1, %2 FROM TAZIP").arg(zipCodeColumn, addressColumns.join(u','));
    if (!pattern.isEmpty())
        statement += QStringLiteral(" WHERE %1 LIKE ?").arg(mode == DongMode ? QStringLiteral("DONG") : zipCodeColumn);
    statement += mode == DongMode ? QStringLiteral(" ORDER BY SI, GU, DONG, BUNJI, HO") : QStringLiteral(" ORDER BY ZIPCODE");

    // The false argument makes this a lookup of the connection; it is not opened here.
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    if (!query.prepare(statement)) {
        Close();
        throw platform::DataSetError(platform::DatabaseErrorText(connection_, query.lastError()));
    }
    if (!pattern.isEmpty())
        query.addBindValue(pattern);
    if (!query.exec()) {
        Close();
        throw platform::DataSetError(platform::DatabaseErrorText(connection_, query.lastError()));
    }
    // Open before the list resets, so that views take its two columns.
    open_ = true;
    setQuery(std::move(query));
    // rowCount counts only the rows fetched so far, which is enough to tell some from none.
    return rowCount() > 0;
}

void PostalCodeList::Close()
{
    open_ = false;
    clear();
}

QString PostalCodeList::Stored(int row, int column) const
{
    // The statement's columns: the code, then the address parts in order.
    return QSqlQueryModel::data(createIndex(row, column), Qt::DisplayRole).toString();
}

QString PostalCodeList::ZipCodeAt(int row) const
{
    if (row < 0 || row >= rowCount())
        return {};
    return FormatZipCode(Stored(row, 0));
}

QStringList PostalCodeList::AddressParts(int row, int count) const
{
    QStringList parts;
    for (int i = 0; i < count; ++i)
        parts << Stored(row, 1 + i);
    return parts;
}

QString PostalCodeList::AddressAt(int row, ZipSearchMode mode) const
{
    if (row < 0 || row >= rowCount())
        return {};
    // Dong mode stops at the third part, DONG.
    return JoinAddress(AddressParts(row, mode == DongMode ? 3 : static_cast<int>(addressColumns.size())));
}

int PostalCodeList::columnCount(const QModelIndex& parent) const
{
    // The list has two columns, however many the statement has, and none while closed.
    return parent.isValid() || !open_ ? 0 : 2;
}

QVariant PostalCodeList::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    // Column 1 always shows the whole address, whatever mode the search used.
    return index.column() == 0 ? ZipCodeAt(index.row()) : AddressAt(index.row(), ZipCodeMode);
}

QVariant PostalCodeList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QSqlQueryModel::headerData(section, orientation, role);
    return section == 0 ? QStringLiteral("우편번호") : QStringLiteral("주소");
}
