#pragma once

#include "field_info.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class FieldEntryBoxes;
class QListWidget;
class QPushButton;

// Why a column cannot be added to the member table under `name` (the
// trimmed name): a bookkeeping name, a current column's name or one already
// listed for adding (both compared without case), or a name no statement
// could carry. Empty when it can be added.
QString AddColumnRefusal(const QString& name, const QStringList& currentColumns, const QStringList& listedColumns);

// "자료구조 변경": collects columns to add to and to drop from the member
// table of the open data file; on OK the opener makes the change. A column
// that would leave more fields than the data windows read is not added.
class TfmModifyDB : public QDialog {
    Q_OBJECT
public:
    // `memberColumns`: the member table's columns in order (none when it is
    // closed); the bookkeeping ones are not offered.
    explicit TfmModifyDB(const QStringList& memberColumns, QWidget* parent = nullptr);
    ~TfmModifyDB() override;

    TmcFieldList AddFields;
    TmcFieldList DropFields;

    void UpdateButtons();
    void AddFieldClick();          // "추가"
    void DropFieldClick();         // "필드 삭제"
    void AddFieldCancelClick();    // "추가 취소"
    void DropFieldCancelClick();   // "삭제 취소"
    void OKClick();                // "확인"

    QListWidget* lbAllFields;
    QListWidget* lbAddFields;
    QListWidget* lbDropFields;
    FieldEntryBoxes* NewField;
    QPushButton* btAllFieldDelete;
    QPushButton* btAddField;
    QPushButton* btAddFieldCancel;
    QPushButton* btDropFieldCancel;
    QPushButton* btOK;
    QPushButton* btCancel;
};
