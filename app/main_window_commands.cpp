/*
 * Connects the main window's commands to the document, print, data and format handlers, and keeps
 * the window's marks in step with the canvas. ConnectCommands wires each named action once through
 * onCommand, calls ConnectFormatCommands and ConnectServiceCommands, then subscribes to the
 * canvas's signals. The marks are the enabled states, check marks, colour swatches, palette and
 * status line. Events flow back from the canvas: a selection change is summarized by SelectionRule
 * into selectionState_, which ApplySelectionState and the palette then show. A tool change the
 * canvas reports is marked through DrawToolSelected with ApplyToolToCanvas cleared, so it is not
 * set on the canvas again. Handlers test the Operations and Windows callbacks when triggered, so
 * callbacks connected after wiring still take effect.
 */
#include "main_window.h"

#include "canvas_operations.h"
#include "font_toolbar.h"
#include "position_palette.h"
#include "print_commands.h"
#include "sheet_line.h"
#include "zoom_steps.h"

#include "designer/designer_host.h"
#include "designer/designer_view.h"
#include "designer/groups.h"
#include "drawing/mc_line.h"
#include "drawing/mc_rect.h"
#include "mergedata/data_module.h"
#include "platform/choice_dialogs.h"
#include "platform/dataset_model.h"
#include "platform/message_helpers.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFontComboBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

// What the main window's editing, view and format commands do, and how the
// window follows the canvas's events.

namespace {

// The tool the window marks for a kind the canvas reports; kinds outside
// this map leave the marks alone.
std::optional<CommandName> toolOfKind(TObjectType kind)
{
    // otNone maps to the no-selection tool, so a canvas dropping back to no kind checks that tool;
    // a kind without a case returns nullopt and DesignerDrawObjectTypeChange then moves no mark.
    switch (kind) {
    case otNone: return CommandName("MCNoSelectCmd");
    case otLabel: return CommandName("MCLabelCmd");
    case otMemo: return CommandName("MCMemoCmd");
    case otLine: return CommandName("MCLineCmd");
    case otRect: return CommandName("MCRectCmd");
    case otEllipse: return CommandName("MCCircleCmd");
    case otBarcode: return CommandName("MCBarcodeCmd");
    case otData: return CommandName("MCDataCmd");
    case otWordArt: return CommandName("MCWordartCmd");
    case otImage: return CommandName("MCImageCmd");
    case otZipBarcode: return CommandName("MCZipBarcodeCmd");
    case otFxLabel: return CommandName("MCFxLabelCmd");
    case ot2DBarcode: return CommandName("MC2DBarcodeCmd");
    default: return std::nullopt;
    }
}

}  // namespace

