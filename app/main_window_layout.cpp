/*
 * Builds the window's menu bar, tool bars, pop-ups and status line from actions fetched by command
 * name, so one action can appear in several places at once. Hiding an action therefore hides it
 * everywhere, while hiding a submenu's menu action hides only that entry. Menus, bars and buttons
 * get object names, and several of them are kept in members for code outside these methods. The
 * edition profile decides which data and tip commands show. CreateToolbars must run before
 * CreatePopups, which looks up the zoom button on basicBar_. CreateStatusLine must run before
 * StatusText or UpdateDataActions read its labels.
 */
#include "main_window.h"

#include "command_table.h"
#include "font_toolbar.h"
#include "zoom_steps.h"

#include "designer/designer_host.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

// Where each command shows: the menus, the three tool bars, the pop-ups and
// the status line, all over the one set of actions the command table made.

namespace {

// Adds a titled submenu and gives it an object name, just as topMenu in CreateMenus does for menus
// on the bar.
QMenu* addSubmenu(QMenu& menu, const QString& title, const char* name)
{
    QMenu* submenu = menu.addMenu(title);
    submenu->setObjectName(QString::fromLatin1(name));
    return submenu;
}

// What the tool bar buttons show: short texts where the menu caption is
// long, so that every bar fits the window.
struct ToolText {
    // The command whose action gets the short text.
    CommandName Command;
    // Stored as UTF-8, which CreateToolbars decodes with fromUtf8 so that the Hangul and symbol
    // entries come out whole.
    const char* Text;
};
// Each entry sets an action's icon text, which tool bar buttons show while menu items keep the
// action's full text.
const ToolText toolTexts[] = {
    {"FileNewCmd", "새로"}, {"FileOpenCmd", "열기"}, {"FileSaveCmd", "저장"}, {"FilePreviewCmd", "미리보기"},
    {"FilePrintCmd", "인쇄"}, {"EditCutCmd", "잘라내기"}, {"EditCopyCmd", "복사"}, {"EditPasteCmd", "붙여넣기"},
    {"EditUndoCmd", "취소"}, {"ZoomMinusCmd", "-30%"}, {"ZoomRealCmd", "100%"}, {"ZoomPlusCmd", "+30%"},
    {"RotateCWCmd", "↻90°"}, {"RotateCCWCmd", "↺90°"}, {"E2", "현재자료"}, {"DataFirstCmd", "|◀"},
    {"DataPrevCmd", "◀"}, {"DataNextCmd", "▶"}, {"DataLastCmd", "▶|"}, {"btFontBold", "B"},
    {"btFontItalic", "I"}, {"btFontUnderLine", "U"}, {"AlignmentLeftCmd", "왼쪽"}, {"AlignmentCenterCmd", "가운데"},
    {"AlignmentRightCmd", "오른쪽"}, {"AlignTopCmd", "위"}, {"AlignCenterCmd", "중간"}, {"AlignBottomCmd", "아래"},
    {"RowDistUpCmd", "줄간격+"}, {"RowDistDownCmd", "줄간격-"}, {"mnHelpContent", "도움말"},
};

}  // namespace

