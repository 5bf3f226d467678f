#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlTableModel;
class QTableView;

// What one catalogue level's editor works on: the table, its key and the name
// column the user edits, the parent level's key column, the rows of lower
// levels that go with a deleted row, and the columns a new row starts with.
struct CatalogueTableSpec {
    QString ObjectName;
    QString Caption;
    QString Table;
    QString KeyColumn;
    QString NameColumn;
    QString NameTitle;
    QString ParentColumn;  // empty for the top level
    // Statements deleting the dependent rows of one key, given as their "?";
    // run before the row itself, in order, in one transaction with it.
    QStringList DependentDeletes;
    // Asked before a delete; "%1" is the row's name.
    QString DeleteQuestion;
    // Values a new row takes besides its name, parent key and sort order.
    QVariantMap NewRowValues;
};

// The three levels of the sheet catalogue.
const CatalogueTableSpec& MakerTableSpec();
const CatalogueTableSpec& TypeTableSpec();
const CatalogueTableSpec& ProductTableSpec();

// A grid editor of one catalogue level: the user appends, renames and
// deletes rows of its name column. The level below a parent shows only that
// parent's rows, chosen by its integer key; without a parent the grid stays
// empty and appends nothing, having no parent to give a new row.
class TfmModifyCatalogueTable : public QDialog {
    Q_OBJECT
public:
    // `parentKey`: the parent level's current key (ignored for the top
    // level; null: no parent); `currentName`: the row to stand on first.
    TfmModifyCatalogueTable(const CatalogueTableSpec& spec, const QString& connection, const QVariant& parentKey,
                            const QString& currentName, QWidget* parent = nullptr);

    // The name of the grid's current row, empty without one.
    QString CurrentName() const;

    // "등록", "수정", "삭제".
    void AppendRow();
    void EditRow();
    void DeleteRow();
    // Stores the edited and new rows whose name is not empty; a name the
    // catalogue refuses is reported in Korean and stays as typed, current,
    // for the user to correct, and the rows before it are stored. False
    // when it refused.
    bool Post();

    void done(int result) override;

    // "닫기" is the cancel button too: Esc closes the editor with the cancel
    // result. Otherwise Esc leaves it open.
    bool CloseIsCancel = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool HasParent() const;
    // The highest sort order of the level's rows, new ones included.
    qlonglong LastSortOrder() const;
    bool DeleteWithDependents(const QVariant& key);
    void DropEmptyNewRows();
    // After a refused write: the table read again, the rows not written put
    // back as typed and the first of them, the one refused, made current.
    // Returns its name.
    QString KeepUnstoredRows();

    const CatalogueTableSpec& spec_;
    QString connection_;
    QVariant parentKey_;
    QSqlTableModel* model_ = nullptr;
    QTableView* grid_ = nullptr;
};