// Dereferences document_, printing_, data_, pmZoom_, fontBar_ and the DrawTools group, so all of
// them must exist before this runs; calling it twice would connect every handler twice.
void TfmMain::ConnectCommands()
{
    // The handler may take no argument or the triggered signal's checked flag, as the landscape,
    // multiple-draw and lock handlers do.
    const auto on = [this](CommandName name, auto handler) { onCommand(name, handler); };
    // Captured by reference, so these handlers rely on document_ living as long as the actions.
    MainDocument& d = *document_;
    on("FileNewCmd", [&d] { d.FileNew(); });
    on("FileOpenCmd", [&d] { d.FileOpen(); });
    on("mnFileClose", [&d] { d.FileClose(); });
    on("FileSaveCmd", [&d] { d.FileSave(); });
    on("FileSaveAsCmd", [&d] { d.FileSaveAs(); });
    on("EditFileToClip", [&d] { d.EditFileToClipExecute(); });
    on("EditClipToFile", [&d] { d.EditClipToFileExecute(); });
    // Does nothing until the start-up sets ShowWorkWizard.
    on("FileNewWorkCmd", [this] {
        if (ShowWorkWizard)
            ShowWorkWizard();
    });
    // The action's checked state becomes 1 or 0; on a SheetLayoutError the message is shown and
    // the design is not marked modified.
    on("mnLandscape", [this](bool landscape) {
        try {
            Designer.SetLandscape(landscape ? 1 : 0);
        } catch (const SheetLayoutError& error) {
            ShowErrorBox(this, QString::fromUtf8(error.what()));
            return;
        }
        Designer.SetModified(true);
    });
    // Lets the print commands ask whether a member table is open without knowing ActiveMembers.
    printing_->DataOpen = [this] { return Members.IsOpen(); };
    on("FilePrintRangeCmd", [this] { printing_->FilePrintRange(); });
    on("FilePreviewCmd", [this] { printing_->FilePreview(); });
    on("FilePrintCmd", [this] { printing_->FilePrint(); });
    on("mnPrintSetup", [this] { printing_->PrintSetup(); });
    on("mnClipArtDir", [this] {
        if (Operations.ChooseClipArtFolder)
            Operations.ChooseClipArtFolder();
    });
    on("mnDefaultReg", [this] { mnDefaultRegClick(); });
    on("FileExitCmd", [this] { close(); });

    // Editing; the canvas's in-place editor keeps these keys while it runs.
    on("EditUndoCmd", [this] {
        if (!Designer.TextEditing && Operations.Undo)
            Operations.Undo();
    });
    ConnectCanvasEditCommands(*this, Designer);
    on("EditPropertyCmd", [this] {
        const auto& selection = Designer.Selection();
        // A null Object in the first selection entry is treated like an empty selection.
        TMCGraphic* f = selection.empty() ? nullptr : selection.front().Object;
        if (!f)
            return;
        f->EditProperties(TEditMode::Edit);
        // The rest of the selection takes the whole look of the first.
        for (TMCGraphic* object : Designer.ExpandSelection()) {
            if (object != f)
                object->ApplyStyle(*f, 0xFFFF);
        }
        // Called once, after every other object has taken the first object's style.
        Designer.DoSelectedChange();
    });
    // Each button's data value is read when it fires and passed as the rotation tag.
    for (const CommandName name : CommandList{"RotateCWCmd", "RotateCCWCmd"}) {
        QAction* rotate = Command(name);
        connect(rotate, &QAction::triggered, this, [this, rotate] {
            if (Operations.RotateImages)
                Operations.RotateImages(rotate->data().toInt());
        });
    }
    // Only with exactly one selected object; RefreshObjectPopup shows this item only when that
    // object is a label.
    on("U1", [this] {
        const auto& selection = Designer.Selection();
        if (selection.size() == 1 && selection.front().Object)
            selection.front().Object->EditProperties(TEditMode::InPlace);
    });
    // RefreshObjectPopup hides this item and the next one when nothing is selected.
    on("N117", [this] {
        if (Operations.FitToLabel)
            Operations.FitToLabel();
    });
    on("N118", [this] {
        if (Operations.CenterOnLabel)
            Operations.CenterOnLabel();
    });

    // View.
    for (const CommandName name : CommandList{"ShowBasicToolbarCmd", "ShowFontToolbarCmd", "ShowDrawingToolbarCmd", "ShowStatuslineCmd",
                             "ShowRulerCmd", "ShowDataWindowCmd", "ShowPositionWindowCmd"}) {
        // The action's data is a 1-based tag, so ShowView[tag - 1] holds that part's stored
        // visibility.
        QAction* toggle = Command(name);
        const int tag = toggle->data().toInt();
        toggle->setChecked(Settings.ShowView[tag - 1]);
        // ShowViewPart also writes the new state back into Settings.ShowView, so toggles are
        // remembered.
        connect(toggle, &QAction::triggered, this, [this, tag](bool shown) { ShowViewPart(tag, shown); });
    }
    // Applies the stored visibility of tags 1 to 6 at start; tag 7, the position palette, is left
    // as it is until its toggle fires.
    for (int tag = 1; tag <= 6; ++tag)
        ShowViewPart(tag, Settings.ShowView[tag - 1]);
    // ZoomOut starts from the canvas's current zoom and returns the new zoom with the flags that
    // enable the minus and plus buttons.
    on("ZoomMinusCmd", [this] {
        const ZoomState state = ZoomOut({Designer.Zoom(), true, true});
        SetZoomCommands(state.Zoom, state.OutEnabled, state.InEnabled);
    });
    on("ZoomPlusCmd", [this] {
        const ZoomState state = ZoomIn({Designer.Zoom(), true, true});
        SetZoomCommands(state.Zoom, state.OutEnabled, state.InEnabled);
    });
    // Actual size: 100% with both directions enabled.
    on("ZoomRealCmd", [this] { SetZoomCommands(100, true, true); });
    // Each zoom-list item carries its percentage in its data; ZoomTo derives the button flags for
    // it.
    connect(pmZoom_, &QMenu::triggered, this, [this](QAction* item) {
        const ZoomState state = ZoomTo(item->data().toInt());
        SetZoomCommands(state.Zoom, state.OutEnabled, state.InEnabled);
    });
    // The group makes millimetres and inches exclusive; data 2 means inches and any other value
    // millimetres.
    auto* units = new QActionGroup(this);
    for (const CommandName name : CommandList{"MMUnitMM", "MMUnitInch"}) {
        QAction* unit = Command(name);
        units->addAction(unit);
        connect(unit, &QAction::triggered, this,
                [this, unit] { Designer.SetRulerUnit(unit->data().toInt() == 2 ? ruInch : ruMM); });
    }
    // The initial check follows the canvas's unit in force, not a stored setting.
    Command(Designer.RulerUnit() == ruInch ? CommandName("MMUnitInch") : CommandName("MMUnitMM"))->setChecked(true);

    // Drawing tools.
    for (QAction* tool : findChild<QActionGroup*>(QStringLiteral("DrawTools"))->actions())
        connect(tool, &QAction::triggered, this, [this, tool] { DrawToolSelected(*tool); });
    Command("MCNoSelectCmd")->setChecked(true);
    // Button down means objects keep being drawn until another tool is chosen, so SingleDrawMode
    // is its inverse.
    on("btMultiple", [this](bool down) { Designer.SingleDrawMode = !down; });

    ConnectFormatCommands();
    ConnectServiceCommands();

    // Data.
    DataCommands& data = *data_;
    on("E2", [&data] { data.ShowCurrentData(); });
    on("nSimpleNData", [&data] { data.NewEasyData(); });
    on("mnNewData", [&data] { data.NewDataFile(); });
    on("mnOpenData", [&data] { data.OpenDataFile(); });
    on("N78", [&data] { data.NewAddressBook(); });
    on("N79", [&data] { data.OpenAddressBook(); });
    on("N40", [&data] { data.CloseData(); });
    on("N42", [&data] { data.SaveDataAs(); });
    // The CSV columns are the data pane's headers in pane order, each used as both field and
    // title; with no pane model the grid has no columns.
    on("N136", [this] {
        CsvGrid grid{&Members.Table(), {}, CsvValueRule::AsStored};
        for (int column = 0; memberModel_ && column < memberModel_->columnCount(); ++column) {
            const QString field = memberModel_->headerData(column, Qt::Horizontal).toString();
            grid.columns.append({field, field});
        }
        data_->ExportToCsv(grid);
    });
    // Navigation goes straight to the member table; the data pane and record counter follow
    // through the table's own signals.
    platform::DataSet& table = Members.Table();
    on("DataFirstCmd", [&table] { table.First(); });
    on("DataPrevCmd", [&table] { table.Prior(); });
    on("DataNextCmd", [&table] { table.Next(); });
    on("DataLastCmd", [&table] { table.Last(); });
    on("DataRandomCmd", [this] { Members.RunDataSearch(this); });
    on("mnModifyDB", [&data] { data.ModifyStructure(); });
    on("N83", [&data] { data.CompactDataFile(); });
    // Any record or state change of the table re-evaluates the data commands.
    connect(&table, &platform::DataSet::dataChanged, this, &TfmMain::UpdateDataActions);

    // The canvas's events.
    connect(&Designer, &TmcDesigner::AfterSelectedChange, this, &TfmMain::DesignerAfterSelectedChange);
    // A move or resize changes what the palette shows.
    connect(&Designer, &TmcDesigner::ChangeModified, this, &TfmMain::UpdatePositionPalette);
    // Reported when the canvas itself changes the drawing kind, for example after a single-draw
    // finishes.
    connect(&Designer, &TmcDesigner::AfterDrawObjectTypeChange, this, &TfmMain::DesignerDrawObjectTypeChange);
    // Paste stays on from the first copy or cut.
    connect(&Designer, &TmcDesigner::ChangeClipboard, this,
            [this] { Command("EditPasteCmd")->setEnabled(true); });
    // Fills the third status panel with the pointer position in canvas units.
    connect(&Designer, &TmcDesigner::SetRulerPosition, this,
            [this](long double x, long double y) { statusPointer_->setText(PointerPositionText(x, y)); });
    // A design change refreshes the first status panel; the sheet line shows there only while no
    // hint is set.
    connect(&Designer.Design(), &TmcDesign::Changed, this, &TfmMain::ShowSheetInfo);
    // The landscape tick shows the orientation in force, however it came:
    // the command, a new design, an opened one or a changed sheet.
    connect(&Designer.Design(), &TmcDesign::SheetChanged, this,
            [this] { Command("mnLandscape")->setChecked(Designer.Landscape() == 1); });
    // Undo and paste start disabled; the ChangeClipboard connection above is what turns paste on.
    for (const CommandName name : CommandList{"EditUndoCmd", "EditPasteCmd"})
        Command(name)->setEnabled(false);
}

