#pragma once

#include "conversion_source.h"
#include "field_info.h"

#include <QDialog>

class ConversionTableModel;
class FieldEntryBoxes;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;
class QTableView;

// "변환 테이블 설정": where the user maps the columns of a foreign file's
// table before it is imported: which table, which columns, and each
// column's name, type and size in the new data file.
class TfmConvertFile : public QDialog {
    Q_OBJECT
public:
    TfmConvertFile(ConversionSource& source, const QString& sourceFileName, QWidget* parent = nullptr);

    QString SourceFileName;
    // One record per source column: Name the source column, TargetName,
    // SqlType, Size, Selected.
    TmcFieldList FieldMap;
    // The source table the map belongs to ("Sheet1$", "list#csv", ...).
    QString SourceTableName() const { return sourceTable_; }

    QComboBox* cbTable;
    QTableView* dgFrom;
    QListWidget* lbFieldList;
    QLineEdit* edFieldName;
    QComboBox* cbFieldType;
    QSpinBox* seFieldSize;
    QPushButton* btOK;
    QPushButton* btCancel;
    QPushButton* btApply;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void listTables();
    void openTable();
    void showEntry(QListWidgetItem* item);
    void entryChanged(QListWidgetItem* item);
    void apply();
    void clearEditors();

    ConversionSource& source_;
    QString extension_;
    QString sourceTable_;
    ConversionTableModel* model_;
    FieldEntryBoxes* boxes_;
    bool listed_ = false;
    bool showing_ = false;  // the editors are being filled, not edited
};
