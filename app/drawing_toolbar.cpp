/*
 * Builds a vertical toolbar from the drawingTools table, with one checkable action per tool in a
 * QActionGroup, which is exclusive by default. Each action's data holds its tag, and triggering it
 * sets the designer's DrawObjectType. When the designer reports a change of type, the type is
 * matched back to its tag and that action is checked.
 */
#include "drawing_toolbar.h"

#include "designer/mc_designer.h"

#include <QAction>
#include <QActionGroup>

namespace {

// Each entry has an object name, a tag stored as the action's data, a caption, the object type it
// draws, and whether it is hidden.
struct DrawingTool {
    const char* name;
    int tag;
    const char* caption;
    TObjectType kind;
    bool hidden;
};

// Tag order of the drawing actions; the text-box tool exists but is hidden.
const DrawingTool drawingTools[] = {
    {"MCNoSelectCmd", 100, "편집모드", otNone, false},
    {"MCLabelCmd", 101, "문자열", otLabel, false},
    {"MCMemoCmd", 102, "글상자", otMemo, true},
    {"MCLineCmd", 103, "선", otLine, false},
    {"MCArrowCmd", 104, "화살표", otArrow, false},
    {"MCRectCmd", 105, "사각형", otRect, false},
    {"MCCircleCmd", 106, "원", otEllipse, false},
    {"MCBarcodeCmd", 107, "바코드", otBarcode, false},
    {"MCDataCmd", 108, "필드불러오기", otData, false},
    {"MCWordartCmd", 109, "워드아트", otWordArt, false},
    {"MCClipartCmd", 110, "클립아트", otClipArt, false},
    {"MCImageCmd", 111, "이미지", otImage, false},
    {"MCZipBarcodeCmd", 112, "우편번호 바코드", otZipBarcode, false},
    {"MCFxLabelCmd", 113, "사용자정의 문자열", otFxLabel, false},
    {"MCRoundRectCmd", 114, "둥근사각형", otRoundRect, false},
    {"MCGradRectCmd", 115, "그라데이션", otGradRect, false},
    {"MCTableCmd", 116, "표", otTable, false},
};

}  // namespace

DrawingToolbar::DrawingToolbar(TmcDesigner& designer, QWidget* parent)
    : QToolBar(parent), designer_(designer), group_(new QActionGroup(this))
{
    setObjectName(QStringLiteral("DrawingToolbar"));
    setOrientation(Qt::Vertical);
    for (const DrawingTool& tool : drawingTools) {
        // A tool whose kind the canvas cannot make yet is not offered.
        if (tool.kind != otNone && !TmcDesigner::CanCreate(tool.kind))
            continue;
        QAction* action = addAction(QString::fromUtf8(tool.caption));
        action->setObjectName(QString::fromLatin1(tool.name));
        action->setData(tool.tag);
        action->setCheckable(true);
        // A hidden tool is still in the group, so ActionForTag finds it and checking it clears the
        // others.
        action->setVisible(!tool.hidden);
        group_->addAction(action);
        const TObjectType kind = tool.kind;
        connect(action, &QAction::triggered, this, [this, kind] { designer_.DrawObjectType = kind; });
    }
    // Tag 100 is edit mode. Its type is otNone, which is never skipped, so there is always an
    // action to check at start.
    markTool(100);
    connect(&designer_, &TmcDesigner::AfterDrawObjectTypeChange, this, [this](TObjectType kind) {
        // This searches the table, not the group. A type whose tool was skipped by CanCreate has
        // no action, so markTool finds nothing and leaves the marks as they were.
        for (const DrawingTool& tool : drawingTools) {
            if (tool.kind == kind)
                markTool(tool.tag);
        }
    });
}

QAction* DrawingToolbar::ActionForTag(int tag) const
{
    // A linear search over the group; nullptr when no action carries the tag.
    for (QAction* action : group_->actions()) {
        if (action->data().toInt() == tag)
            return action;
    }
    return nullptr;
}

void DrawingToolbar::markTool(int tag)
{
    if (QAction* action = ActionForTag(tag))
        action->setChecked(true);
}