// Bridges FormatCommands' undo hook to the operation connected later; with none connected, formats
// apply without an undo record.
void TfmMain::ConnectFormatCommands()
{
    const auto on = [this](CommandName name, auto handler) { onCommand(name, handler); };
    Format.PushAttributeUndo = [this](int code) {
        if (Operations.PushAttributeUndo)
            Operations.PushAttributeUndo(code);
    };
    // A format command ends with the marks showing the first object again.
    const auto refreshed = [this](auto change) {
        return [this, change] {
            change();
            DesignerAfterSelectedChange();
        };
    };
    // The bar then shows the size the text took: a design keeps 1 to 255
    // points, whatever the dialog or the bar offered.
    on("FontCmd", [this] {
        // The dialog starts from the font the bar shows, as FormatCommands adjusts it; cancelling
        // changes nothing.
        const TFont start = Format.FontToChoose(fontBar_->ShownFont());
        if (const std::optional<TFont> font = ChoiceDialogs().ChooseFont(this, start)) {
            fontBar_->ShowFont(*font);
            Format.ApplyFont(*font);
            DesignerAfterSelectedChange();
        }
    });
    // Only the style part of the bar's shown font is applied; name and size stay as each object
    // has them.
    for (const CommandName name : CommandList{"btFontBold", "btFontItalic", "btFontUnderLine"})
        on(name, [this] { Format.ApplyFontAttribute(FormatCommands::FontPart::Style, fontBar_->ShownFont()); });
    // Only the name part is applied.
    connect(fontBar_, &FontToolbar::FontNameChosen, this,
            [this] { Format.ApplyFontAttribute(FormatCommands::FontPart::Name, fontBar_->ShownFont()); });
    connect(fontBar_, &FontToolbar::FontSizeChosen, this, [this] {
        bool whole = false;
        // whole reports whether the size box holds an integer; otherwise the box's text is named
        // in the error and nothing is applied.
        const TFont shown = fontBar_->ShownFont(&whole);
        if (!whole)
            return ShowErrorBox(this, QStringLiteral("'%1' is not a valid integer value").arg(fontBar_->SizeBox().currentText()));
        Format.ApplyFontAttribute(FormatCommands::FontPart::Size, shown);
        DesignerAfterSelectedChange();
    });
    on("AlignmentLeftCmd", refreshed([this] { Format.ApplyAlignment(taLeftJustify); }));
    on("AlignmentCenterCmd", refreshed([this] { Format.ApplyAlignment(taCenter); }));
    on("AlignmentRightCmd", refreshed([this] { Format.ApplyAlignment(taRightJustify); }));
    on("AlignTopCmd", refreshed([this] { Format.ApplyLayout(tlTop); }));
    on("AlignCenterCmd", refreshed([this] { Format.ApplyLayout(tlCenter); }));
    on("AlignBottomCmd", refreshed([this] { Format.ApplyLayout(tlBottom); }));
    for (const CommandName name : CommandList{"RowDistUpCmd", "RowDistDownCmd"}) {
        QAction* spacing = Command(name);
        connect(spacing, &QAction::triggered, this, [this, spacing] { Format.ChangeRowDistance(spacing->data().toInt()); });
    }
    // Reads the action's checked state after the toggle, so checked means auto-size on.
    on("AutoSizeCmd", refreshed([this] { Format.ApplyAutoSize(Command("AutoSizeCmd")->isChecked()); }));
    for (const CommandName name : CommandList{"FontColorCmd", "BrushColorCmd", "PenColorCmd"}) {
        QAction* color = Command(name);
        connect(color, &QAction::triggered, this, [this, color] { ColorCommand(*color); });
    }
    // Takes a pointer to the DesignerOperations member and tests that callback only when the
    // command fires.
    const auto operation = [this](CommandName name, std::function<void()> DesignerOperations::*member) {
        connect(Command(name), &QAction::triggered, this, [this, member] {
            if (Operations.*member)
                (Operations.*member)();
        });
    };
    operation("BringToFrontCmd", &DesignerOperations::BringToFront);
    operation("SendToBackCmd", &DesignerOperations::SendToBack);
    operation("BindGroupCmd", &DesignerOperations::GroupSelection);
    operation("ReleaseGroupCmd", &DesignerOperations::UngroupSelection);
    // Each button's data is cast to AlignMode; the two Equal commands are enabled by Distribute,
    // not Align.
    for (const CommandName name : CommandList{"AlignObjHorzLeft", "AlignObjHorzCenter", "AlignObjHorzRight", "AlignObjHorzEqual",
                             "AlignObjVertTop", "AlignObjVertCenter", "AlignObjVertBottom", "AlignObjVertEqual"}) {
        QAction* align = Command(name);
        connect(align, &QAction::triggered, this, [this, align] {
            if (Operations.AlignSelection)
                Operations.AlignSelection(static_cast<AlignMode>(align->data().toInt()));
        });
    }
    on("LockCmd", [this](bool locked) {
        if (Operations.LockSelection)
            Operations.LockSelection(locked);
    });
    // A cancelled sheet dialog leaves the design untouched and unmodified.
    on("ChangeSheetCmd", [this] {
        if (!sheets_.ShowForNewDesign())
            return;
        sheets_.ApplySheetToDesigner(Designer);
        Designer.SetModified(true);
        ShowSheetInfo();
    });
}

