#pragma once

#include "apply_gubun_dialog.h"

#include "designer/mc_designer.h"
#include "drawing/field_data_link.h"
#include "drawing/object_type.h"

#include <QDialog>
#include <QString>

#include <functional>

class DesignerView;
class QListWidget;
class QPushButton;
class QToolButton;

namespace platform {
class DataSet;
}

// What the field placement reaches of the main window.
struct FieldPlacementHost {
    // The main window's canvas, which takes the placed fields.
    TmcDesigner* Designer = nullptr;
    // "DM_ADDRESS" or "DM_DATA".
    QString DataKind;
    // The main window's save command; true when the design was written.
    std::function<bool()> SaveDesign;
    // Empties the main canvas for a new design: the design loses its file
    // name and the window shows it.
    std::function<void()> ClearDesign;
    // The main canvas's content was replaced by the placement.
    std::function<void()> AfterDesignReplaced;
    // The sheet selection; true when a sheet was chosen and put on the main
    // canvas.
    std::function<bool()> ChooseSheet;
};

// "필드배치": the member table's fields moved onto a small canvas of the
// label, one under the other, as merge fields bound to their fields. On
// "확인" they go into the design being edited or into a new design.
class TfmSetFieldPos : public QDialog {
    Q_OBJECT
public:
    TfmSetFieldPos(FieldPlacementHost host, QWidget* parent = nullptr);
    ~TfmSetFieldPos() override;

    // The members whose fields are offered; set by the opener.
    platform::DataSet* MemberTable = nullptr;
    DesignApply ApplyMode = DesignApply::NotChosen;

    // The placement canvas: its data source is never opened, so placed
    // fields show their names in brackets.
    TmcDesigner Designer;

    // Places one field under those placed before; false when the canvas
    // has no sheet or the label no room.
    bool PlaceField(TObjectType kind, const QString& fieldName);

    void AddFieldClick();       // ">"
    void AddAllFieldsClick();   // ">>"
    void RemoveFieldClick();    // "<"
    void RemoveAllFieldsClick();  // "<<"
    void SheetSetupClick();     // "용지설정..."
    void OKClick();             // "확인"
    // "취소", also Esc and the close box.
    void reject() override;

    QListWidget* lbAllField;
    QToolButton* sbField1;
    QToolButton* sbField2;
    QToolButton* sbField3;
    QToolButton* sbField4;
    QPushButton* Button2;
    QPushButton* btOK;
    QPushButton* btCancel;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void UpdateButtons();
    // The placed fields chosen on the canvas go back to the list.
    void ReturnSelectedFields();
    // Asks once how to apply; false when cancelled.
    bool ChooseApplyMode();
    // Makes the main canvas a new design on this canvas's sheet, after the
    // save question; false (and the apply mode as it was) when the user
    // cancels or the save did not happen.
    bool PrepareNewDesign(DesignApply previousMode);
    // The choice and, for a new design, its preparation: what "용지설정..."
    // and "확인" do first; false ends their action.
    bool ChooseAndPrepare();

    FieldPlacementHost host_;
    TDataSource dsTemp_;
    DesignerView* view_;
};
