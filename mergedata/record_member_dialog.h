#pragma once

#include "data_window_seams.h"
#include "field_types.h"

#include <QDialog>
#include <QList>

#include <functional>

class QAbstractItemModel;
class QCheckBox;
class QDataWidgetMapper;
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
// row of the data window's grid model. What is typed reaches the row only
// when the caller posts it (Post); "추가" with continuous input posts the row
// and goes on with a new one.
class TfmAddMember2 : public QDialog {
    Q_OBJECT
public:
    TfmAddMember2(QAbstractItemModel& model, const QList<RecordField>& fields, QWidget* parent = nullptr);

    // The member row the editors show.
    void SetCurrentRow(int row);
    // Writes the editors into the row; false when the database refused a value.
    bool Post();
    // Shows the row's stored values again.
    void Revert();

    // Continuous input: posts the row being edited, appends a new member and
    // answers its row; throws when either fails.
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
    void LayOut();
    void AddClicked();

    QDataWidgetMapper* mapper_;
    QGridLayout* grid_;
    QList<std::pair<QLabel*, QWidget*>> editors_;
};
