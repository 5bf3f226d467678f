#pragma once

#include <QSqlQueryModel>
#include <QString>
#include <QStringList>

// How the postal-code search looks a keyword up: by the leading digits of
// the code or by a 동 (읍/면) name. The numbers are the mode's item in the
// search window.
enum ZipSearchMode : int { ZipCodeMode = 0, DongMode = 1 };

// A stored six-digit code as the list shows it: its first three
// characters, "-", then the fourth to sixth ("123456" gives "123-456").
QString FormatZipCode(const QString& stored);
// The parts of an address that hold text, joined with single spaces.
QString JoinAddress(const QStringList& parts);

// The catalogue's postal-code table TAZIP as the search lists it: the
// postal code with its dash and the whole address. Rows are fetched as the
// list scrolls, since an empty keyword lists the whole table.
class PostalCodeList : public QSqlQueryModel {
    Q_OBJECT
public:
    explicit PostalCodeList(const QString& connection, QObject* parent = nullptr);

    // Lists the rows whose 동 (in dong mode) or postal code begins with the
    // trimmed keyword; when none does, those that hold it anywhere. An empty
    // keyword lists every row. Dong mode orders by 시/도, 구/군, 동, 번지 and
    // 호, postal-code mode by the code. The keyword is a bound LIKE
    // pattern, so "%" and "_" in it act as wildcards and nothing in it
    // reaches the statement. Throws platform::DataSetError when the table
    // cannot be read; the list is then empty.
    void Search(ZipSearchMode mode, const QString& keyword);
    // Empties the list.
    void Close();
    bool IsOpen() const { return open_; }

    // The shown postal code of a row, empty outside the rows.
    QString ZipCodeAt(int row) const;
    // The address of a row: 시/도, 구/군 and 동 in dong mode, the whole
    // address with 번지 and 호 in postal-code mode; empty outside the rows.
    QString AddressAt(int row, ZipSearchMode mode) const;

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Runs one attempt; false when it lists no row.
    bool Run(ZipSearchMode mode, const QString& pattern);
    // The text of a column of the statement at a row.
    QString Stored(int row, int column) const;
    QStringList AddressParts(int row, int count) const;

    QString connection_;
    bool open_ = false;
};
