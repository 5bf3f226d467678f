/*
 * Runs the field placement dialog: the member table's placeable fields in a list beside a private
 * canvas that copies the main canvas's sheet. The arrow buttons move fields between the list and
 * the canvas through PlaceField and ReturnSelectedFields, and each action ends in UpdateButtons.
 * 용지설정... and 확인 first settle the apply mode through ChooseAndPrepare, which clears the main
 * design for a new one after the save question. 확인 then copies the placed objects onto the main
 * canvas and notifies the host through AfterDesignReplaced.
 */
#include "field_placement_window.h"

#include "apply_gubun_dialog.h"
#include "field_placement.h"
#include "list_entries.h"

#include "designer/canvas_transfer.h"
#include "designer/designer_view.h"
#include "drawing/mc_data.h"
#include "platform/dataset.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

TfmSetFieldPos::TfmSetFieldPos(FieldPlacementHost host, QWidget* parent)
    : QDialog(parent), lbAllField(new QListWidget),
      sbField1(ArrowButton("sbField1", QStringLiteral(">"), QStringLiteral("필드 추가"))),
      sbField2(ArrowButton("sbField2", QStringLiteral(">>"), QStringLiteral("모든필드 추가"))),
      sbField3(ArrowButton("sbField3", QStringLiteral("<"), QStringLiteral("필드 삭제"))),
      sbField4(ArrowButton("sbField4", QStringLiteral("<<"), QStringLiteral("모든필드 삭제"))),
      Button2(new QPushButton(QStringLiteral("용지설정..."))), btOK(new QPushButton(QStringLiteral("확인"))),
      btCancel(new QPushButton(QStringLiteral("취소"))), host_(std::move(host)), view_(new DesignerView(Designer))
{
    setObjectName(QStringLiteral("fmSetFieldPos"));
    setWindowTitle(QStringLiteral("필드배치"));
    dsTemp_.setObjectName(QStringLiteral("dsTemp"));
    Designer.setObjectName(QStringLiteral("Designer"));
    Designer.SetDataSource(&dsTemp_);
    Designer.DrawObjectType = otNone;
    Designer.SingleDrawMode = true;
    // The main canvas may be absent. The text border then keeps its defaults, and 용지설정... and 확인
    // end early in ChooseAndPrepare.
    if (host_.Designer != nullptr) {
        const TmcDesigner& main = *host_.Designer;
        Designer.SetTextBorder(main.TextBorderShow, main.TextBorderLength, main.TextBorderColor);
    }
    // Selection changes on the canvas and in the list both re-evaluate the buttons.
    connect(&Designer, &TmcDesigner::AfterSelectedChange, this, &TfmSetFieldPos::UpdateButtons);

    lbAllField->setObjectName(QStringLiteral("lbAllField"));
    lbAllField->setMinimumWidth(150);
    lbAllField->setMaximumWidth(200);
    Button2->setObjectName(QStringLiteral("Button2"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    connect(lbAllField, &QListWidget::itemSelectionChanged, this, &TfmSetFieldPos::UpdateButtons);
    connect(lbAllField, &QListWidget::itemDoubleClicked, this, &TfmSetFieldPos::AddFieldClick);
    connect(sbField1, &QToolButton::clicked, this, &TfmSetFieldPos::AddFieldClick);
    connect(sbField2, &QToolButton::clicked, this, &TfmSetFieldPos::AddAllFieldsClick);
    connect(sbField3, &QToolButton::clicked, this, &TfmSetFieldPos::RemoveFieldClick);
    connect(sbField4, &QToolButton::clicked, this, &TfmSetFieldPos::RemoveAllFieldsClick);
    connect(Button2, &QPushButton::clicked, this, &TfmSetFieldPos::SheetSetupClick);
    connect(btOK, &QPushButton::clicked, this, &TfmSetFieldPos::OKClick);
    connect(btCancel, &QPushButton::clicked, this, &TfmSetFieldPos::reject);

    auto* fieldColumn = new QVBoxLayout;
    fieldColumn->addWidget(new QLabel(QStringLiteral("필드목록")));
    fieldColumn->addWidget(lbAllField, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (QToolButton* button : {sbField1, sbField2, sbField3, sbField4})
        arrows->addWidget(button);
    arrows->addStretch();
    auto* panel = new QFrame;
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(view_);
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->addWidget(new QLabel(QStringLiteral("필드배치")));
    canvasColumn->addWidget(panel, 1);
    auto* work = new QHBoxLayout;
    work->addLayout(fieldColumn);
    work->addLayout(arrows);
    work->addLayout(canvasColumn, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button2);
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* statusBar = new QStatusBar;
    statusBar->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(work, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);
    resize(760, 480);
}

// The view is parented through the panel layout, so QWidget's destructor would otherwise delete it
// only after the Designer member is already gone.
TfmSetFieldPos::~TfmSetFieldPos()
{
    // The view goes before the canvas it shows.
    delete view_;
}

void TfmSetFieldPos::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a show the program requests refills the list; a spontaneous one from the window system
    // keeps the current state.
    if (!event->spontaneous())
        FormShow();
}

void TfmSetFieldPos::FormShow()
{
    // Each refill lists the table's placeable fields again and recopies the main sheet; fields
    // already on this canvas are not left out of the list.
    lbAllField->clear();
    if (MemberTable != nullptr && MemberTable->Active())
        lbAllField->addItems(PlaceableFields(MemberTable->FieldNames(), host_.DataKind));
    if (host_.Designer != nullptr) {
        CopySheet(*host_.Designer, Designer);
        Designer.ClipboardStream = host_.Designer->ClipboardStream;
    }
    UpdateButtons();
    sbField3->setEnabled(false);
}

void TfmSetFieldPos::UpdateButtons()
{
    const PlacementButtons state =
        PlacementButtonState(lbAllField->count(), HasSelectedEntry(*lbAllField), Designer.GetObjectCount(),
                             static_cast<int>(Designer.Selection().size()));
    sbField1->setEnabled(state.AddField);
    sbField2->setEnabled(state.AddAll);
    sbField3->setEnabled(state.RemoveField);
    sbField4->setEnabled(state.RemoveAll);
    btOK->setEnabled(state.Apply);
}

bool TfmSetFieldPos::PlaceField(TObjectType kind, const QString& fieldName)
{
    // Without a visible sheet there is no label to measure, so placement is refused, and the
    // callers' loops stop on false.
    if (!Designer.Sheet().Visible())
        return false;
    const std::optional<LabelBox> box = PlacedFieldBounds(Designer, kind, fieldName);
    if (!box)
        return false;
    Designer.AttachNewObjects = true;
    std::unique_ptr<TMCGraphic> created = Designer.CreateObject(kind);
    if (!created)
        return true;
    created->SetObjectBounds(box->Left, box->Top, box->Width, box->Height);
    TMCGraphic& object = Designer.AttachObject(std::move(created));
    // Only merge-field objects are bound to the field name; objects of other kinds keep just their
    // bounds.
    if (auto* field = dynamic_cast<TMCData*>(&object)) {
        field->SetDataField(fieldName);
        field->SetAutoSize(false);
        field->SetWordWrap(false);
        if (field->Parented())
            field->WrapLines();
    }
    return true;
}

void TfmSetFieldPos::AddFieldClick()
{
    const int row = lbAllField->currentRow();
    // The entry leaves the list only when placement succeeded, so a field that does not fit stays
    // listed.
    if (row >= 0 && HasSelectedEntry(*lbAllField) && PlaceField(otData, lbAllField->item(row)->text()))
        TakeEntryKeepingPlace(*lbAllField, row);
    UpdateButtons();
}

void TfmSetFieldPos::AddAllFieldsClick()
{
    // Fields are placed in list order until the list is empty or one does not fit; that field and
    // the rest stay listed.
    while (lbAllField->count() > 0 && PlaceField(otData, lbAllField->item(0)->text()))
        delete lbAllField->takeItem(0);
    UpdateButtons();
}

void TfmSetFieldPos::ReturnSelectedFields()
{
    if (Designer.Selection().empty() || Designer.TextEditing)
        return;
    // Each bound field from ExpandSelection goes back at the end of the list, not at its old
    // place; other objects are only deleted.
    for (const TMCGraphic* object : Designer.ExpandSelection()) {
        if (const auto* field = dynamic_cast<const TMCData*>(object))
            lbAllField->addItem(field->GetDataField());
    }
    Designer.DeleteSelection();
}

void TfmSetFieldPos::RemoveFieldClick()
{
    ReturnSelectedFields();
    UpdateButtons();
}

void TfmSetFieldPos::RemoveAllFieldsClick()
{
    // "<<" is "<" applied to everything on the canvas.
    Designer.SelectAll();
    ReturnSelectedFields();
    UpdateButtons();
}

bool TfmSetFieldPos::ChooseApplyMode()
{
    // Once chosen, the mode holds for the dialog's lifetime; a cancelled question leaves it
    // NotChosen, so the next action asks again.
    if (ApplyMode != DesignApply::NotChosen)
        return true;
    TfmApplyGubun dialog(this);
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    ApplyMode = dialog.Choice();
    return true;
}

bool TfmSetFieldPos::PrepareNewDesign(DesignApply previousMode)
{
    TmcDesigner& main = *host_.Designer;
    if (main.Modified()) {
        const int answer = AskYesNoCancel(
            this, QStringLiteral("작업중이던 디자인파일이 변경된 후 저장되지 않았습니다.\n먼저 저장하시겠습니까?"));
        // A save that was cancelled or failed counts as Cancel: clearing the
        // design now would lose the unsaved work.
        if (answer == 3 || (answer == 1 && !(host_.SaveDesign && host_.SaveDesign()))) {
            // Restoring the earlier mode undoes the NewDesign choice just made, so the next
            // 용지설정... or 확인 asks again.
            ApplyMode = previousMode;
            return false;
        }
    }
    if (host_.ClearDesign)
        host_.ClearDesign();
    // The new design takes this canvas's sheet, which 용지설정... may have set, and its StartRow and
    // StartCol are reset to 0.
    CopySheet(Designer, main);
    main.Design().StartRow = 0;
    main.Design().StartCol = 0;
    return true;
}

bool TfmSetFieldPos::ChooseAndPrepare()
{
    const DesignApply previousMode = ApplyMode;
    if (host_.Designer == nullptr || !ChooseApplyMode())
        return false;
    // Only NewDesign needs preparing; any other mode goes straight on.
    return ApplyMode != DesignApply::NewDesign || PrepareNewDesign(previousMode);
}

void TfmSetFieldPos::SheetSetupClick()
{
    if (!ChooseAndPrepare())
        return;
    if (host_.ChooseSheet)
        host_.ChooseSheet();
    // The result of ChooseSheet is not checked; the main canvas's sheet is copied here either way,
    // which keeps both canvases on the same sheet.
    CopySheet(*host_.Designer, Designer);
    UpdateButtons();
}

void TfmSetFieldPos::OKClick()
{
    if (!ChooseAndPrepare())
        return;
    // This runs after ChooseAndPrepare, so a new design receives the objects on a canvas that has
    // just been emptied.
    CopyAllObjects(Designer, *host_.Designer);
    if (host_.AfterDesignReplaced)
        host_.AfterDesignReplaced();
    accept();
}

void TfmSetFieldPos::reject()
{
    // Cancelling still notifies the host when the main canvas shows a sheet, because 용지설정... may
    // already have cleared or changed it.
    if (host_.Designer != nullptr && host_.Designer->Sheet().Visible() && host_.AfterDesignReplaced)
        host_.AfterDesignReplaced();
    QDialog::reject();
}
