#pragma once

#include "field_info.h"

#include "platform/dataset.h"

#include <QDialog>
#include <QString>

#include <memory>

class FieldEntryBoxes;
class QListWidget;
class QPushButton;
class QTableView;
class QToolButton;

namespace platform {
class DataSetModel;
}

// "사용자정의 데이타베이스 작성": composes the fields of a new user data file
// from the catalogue's field templates and fields of the user's own. The
// opener sets the file name and, on OK, makes the file of `Fields`.
class TfmCreateDB : public QDialog {
    Q_OBJECT
public:
    // `workType`: the design wizard's work type, whose templates alone are
    // offered; -1 offers every template.
    explicit TfmCreateDB(int workType, QWidget* parent = nullptr);
    ~TfmCreateDB() override;

    QString FileName;
    // The fields to make, in the order `lbNewTable` shows them.
    TmcFieldList Fields;

    // The name itself when no listed field has it (compared without case),
    // else the name followed by the first of 1, 2, 3, ... that none has.
    QString UniqueFieldName(const QString& name) const;
    void UpdateButtons();

    void AddTemplateFieldClick();     // ">"
    void AddTemplateFieldsClick();    // ">>"
    void RemoveFieldClick();          // "<"
    void RemoveAllFieldsClick();      // "<<"
    void ShowFieldClick();            // "<-"
    void AddUserFieldClick();         // the user-defined ">"
    void RenameFieldClick();          // "필드 이름 바꾸기..."
    // "취소", also Esc and the close box: reached from the design wizard,
    // the user confirms leaving it first.
    void reject() override;

    // The catalogue's templates and the fields of the current one.
    platform::DataSet tbTA210;
    platform::DataSet tbTA220;

    QTableView* DBGrid1;
    QTableView* DBGrid2;
    FieldEntryBoxes* UserField;
    QListWidget* lbNewTable;
    QPushButton* btRenFieldName;
    QToolButton* sbField1;
    QToolButton* sbField2;
    QToolButton* sbField3;
    QToolButton* sbField4;
    QToolButton* sbField5;
    QToolButton* sbField6;
    QPushButton* btCreate;
    QPushButton* btClose;

private:
    void OpenTemplates();
    void FollowTemplate();
    // Whether the template cursor stands on a field.
    bool OnTemplateField() const;
    // The current template field as a new entry.
    void AddCurrentTemplateField();
    void AppendField(const TmcFieldInfo& field);
    // A name typed by the user that no statement could carry is refused
    // with a notice.
    bool AcceptableName(const QString& name);

    int workType_;
    std::unique_ptr<platform::DataSetModel> templateModel_;
    std::unique_ptr<platform::DataSetModel> fieldModel_;
};