// Focus goes to the canvas view unless the in-place editor is running, so the editor keeps its
// keys.
void TfmMain::DrawToolSelected(QAction& tool)
{
    if (!Designer.TextEditing && host_->isVisible())
        host_->View().setFocus();
    tool.setChecked(true);
    // When the canvas reported the change, only the check mark moves.
    if (!ApplyToolToCanvas)
        return;
    const int tag = tool.data().toInt();
    // Tag 110 needs CheckClipArtFolder to pass; on failure the kind is not set and the window has
    // already returned to edit mode.
    if (tag == 110 && !CheckClipArtFolder())
        return;
    Designer.DrawObjectType = KindOfTool(tag);
}

// ApplyToolToCanvas is cleared around the call so the canvas is not set back to the kind it just
// reported.
void TfmMain::DesignerDrawObjectTypeChange(TObjectType kind)
{
    ApplyToolToCanvas = false;
    if (const std::optional<CommandName> tool = toolOfKind(kind))
        DrawToolSelected(*Command(*tool));
    ApplyToolToCanvas = true;
}

// Mode 0 first asks for a folder; afterwards ClipArtFolder must name an existing directory.
bool TfmMain::CheckClipArtFolder()
{
    if (Settings.ClipArtSourceMode == 0) {
        ShowInfo(QStringLiteral("클립아트경로가 지정되지 않았습니다.\r\n"
                                "클립아트를 사용하기 위해서는 먼저 클립아트 경로를 설정하여야 합니다."));
        // trigger() runs the folder dialog synchronously, so the mode is checked again right
        // after; with no dialog connected it stays 0 and the check fails.
        Command("mnClipArtDir")->trigger();
        if (Settings.ClipArtSourceMode == 0) {
            ReturnToEditMode();
            return false;
        }
    }
    if (QFileInfo(ClipArtFolder).isDir())
        return true;
    const QString change = QStringLiteral("클립아트경로를 변경하시려면 '파일'->'클립아트경로 설정'을 사용하여 변경 하십시요.");
    // Only modes 1 and 3 explain the failure; any other mode returns to edit mode without a
    // message.
    if (Settings.ClipArtSourceMode == 1)
        ShowInfoBox(this, QStringLiteral("클립아트경로가 CD-ROM으로 설정되어 있습니다.\r\n") +
                              Profile().ClipArtCdMessage + QStringLiteral("\r\n") + change);
    else if (Settings.ClipArtSourceMode == 3)
        ShowInfoBox(this, QStringLiteral("클립아트경로가 임의위치지정으로 설정되어 있습니다.\r\n"
                                         "임의지정된 클립아트경로가 삭제되거나 변경되어 찾을 수 없습니다.\r\n") +
                              change);
    ReturnToEditMode();
    return false;
}