// Fills the menu bar from left to right. The recent design, data and address submenus are kept in
// members and are not filled here. The profile checks come last, once every action has been
// placed.
void TfmMain::CreateMenus()
{
    QMenuBar& bar = *menuBar();
    // Works like addSubmenu, but adds the menu to the menu bar.
    const auto topMenu = [&bar](const QString& title, const char* name) {
        QMenu* menu = bar.addMenu(title);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    QMenu* file = topMenu(QStringLiteral("파일(&F)"), "mnFile");
    AddCommands(*file, *this, {"FileNewCmd", "FileOpenCmd"});
    recentMenu_ = addSubmenu(*file, QStringLiteral("최근 작업 파일"), "mnMRUDesign");
    AddCommands(*file, *this, {"mnFileClose", "-", "FileSaveCmd", "FileSaveAsCmd", "-", "EditFileToClip",
                               "EditClipToFile", "-", "FileNewWorkCmd", "-", "mnLandscape", "-", "FilePrintRangeCmd", "FilePreviewCmd",
                               "FilePrintCmd", "mnPrintSetup", "N99", "-", "N114", "mnClipArtDir", "mnDefaultReg",
                               "-", "FileExitCmd"});

    QMenu* edit = topMenu(QStringLiteral("편집(&E)"), "mnEdit");
    AddCommands(*edit, *this, {"EditUndoCmd", "-", "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditDeleteCmd", "-",
                               "EditSelectAllCmd", "-", "EditPropertyCmd"});
    // The edit menu runs the same refresh as the object pop-up before each showing.
    connect(edit, &QMenu::aboutToShow, this, &TfmMain::RefreshObjectPopup);

    QMenu* view = topMenu(QStringLiteral("보기(&V)"), "mnView");
    AddCommands(*view, *this, {"ShowBasicToolbarCmd", "ShowFontToolbarCmd", "ShowDrawingToolbarCmd",
                               "ShowStatuslineCmd", "ShowRulerCmd", "ShowDataWindowCmd", "ShowPositionWindowCmd",
                               "ShowPvLabelWindowCmd", "ShowTipWindowCmd", "-",
                               "ZoomMinusCmd", "ZoomPlusCmd", "ZoomRealCmd"});
    // The ruler unit is chosen in the option pop-up; the view menu's copy
    // stays hidden.
    QMenu* units = addSubmenu(*view, QStringLiteral("눈금자 단위(&U)"), "mnRulerUnit");
    // Only the submenu's entry is hidden. The two unit actions themselves must stay visible,
    // because the same actions also sit in the option pop-up.
    units->menuAction()->setVisible(false);
    AddCommands(*units, *this, {"MMUnitMM", "MMUnitInch"});

    QMenu* insert = topMenu(QStringLiteral("삽입(&I)"), "mnInsert");
    AddCommands(*insert, *this, {"MCNoSelectCmd", "-", "MCLabelCmd", "MCMemoCmd", "MCFxLabelCmd", "MCDataCmd", "-",
                                 "MCLineCmd", "MCArrowCmd", "MCRectCmd", "MCRoundRectCmd", "MCCircleCmd",
                                 "MCGradRectCmd", "MCTableCmd", "-", "MCBarcodeCmd", "MCZipBarcodeCmd", "-",
                                 "MCWordartCmd", "MCClipartCmd", "MCImageCmd"});

    QMenu* format = topMenu(QStringLiteral("서식(&O)"), "mnFormat");
    AddCommands(*format, *this, {"FontCmd"});
    QMenu* textAlign = addSubmenu(*format, QStringLiteral("문자맞춤"), "mnTextAlign");
    AddCommands(*textAlign, *this, {"AlignmentLeftCmd", "AlignmentCenterCmd", "AlignmentRightCmd", "-", "AlignTopCmd",
                                    "AlignCenterCmd", "AlignBottomCmd"});
    AddCommands(*format, *this, {"RowDistUpCmd", "RowDistDownCmd", "AutoSizeCmd", "-", "FontColorCmd",
                                 "BrushColorCmd", "PenColorCmd", "-", "BringToFrontCmd", "SendToBackCmd", "-",
                                 "BindGroupCmd", "ReleaseGroupCmd"});
    QMenu* align = addSubmenu(*format, QStringLiteral("개체 정렬"), "mnAlignObjects");
    AddCommands(*align, *this, {"AlignObjHorzLeft", "AlignObjHorzCenter", "AlignObjHorzRight", "AlignObjHorzEqual", "-",
                                "AlignObjVertTop", "AlignObjVertCenter", "AlignObjVertBottom", "AlignObjVertEqual"});
    AddCommands(*format, *this, {"LockCmd", "-", "ChangeSheetCmd"});

    QMenu* data = topMenu(QStringLiteral("자료(&D)"), "mnData");
    AddCommands(*data, *this, {"E2", "nSimpleNData", "mnNewData", "mnOpenData"});
    recentDataMenu_ = addSubmenu(*data, QStringLiteral("최근 자료 파일"), "mnMRUData");
    AddCommands(*data, *this, {"-", "N78", "N79"});
    recentAddressMenu_ = addSubmenu(*data, QStringLiteral("최근 주소록 파일"), "mnMRUAddress");
    AddCommands(*data, *this, {"-", "N40", "N42", "N136", "-", "DataFirstCmd", "DataPrevCmd", "DataNextCmd",
                               "DataLastCmd", "DataRandomCmd", "-", "mnModifyDB", "N83"});
    QMenu* image = topMenu(QStringLiteral("이미지(&M)"), "N123");
    AddCommands(*image, *this, {"N124", "N125", "-", "mnImage1010", "mnImage1020"});
    AddCommands(*addSubmenu(*image, QStringLiteral("회전(&Rotate)"), "mnImageRotate"), *this,
                {"mnImage1031", "mnImage1032", "mnImage1033", "mnImage1034"});
    AddCommands(*image, *this, {"mnImage1040", "mnImage1050", "mnImage1060", "-"});
    QMenu* colour = addSubmenu(*image, QStringLiteral("색상 보정(&C)"), "mnImageColor");
    AddCommands(*colour, *this, {"mnImage2020", "mnImage2030", "-", "mnImage2040", "mnImage2050", "mnImage2060",
                                 "mnImage2070", "mnImage2080"});
    AddCommands(*addSubmenu(*colour, QStringLiteral("&Histogram"), "mnImageHistogram"), *this,
                {"mnImage2091", "mnImage2092"});
    AddCommands(*addSubmenu(*colour, QStringLiteral("&Intensity"), "mnImageIntensity"), *this,
                {"mnImage2101", "mnImage2102"});
    AddCommands(*colour, *this, {"-", "mnImage2110", "mnImage2120", "mnImage2130"});
    AddCommands(*addSubmenu(*image, QStringLiteral("필터 &1(Image Processing)"), "mnImageFilter1"), *this,
                {"mnImage1071", "mnImage1072", "mnImage1073", "mnImage1074", "mnImage1075", "mnImage1076",
                 "mnImage1077", "mnImage1078"});
    AddCommands(*addSubmenu(*image, QStringLiteral("필터 &2(Spatial Filter)"), "mnImageFilter2"), *this,
                {"mnImage1081", "mnImage1082", "mnImage1083", "mnImage1084", "mnImage1085", "mnImage1086",
                 "mnImage1087"});
    // The image menu is refreshed each time just before it opens.
    connect(image, &QMenu::aboutToShow, this, &TfmMain::RefreshImageMenu);

    QMenu* help = topMenu(QStringLiteral("도움말(&H)"), "mnHelp");
    AddCommands(*help, *this, {"mnHelpContent", "mnHelpIndex", "-", "mnRemoteHelp", "Kestrin1", "N37", "-", "N110", "-",
                               "HelpAboutItem"});
    // The index item is hidden, and the home-page and about captions come from the edition
    // profile.
    Command("mnHelpIndex")->setVisible(false);
    Command("Kestrin1")->setText(Profile().HomePageCaption);
    Command("HelpAboutItem")->setText(Profile().AboutCaption);

    // An edition without a data side has no data menu and no command that
    // reaches data; the merge-field tool stays, hidden.
    if (!Profile().HasDataSide) {
        // Hiding the data menu's own action hides the whole menu. The named commands are hidden in
        // every place they appear: MCDataCmd, for example, disappears from the insert menu, the
        // drawing bar and the option pop-up alike.
        data->menuAction()->setVisible(false);
        for (const CommandName name : CommandList{"ShowDataWindowCmd", "btnMsg", "MC2DBarcodeCmd", "MCDataCmd"})
            Command(name)->setVisible(false);
    }
    // Unlike the data commands, these follow the profile both ways: shown when HasTipsAndNews is
    // set, hidden otherwise.
    for (const CommandName name : CommandList{"ShowPvLabelWindowCmd", "ShowTipWindowCmd", "N37"})
        Command(name)->setVisible(Profile().HasTipsAndNews);

    // The print range is asked by the print command; its own item is hidden.
    Command("FilePrintRangeCmd")->setVisible(false);
}

// Gives actions their short button texts, then builds the basic bar, the font bar on a second row
// and a vertical drawing bar on the left. The record buttons are added to the basic bar only when
// the profile has a data side.
void TfmMain::CreateToolbars()
{
    for (const ToolText& tool : toolTexts)
        Command(tool.Command)->setIconText(QString::fromUtf8(tool.Text));
    basicBar_ = addToolBar(QStringLiteral("기본 도구모음"));
    basicBar_->setObjectName(QStringLiteral("BasicToolbar"));
    AddCommands(*basicBar_, *this, {"FileNewCmd", "FileOpenCmd", "FileSaveCmd", "-", "FilePreviewCmd", "FilePrintCmd",
                                    "-", "EditCutCmd", "EditCopyCmd", "EditPasteCmd", "EditUndoCmd", "-",
                                    "ZoomMinusCmd", "ZoomRealCmd", "ZoomPlusCmd", "-"});
    // Without a data side the bar has no record buttons, and the rotate
    // commands have no button either.
    if (Profile().HasDataSide)
        AddCommands(*basicBar_, *this, {"RotateCWCmd", "RotateCCWCmd", "-", "E2", "DataFirstCmd", "DataPrevCmd",
                                        "DataNextCmd", "DataLastCmd", "-"});
    AddCommands(*basicBar_, *this, {"mnHelpContent"});
    // widgetForAction yields null for an action that is not on the bar, so without a data side E2
    // has no button and the naming step is skipped.
    if (auto* button = qobject_cast<QToolButton*>(basicBar_->widgetForAction(Command("E2"))))
        button->setObjectName(QStringLiteral("tbCurrentData"));
    if (auto* button = qobject_cast<QToolButton*>(basicBar_->widgetForAction(Command("mnHelpContent"))))
        button->setObjectName(QStringLiteral("btHelpContent"));

    // The break puts the next tool bar in the top area on a new row, beneath the basic bar.
    addToolBarBreak();
    // The font bar is built by FontToolbar. removeAction below takes actions off this bar only,
    // and the actions stay live elsewhere.
    fontBar_ = new FontToolbar(*this, this);
    addToolBar(fontBar_);
    // The line-spacing commands stay in the format menu only.
    if (!Profile().HasDataSide)
        for (const CommandName name : CommandList{"RowDistUpCmd", "RowDistDownCmd"})
            fontBar_->removeAction(Command(name));

    // Docked in the left tool bar area and laid out vertically, unlike the two bars at the top.
    drawingBar_ = new QToolBar(QStringLiteral("그리기 도구모음"), this);
    drawingBar_->setObjectName(QStringLiteral("DrawingToolbar"));
    drawingBar_->setOrientation(Qt::Vertical);
    addToolBar(Qt::LeftToolBarArea, drawingBar_);
    // The 2-D barcode tool is never offered from a button or menu.
    AddCommands(*drawingBar_, *this, {"MCNoSelectCmd", "MCLabelCmd", "MCMemoCmd", "MCLineCmd", "MCArrowCmd",
                                      "MCRectCmd", "MCCircleCmd", "MCBarcodeCmd", "MCDataCmd", "MCWordartCmd",
                                      "MCClipartCmd", "MCImageCmd", "MCZipBarcodeCmd", "MCFxLabelCmd",
                                      "MCRoundRectCmd", "MCGradRectCmd", "MCTableCmd", "-", "btMultiple"});
    // The text-box tool exists but is not offered.
    Command("MCMemoCmd")->setVisible(false);
}

// Builds the designer, object, option and zoom pop-ups. The first two are handed to the designer,
// the option pop-up opens from a corner button, and the zoom list is attached to the 100% button,
// which must already exist on basicBar_.
void TfmMain::CreatePopups()
{
    // Each pop-up is parented to the window, which deletes it along with itself.
    const auto popup = [this](const char* name) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // Appends a separator and the four record commands. These are the same actions the data menu
    // and the basic bar show, so hiding them here would hide them there too.
    const auto withDataItems = [this](QMenu& menu) {
        QAction* separator = menu.addSeparator();
        AddCommands(menu, *this, {"DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"});
        // The record commands show here only while the member table is open;
        // the data menu keeps them either way.
        connect(&menu, &QMenu::aboutToShow, this, [this, separator] {
            // The separator follows the four items, so a closed table leaves no lone line at the
            // bottom of the pop-up.
            separator->setVisible(Members.IsOpen());
            for (const CommandName name : CommandList{"DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"})
                Command(name)->setVisible(Members.IsOpen());
        });
        // Once the pop-up closes, the shared actions are shown again so that the data menu and the
        // tool bar buttons are back in place.
        connect(&menu, &QMenu::aboutToHide, this, [this] {
            for (const CommandName name : CommandList{"DataFirstCmd", "DataPrevCmd", "DataNextCmd", "DataLastCmd"})
                Command(name)->setVisible(true);
        });
    };

    // The designer pop-up offers paste and select-all, followed by the record commands.
    pmDesigner_ = popup("PMDesigner");
    AddCommands(*pmDesigner_, *this, {"EditPasteCmd", "EditSelectAllCmd"});
    withDataItems(*pmDesigner_);

    pmObject_ = popup("PMObject");
    AddCommands(*pmObject_, *this, {"EditPropertyCmd", "-", "EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "-",
                                    "BringToFrontCmd", "SendToBackCmd", "LockCmd"});
    // Named so that this separator can be told apart from the unnamed ones in the same pop-up.
    QAction* textSeparator = pmObject_->addSeparator();
    textSeparator->setObjectName(QStringLiteral("PMObjectTextSeparator"));
    AddCommands(*pmObject_, *this, {"U1", "mnImageEdit", "N116", "-", "N117", "N118"});
    withDataItems(*pmObject_);
    // Qt calls slots in the order they were connected, so the record-item handler from
    // withDataItems runs before this refresh.
    connect(pmObject_, &QMenu::aboutToShow, this, &TfmMain::RefreshObjectPopup);
    // The designer gets plain pointers, while the window, as parent, owns both pop-ups.
    Designer.PopupDesigner = pmDesigner_;
    Designer.PopupObject = pmObject_;

    pmOption_ = popup("PMOption");
    QMenu* draw = addSubmenu(*pmOption_, QStringLiteral("그리기(&D)"), "mnOptionDraw");
    AddCommands(*draw, *this, {"MCNoSelectCmd", "MCLabelCmd", "MCFxLabelCmd", "MCDataCmd", "MCLineCmd", "MCArrowCmd",
                               "MCRectCmd", "MCRoundRectCmd", "MCCircleCmd", "MCGradRectCmd", "MCTableCmd",
                               "MCBarcodeCmd", "MCZipBarcodeCmd", "MCWordartCmd", "MCClipartCmd", "MCImageCmd"});
    AddCommands(*pmOption_, *this, {"-", "MMUnitMM", "MMUnitInch"});
    // A small 20 by 20 auto-raised button placed in the host's corner. Clicking it opens the
    // option pop-up.
    btnOption_ = new QToolButton(this);
    btnOption_->setObjectName(QStringLiteral("btnOption"));
    btnOption_->setAutoRaise(true);
    btnOption_->setFixedSize(20, 20);
    btnOption_->setToolTip(QStringLiteral("그리기 및 눈금자 단위"));
    host_->SetCornerWidget(btnOption_);
    // Just below the button, one pixel lower than its bottom-left corner.
    connect(btnOption_, &QToolButton::clicked, this,
            [this] { pmOption_->popup(btnOption_->mapToGlobal(QPoint(0, btnOption_->height() + 1))); });

    // One item per zoom step, carrying its percent as data: a step of 150 shows "150%" and holds
    // the number 150.
    pmZoom_ = popup("PMZoom");
    for (int percent : ZoomListPercents) {
        QAction* item = pmZoom_->addAction(QStringLiteral("%1%").arg(percent));
        item->setData(percent);
    }
    // MenuButtonPopup keeps a plain click running ZoomRealCmd, while the button's arrow opens the
    // zoom list.
    if (auto* zoomButton = qobject_cast<QToolButton*>(basicBar_->widgetForAction(Command("ZoomRealCmd")))) {
        zoomButton->setMenu(pmZoom_);
        zoomButton->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

// The hint label takes the stretch on the left. The counter and the pointer are permanent widgets
// on the right, in the order StatusText numbers them: 0, 1, 2.
void TfmMain::CreateStatusLine()
{
    statusBar()->setObjectName(QStringLiteral("StatusLine"));
    statusHint_ = new QLabel(this);
    statusHint_->setObjectName(QStringLiteral("StatusLinePanel0"));
    statusBar()->addWidget(statusHint_, 1);
    statusCounter_ = new QLabel(this);
    statusCounter_->setObjectName(QStringLiteral("StatusLinePanel1"));
    // 120 pixels at least; wider as the counts need (UpdateDataActions).
    statusCounter_->setMinimumWidth(120);
    statusBar()->addPermanentWidget(statusCounter_);
    // The record counter belongs to the data side.
    statusCounter_->setVisible(Profile().HasDataSide);
    statusPointer_ = new QLabel(this);
    statusPointer_->setObjectName(QStringLiteral("StatusLinePanel2"));
    // The pointer panel keeps a fixed width, unlike the counter, whose minimum width grows with
    // the record count.
    statusPointer_->setFixedWidth(130);
    statusBar()->addPermanentWidget(statusPointer_);
}

// Panels 0 to 2 return their label's text, and any other number, such as -1 or 3, returns an empty
// string. The labels must already exist, so CreateStatusLine has to have run.
QString TfmMain::StatusText(int panel) const
{
    const QLabel* panels[] = {statusHint_, statusCounter_, statusPointer_};
    return panel >= 0 && panel < 3 ? panels[panel]->text() : QString();
}
