#include "mc_label.h"

#include "mc_canvas.h"

#include "mc_memo_box.h"

namespace {

TMCLabel::PropertyDialog& propertyDialog()
{
    static TMCLabel::PropertyDialog dialog;
    return dialog;
}

}  // namespace

TMCLabel::TMCLabel(TMCGraphicHost& designer) : TMCCustomLabel(designer)
{
    setObjectType(otLabel);
    setDisplayName(QStringLiteral("문자열"));
    SetCaption(labelPlaceholderText);
}

TMCLabel::~TMCLabel()
{
    // An editor still open must not reach back into a label that is gone.
    if (editor_) {
        editor_->Detach();
        delete editor_.data();
    }
}

void TMCLabel::SetPropertyDialog(PropertyDialog dialog)
{
    propertyDialog() = std::move(dialog);
}

bool TMCLabel::EditProperties(TEditMode mode)
{
    switch (mode) {
    case TEditMode::JustDrawn:
        return true;
    case TEditMode::Edit:
        if (propertyDialog())
            propertyDialog()(*this);
        return false;
    case TEditMode::InPlace:
        OpenInPlaceEditor();
        return false;
    }
    return false;
}

TmcMemoBox* TMCLabel::InPlaceEditor() const
{
    return editor_.data();
}

void TMCLabel::OpenInPlaceEditor()
{
    QWidget* parent = Designer().EditorParent();
    // Without a view there is nowhere to type; a second request while the
    // editor is open keeps the one that is there.
    if (parent == nullptr || editor_)
        return;
    SetVisible(false);
    Designer().HideGrabHandles(*this);
    Designer().SetTextEditing(true);
    editor_ = new TmcMemoBox(*this, parent);
    Editing = true;
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
}

void TMCLabel::Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
                     long double clipAdjustY) const
{
    PrintTextBox(Caption(), canvas, offsetX, offsetY, clipAdjustX, clipAdjustY);
}
