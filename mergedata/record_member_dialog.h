#pragma once

#include "zip_search.h"
#include "field_types.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <optional>

class QAbstractItemModel;
class QCheckBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;

// One field the record view shows: its name, the model column that holds
// it and its type, which picks the editor.
struct RecordField {
    QString Name;
    int Column = 0;
    DataFieldType Type = DataFieldType::String;
};

// "구성원 등록정보" for user data: one labelled editor per field of a member
// row of the data window's grid model. The editors are a buffer: what is
// typed reaches the row only when it is posted (Post), every changed field
// into its own column, and only once every typed value fits its field's
// type. "추가" posts the row and, with continuous input, goes on with a new
// one; a refused value keeps the dialog open with everything typed.
class TfmAddMember2 : public QDialog {
    Q_OBJECT
public:
    TfmAddMember2(QAbstractItemModel& model, const QList<RecordField>& fields, QWidget* parent = nullptr);

    // The member row the editors show; they show its stored values.
    void SetCurrentRow(int row);
    // Writes the fields whose editors were changed into the row (into a data
    // set's record in one write). False, with nothing written, when a typed
    // value does not fit its field (the box names the field and its editor
    // takes the focus), or when the model refused a value or lost the row.
    bool Post();
    // Shows the row's stored values again.
    void Revert();

    // Posts the row through the caller (in its transaction, calling Post);
    // throws when that fails. Without it "추가" leaves posting to the caller.
    std::function<void()> PostRow;
    // Continuous input: appends a new member and answers its row; throws
    // when that fails.
    std::function<int()> AppendRow;
    ZipCodeSearch SearchZipCode;

    QWidget* rpMember;
    QRadioButton* rbVertical;    // "수직정렬", on at first
    QRadioButton* rbHorizontal;  // "수평정렬"
    QPushButton* btZipCode;
    QPushButton* btAdd;
    QPushButton* btClose;
    QCheckBox* cbMultipleAdd;

private:
    struct Editor {
        RecordField Field;
        QLabel* Label;
        QWidget* Widget;
        // The text or tick the editor was filled with; none for a yes/no
        // field that had no value, so that its box is always stored.
        QVariant Shown;
    };
    void LayOut();
    void AddClicked();
    // The editor's text, or its tick for a check box.
    static QVariant Content(const Editor& editor);
    // The stored values of the changed fields by column; nothing after a
    // refused value, which was shown.
    std::optional<QList<std::pair<int, QVariant>>> ChangedValues();

    QAbstractItemModel& model_;
    int row_ = -1;
    QGridLayout* grid_;
    QList<Editor> editors_;
};