// The no-selection tool is always enabled; others need an open design the canvas can create that
// kind in.
void TfmMain::UpdateToolEnabling()
{
    const bool designOpen = document_->ActionState().DesignOpen;
    for (QAction* tool : findChild<QActionGroup*>(QStringLiteral("DrawTools"))->actions()) {
        const TObjectType kind = KindOfTool(tool->data().toInt());
        bool enabled = kind == otNone || (designOpen && TmcDesigner::CanCreate(kind));
        // Merge fields need a label to stand on and data to show.
        if (kind == otData)
            enabled = enabled && Members.IsOpen() && Designer.Sheet().Visible();
        tool->setEnabled(enabled);
    }
}

void TfmMain::DesignerAfterSelectedChange()
{
    // The previous state goes in with the new summary, and ColorCommand edits the stored state, so
    // the next change starts from the colours picked.
    selectionState_ = SelectionRule(SummarizeSelection(Designer.Selection()), selectionState_);
    ApplySelectionState();
    UpdatePositionPalette();
}

// Align buttons are enabled by selection count; geometry shows only for exactly one non-null
// object, zeros otherwise.
void TfmMain::UpdatePositionPalette()
{
    const auto& selection = Designer.Selection();
    position_->EnableAlignButtons(static_cast<int>(selection.size()));
    const TMCGraphic* only = selection.size() == 1 ? selection.front().Object : nullptr;
    position_->EnableGeometry(only != nullptr);
    if (only)
        position_->ShowGeometry(only->ObjectLeft(), only->ObjectTop(), only->ObjectWidth(), only->ObjectHeight());
    else
        position_->ShowGeometry(0, 0, 0, 0);
}

void TfmMain::ApplySelectionState()
{
    // Only sets enabled and checked states from the stored flags; it changes no object.
    const SelectionCommands& s = selectionState_;
    const auto set = [this](CommandList names, bool enabled) {
        for (const CommandName name : names)
            Command(name)->setEnabled(enabled);
    };
    set({"EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "BringToFrontCmd", "SendToBackCmd", "EditClipToFile"}, s.Edit);
    set({"EditPropertyCmd"}, s.Properties);
    set({"LockCmd"}, s.LockEnabled);
    Command("LockCmd")->setChecked(s.LockChecked);
    set({"RotateCWCmd", "RotateCCWCmd"}, s.Rotate);
    set({"AlignObjHorzLeft", "AlignObjHorzCenter", "AlignObjHorzRight", "AlignObjVertTop", "AlignObjVertCenter",
         "AlignObjVertBottom"},
        s.Align);
    set({"AlignObjHorzEqual", "AlignObjVertEqual"}, s.Distribute);
    set({"BindGroupCmd"}, s.Group);
    set({"ReleaseGroupCmd"}, s.Release);

    set({"FontCmd", "btFontBold", "btFontItalic", "btFontUnderLine"}, s.FontEnabled);
    fontBar_->SetFontControlsEnabled(s.FontEnabled);
    fontBar_->ShowFont(s.ShownFont);
    set({"AlignmentLeftCmd", "AlignmentCenterCmd", "AlignmentRightCmd", "AlignTopCmd", "AlignCenterCmd",
         "AlignBottomCmd"},
        s.TextAlignEnabled);
    // CheckedAlignment is one value, so at most one of the three buttons is checked; likewise for
    // the layout buttons.
    Command("AlignmentLeftCmd")->setChecked(s.CheckedAlignment == taLeftJustify);
    Command("AlignmentCenterCmd")->setChecked(s.CheckedAlignment == taCenter);
    Command("AlignmentRightCmd")->setChecked(s.CheckedAlignment == taRightJustify);
    Command("AlignTopCmd")->setChecked(s.CheckedLayout == tlTop);
    Command("AlignCenterCmd")->setChecked(s.CheckedLayout == tlCenter);
    Command("AlignBottomCmd")->setChecked(s.CheckedLayout == tlBottom);
    set({"RowDistUpCmd", "RowDistDownCmd"}, s.RowDistEnabled);
    set({"AutoSizeCmd"}, s.AutoSizeEnabled);
    Command("AutoSizeCmd")->setChecked(s.AutoSizeChecked);

    // Each swatch's action gets its enabled state and the colour the bar draws on it.
    const auto swatch = [this](CommandName name, bool enabled, TColor color) {
        QAction& command = *Command(name);
        command.setEnabled(enabled);
        fontBar_->SetSwatch(command, color);
    };
    swatch("FontColorCmd", s.FontColorEnabled, s.FontSwatch);
    swatch("BrushColorCmd", s.BrushColorEnabled, s.BrushSwatch);
    swatch("PenColorCmd", s.PenColorEnabled, s.PenSwatch);
}

// Needs a selection with a non-null first object; the dialog starts from the command's current
// swatch, and cancelling changes nothing.
void TfmMain::ColorCommand(QAction& command)
{
    const auto& selection = Designer.Selection();
    if (selection.empty() || !selection.front().Object)
        return;
    const std::optional<TColor> chosen = ChoiceDialogs().ChooseColor(this, fontBar_->Swatch(command));
    if (!chosen)
        return;
    fontBar_->SetSwatch(command, *chosen);
    const QString name = command.objectName();
    if (name == QLatin1String("FontColorCmd")) {
        selectionState_.FontSwatch = *chosen;
        Format.ApplyFontColor(*chosen);
    } else if (name == QLatin1String("BrushColorCmd")) {
        selectionState_.BrushSwatch = *chosen;
        // A fill change may also change the pen colour; that colour then goes to the pen swatch
        // and the stored state.
        if (const std::optional<TColor> pen = Format.ApplyFillColor(*chosen)) {
            selectionState_.PenSwatch = *pen;
            fontBar_->SetSwatch(*Command("PenColorCmd"), *pen);
        }
    } else {
        // Any name other than the font and fill commands lands here as the pen colour.
        selectionState_.PenSwatch = *chosen;
        if (const std::optional<TColor> brush = Format.ApplyLineColor(*chosen)) {
            selectionState_.BrushSwatch = *brush;
            fontBar_->SetSwatch(*Command("BrushColorCmd"), *brush);
        }
    }
}

// The icon text reads the zoom back from the canvas after SetZoom, so it shows what the canvas
// accepted; actual size shows "100%".
void TfmMain::SetZoomCommands(int zoom, bool outEnabled, bool inEnabled)
{
    Designer.SetZoom(zoom);
    // The 100% button with the zoom list is the tool bar's zoom box: it
    // reads the zoom in force, whichever command set it.
    Command("ZoomRealCmd")->setIconText(QStringLiteral("%1%").arg(Designer.Zoom()));
    Command("ZoomMinusCmd")->setEnabled(outEnabled);
    Command("ZoomPlusCmd")->setEnabled(inEnabled);
}

void TfmMain::ShowViewPart(int tag, bool shown)
{
    // Stored before the switch, so tag 6 with no member table is remembered as shown while the
    // pane stays hidden.
    Settings.ShowView[tag - 1] = shown;
    switch (tag) {
    case 1:
        basicBar_->setVisible(shown);
        break;
    case 2:
        // The colour swatches live on this bar and go with it.
        fontBar_->setVisible(shown);
        break;
    case 3:
        drawingBar_->setVisible(shown);
        break;
    case 4:
        statusBar()->setVisible(shown);
        break;
    case 5:
        Designer.SetShowRuler(shown);
        // The ruler option button is shown and hidden with the ruler.
        btnOption_->setVisible(shown);
        break;
    case 6:
        // The pane shows only while there are members to show.
        dgActiveMember_->setVisible(shown && Members.IsOpen());
        break;
    case 7:
        position_->setVisible(shown);
        break;
    default:
        break;
    }
}

// The item prefix is set only for a single object: arrowed lines and rounded rectangles get their
// own names, others their display name.
void TfmMain::RefreshObjectPopup()
{
    const auto& selection = Designer.Selection();
    const TMCGraphic* f = selection.size() == 1 ? selection.front().Object : nullptr;
    // The property item names the single object it edits.
    QString prefix;
    if (f) {
        const auto* line = dynamic_cast<const TMCLine*>(f);
        const auto* rect = dynamic_cast<const TMCRect*>(f);
        if (line && line->HasArrows())
            prefix = QStringLiteral("화살표 ");
        else if (rect && (rect->RoundWidth > 0 || rect->RoundHeight > 0))
            prefix = QStringLiteral("둥근사각형 ");
        else
            prefix = f->DisplayName() + u' ';
    }
    Command("EditPropertyCmd")->setText(prefix + QStringLiteral("등록정보(&G)..."));
    const bool textItem = f && f->ObjectType() == otLabel;
    Command("U1")->setVisible(textItem);
    // Must run before the separator reads the image edit item's visibility below.
    RefreshImageMenu();
    findChild<QAction*>(QStringLiteral("PMObjectTextSeparator"))
        ->setVisible(textItem || Command("mnImageEdit")->isVisible());
    Command("N117")->setVisible(!selection.empty());
    Command("N118")->setVisible(!selection.empty());
}

void TfmMain::ShowSheetInfo()
{
    // Re-runs ShowHint with the stored hint, so the sheet line appears only while no hint is set.
    ShowHint(hint_);
}

void TfmMain::ShowHint(const QString& hint)
{
    hint_ = hint;
    // An empty hint falls back to the cached sheet line.
    statusHint_->setText(!hint.isEmpty() ? hint : sheetLine_.Line(Designer, TfmDM::connKestrin));
}

bool TfmMain::event(QEvent* event)
{
    // Hints go to the first panel of the status line, which shows the sheet
    // line when there is none.
    if (event->type() == QEvent::StatusTip) {
        // Returning true keeps QMainWindow from also showing the tip as a status bar message.
        ShowHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}
