/*
 * Runs the design wizard: a list of sample designs read from the catalogue database, a canvas of
 * its own where a sample is loaded and edited, and buttons that carry the result over to the main
 * window's canvas. The constructor takes its settings from the main canvas, creates the commands
 * from the wizard's table, and only then wires them, builds the pop-up menus and the zoom buttons,
 * because all of these look the actions up by name. Canvas selection changes decide, through
 * LabelWizardRule, which commands are enabled. OK replaces the main design with the wizard's sheet
 * and objects after offering to save it. Back, Cancel and Escape ask before an edited design is
 * thrown away.
 */
#include "label_wizard.h"

#include "canvas_operations.h"
#include "command_table.h"
#include "main_window.h"
#include "select_work_dialog.h"
#include "selection_rule.h"
#include "zoom_steps.h"

#include "designer/canvas_transfer.h"
#include "designer/designer_view.h"
#include "designer/image_list_box.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The save and open dialogs for clipboard files share the same filter and the extension clp.
const FileDialogSpec kClipSave{QStringLiteral("sdClipboard"), QStringLiteral("클립보드 파일 저장"),
                               QStringLiteral("Kestrin Clipboard File(*.clp)|*.clp"), QStringLiteral("clp")};
const FileDialogSpec kClipOpen{QStringLiteral("odClipboard"), QStringLiteral("클립보드 파일 열기"),
                               QStringLiteral("Kestrin Clipboard File(*.clp)|*.clp"), QStringLiteral("clp")};

// This prefixes each discard question, and the line break puts the question on a line of its own.
const QString kChanged = QStringLiteral("라벨디자인이 수정되었습니다.\r\n");

// Each arrow button has a fixed 32×32 size; it is created without a parent and takes the dialog as
// parent once its layout is installed.
QToolButton* ArrowButton(const char* name, const QString& text, const QString& hint)
{
    auto* button = new QToolButton;
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setToolTip(hint);
    button->setFixedSize(32, 32);
    return button;
}

}  // namespace

TfmLabelWizard::TfmLabelWizard(TfmMain& main, SheetSelection& sheets, const QString& connection, QWidget* parent)
    : QDialog(parent), mcImageListBox1(new TmcImageListBox),
      sbAddSample(ArrowButton("sbAddSample", QStringLiteral(">"), QStringLiteral("샘플 적용"))),
      sbRemoveObject(ArrowButton("sbRemoveObject", QStringLiteral("<"), QStringLiteral("객체 삭제"))),
      btBack(new QPushButton(QStringLiteral("< 뒤로(&B)"))), btOK(new QPushButton(QStringLiteral("확인"))),
      btCancel(new QPushButton(QStringLiteral("취소"))), StatusBar1(new QLabel), main_(main.Designer),
      mainWindow_(main), sheets_(sheets), view_(new DesignerView(Designer))
{
    setObjectName(QStringLiteral("fmLabelWizard"));
    setWindowTitle(QStringLiteral("디자인 마법사"));
    setSizeGripEnabled(true);
    setMinimumSize(480, 480);
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    // When neither a parent nor a primary screen gives a screen, LabelWizardSize receives an empty
    // size.
    resize(LabelWizardSize(screen != nullptr ? screen->size() : QSize()));

    // The canvas shares the main window's clipboard and shows text frames
    // as the main canvas does.
    Designer.setObjectName(QStringLiteral("Designer"));
    Designer.SetShowRuler(false);
    Designer.SingleDrawMode = true;
    Designer.ClipboardStream = main_.ClipboardStream;
    Designer.SetTextBorder(main_.TextBorderShow, main_.TextBorderLength, main_.TextBorderColor);
    // As many steps to take back as the user set for the main canvas.
    Designer.Design().SetMaxUndoLevel(main_.Design().MaxUndoLevel());
    Designer.TempFolder = main_.TempFolder;
    Designer.ClipArtFolder = main_.ClipArtFolder;
    view_->SetBackground(QColor(0xC0, 0xC0, 0xC0));

    mcImageListBox1->setObjectName(QStringLiteral("mcImageListBox1"));
    mcImageListBox1->Stretch = false;
    mcImageListBox1->BarColor = 0xC0C0C0;
    mcImageListBox1->BarFontColor = Qt::blue;
    mcImageListBox1->setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
    mcImageListBox1->SetItemHeight(100);
    // The list asks for each row's picture by index; QStringList::value returns an empty string
    // for a row it does not hold.
    mcImageListBox1->OnGetImageFile = [this](int index) { return pictures_.value(index); };
    mcImageListBox1->setMinimumWidth(220);
    connect(mcImageListBox1, &QListWidget::itemSelectionChanged, this, &TfmLabelWizard::SampleClicked);
    // A double-click applies the sample just as the > button does.
    connect(mcImageListBox1, &QListWidget::itemDoubleClicked, this, &TfmLabelWizard::AddSampleClick);

    btBack->setObjectName(QStringLiteral("btBack"));
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    // OK stays disabled until the canvas holds at least one object (UpdateOK).
    btOK->setEnabled(false);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    sbRemoveObject->setEnabled(false);
    connect(sbAddSample, &QToolButton::clicked, this, &TfmLabelWizard::AddSampleClick);
    connect(sbRemoveObject, &QToolButton::clicked, this, &TfmLabelWizard::RemoveObjectClick);
    connect(btBack, &QPushButton::clicked, this, &TfmLabelWizard::BackClick);
    connect(btOK, &QPushButton::clicked, this, &TfmLabelWizard::OKClick);
    connect(btCancel, &QPushButton::clicked, this, &TfmLabelWizard::reject);

    // The actions must exist before the lookups that follow: Command asserts when a name is
    // missing.
    CreateCommandActions(*this, LabelWizardCommandTable());
    ConnectCommands();
    CreatePopups();

    auto* sampleColumn = new QVBoxLayout;
    sampleColumn->addWidget(new QLabel(QStringLiteral("샘플선택")));
    sampleColumn->addWidget(mcImageListBox1, 1);
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(sbAddSample);
    arrows->addWidget(sbRemoveObject);
    arrows->addStretch();
    auto* zoom = new QHBoxLayout;
    zoom->addWidget(new QLabel(QStringLiteral("라벨 디자인")));
    zoom->addStretch();
    // Each zoom button shows its command, so it is enabled or disabled together with the command.
    for (const char* name : {"ZoomMinusCmd", "ZoomRealCmd", "ZoomPlusCmd"}) {
        auto* button = new QToolButton;
        button->setDefaultAction(Command(name));
        button->setAutoRaise(true);
        zoom->addWidget(button);
    }
    Command("ZoomMinusCmd")->setIconText(QStringLiteral("-30%"));
    Command("ZoomRealCmd")->setIconText(QStringLiteral("100%"));
    Command("ZoomPlusCmd")->setIconText(QStringLiteral("+30%"));
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->addLayout(zoom);
    canvasColumn->addWidget(view_, 1);
    auto* work = new QHBoxLayout;
    work->addLayout(sampleColumn);
    work->addLayout(arrows);
    work->addLayout(canvasColumn, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btBack);
    buttons->addStretch();
    buttons->addWidget(btOK);
    buttons->addWidget(btCancel);
    auto* statusBar = new QStatusBar;
    statusBar->setSizeGripEnabled(false);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    statusBar->addWidget(StatusBar1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(work, 1);
    layout->addLayout(buttons);
    layout->addWidget(statusBar);

    // SampleClicked then sets the add button and the status line for the starting selection.
    LoadSamples(main.Document().Link.WizardWorkType, connection);
    SampleClicked();
}

TfmLabelWizard::~TfmLabelWizard()
{
    // The view goes before the canvas it shows.
    delete view_;
}

QAction* TfmLabelWizard::Command(const char* name) const
{
    // Only the dialog's direct children are searched. A missing name trips the assertion in debug
    // builds and otherwise returns null.
    QAction* action = findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    Q_ASSERT(action);
    return action;
}

void TfmLabelWizard::LoadSamples(int workType, const QString& connection)
{
    // The connection is looked up without being opened, so a closed connection leaves the list
    // empty without a message.
    const QSqlDatabase catalogue = QSqlDatabase::database(connection, false);
    if (!catalogue.isOpen())
        return;
    QSqlQuery query(catalogue);
    // A work type of -1 lists the samples of every type; any other value lists only that type.
    if (workType == -1) {
        query.prepare(QStringLiteral("SELECT * FROM TA330 ORDER BY SORT_ORDR"));
    } else {
        query.prepare(QStringLiteral("SELECT * FROM TA330 WHERE TYPE_CODE = :code ORDER BY SORT_ORDR"));
        query.bindValue(QStringLiteral(":code"), workType);
    }
    if (!query.exec()) {
        // A catalogue without the samples' table offers none.
        qWarning("Wizard samples: %s", qPrintable(query.lastError().text()));
        return;
    }
    const QString folder = mainWindow_.Folders.Template;
    // The three lists grow together, so a list row indexes the same sample's picture, design file
    // and description.
    while (query.next()) {
        const QString picture = query.value(QStringLiteral("TMPL_IMGX")).toString();
        mcImageListBox1->addItem(picture);
        pictures_ << folder + picture;
        files_ << folder + query.value(QStringLiteral("TMPL_FILE")).toString();
        descriptions_ << query.value(QStringLiteral("TMPL_DESC")).toString();
    }
}

void TfmLabelWizard::SampleClicked()
{
    const int row = mcImageListBox1->currentRow();
    // The current row can remain set when nothing is selected, so the item's own selection is
    // checked as well.
    const bool selected = row >= 0 && mcImageListBox1->item(row)->isSelected();
    sbAddSample->setEnabled(selected);
    StatusBar1->setText(selected ? descriptions_.value(row) : QString());
}

void TfmLabelWizard::AddSampleClick()
{
    const int row = mcImageListBox1->currentRow();
    // A sample whose design file is missing does nothing.
    if (row < 0 || !mcImageListBox1->item(row)->isSelected() || !QFileInfo(files_.value(row)).isFile())
        return;
    if (!MayDiscard(QStringLiteral("수정된 디자인을 무시하고 해당샘플을 적용하시겠습니까?")))
        return;
    // OK is re-checked only when the design actually loaded.
    if (Designer.LoadDesignFile(files_.value(row)))
        UpdateOK();
}

void TfmLabelWizard::RemoveObjectClick()
{
    // While text is being edited in place, nothing is deleted.
    if (!Designer.TextEditing)
        Designer.DeleteSelection();
    UpdateOK();
}

void TfmLabelWizard::UpdateOK()
{
    btOK->setEnabled(Designer.GetObjectCount() > 0);
}

bool TfmLabelWizard::MayDiscard(const QString& then)
{
    // An unmodified design is discarded without asking.
    return !Designer.Modified() || AskYesNo(this, kChanged + then);
}

void TfmLabelWizard::OKClick()
{
    MainDocument& document = mainWindow_.Document();
    if (main_.Modified()) {
        const int answer =
            AskYesNoCancel(this, QStringLiteral("작업중이던 디자인파일이 변경되었습니다.  저장하시겠습니까?"));
        // A cancelled or failed save counts as Cancel: the main design is
        // never cleared unsaved.
        if (answer == 3 || (answer == 1 && !document.FileSave()))
            return;
    }
    // The order matters: the main document is cleared, then it takes the wizard's sheet, then
    // printing starts from the first row and column, then it takes the objects, and only then is
    // it told that the design was replaced.
    document.ClearForReplacement();
    CopySheet(Designer, main_);
    main_.Design().StartRow = 0;
    main_.Design().StartCol = 0;
    // The objects travel on their own stream: what the user copied stays
    // on the shared clipboard.
    CopyAllObjects(Designer, main_);
    document.AfterDesignReplaced(TDesignReplacer::Wizard);
    accept();
}

void TfmLabelWizard::BackClick()
{
    if (!MayDiscard(QStringLiteral("수정된 디자인을 무시하고 마법사 화면으로 이동 하시겠습니까?")))
        return;
    // back_ is set before closing, so Back reports it. QDialog::reject is called directly so the
    // user is not asked a second time by this class's reject.
    back_ = true;
    QDialog::reject();
}

// Cancel and the Escape key come here and ask before closing.
void TfmLabelWizard::reject()
{
    if (MayDiscard(QStringLiteral("수정된 디자인을 무시하고 화면을 닫으시겠습니까?")))
        QDialog::reject();
}

void TfmLabelWizard::ConnectCommands()
{
    // on connects a named command's triggered signal to the handler.
    const auto on = [this](const char* name, auto handler) {
        connect(Command(name), &QAction::triggered, this, handler);
    };
    // "자료항목" does nothing.
    for (QAction* tool : findChild<QActionGroup*>(QStringLiteral("DrawTools"))->actions()) {
        if (tool != Command("MCDataCmd"))
            connect(tool, &QAction::triggered, this, [this, tool] { DrawToolSelected(*tool); });
    }
    // The selection tool starts checked.
    Command("MCNoSelectCmd")->setChecked(true);
    // The canvas went back to editing after drawing an object.
    connect(&Designer, &TmcDesigner::AfterDrawObjectTypeChange, this, [this](TObjectType kind) {
        if (kind == otNone)
            Command("MCNoSelectCmd")->setChecked(true);
    });

    on("ZoomMinusCmd", [this] {
        // ZoomOut and ZoomIn take the current zoom with both directions open and return the new
        // zoom and which directions remain possible.
        const ZoomState state = ZoomOut({Designer.Zoom(), true, true});
        SetZoom(state.Zoom, state.OutEnabled, state.InEnabled);
    });
    on("ZoomPlusCmd", [this] {
        const ZoomState state = ZoomIn({Designer.Zoom(), true, true});
        SetZoom(state.Zoom, state.OutEnabled, state.InEnabled);
    });
    // Real size re-enables zooming both ways.
    on("ZoomRealCmd", [this] { SetZoom(100, true, true); });

    on("EditUndoCmd", [this] {
        if (!Designer.TextEditing)
            Designer.Undo();
    });
    ConnectCanvasEditCommands(*this, Designer);
    on("EditPropertyCmd", [this] { EditProperties(); });
    on("BringToFrontCmd", [this] { Designer.BringToFront(); });
    on("SendToBackCmd", [this] { Designer.SendToBack(); });
    on("BindGroupCmd", [this] { Designer.GroupSelection(); });
    on("ReleaseGroupCmd", [this] { Designer.UngroupSelection(); });
    // The lock command passes its new checked state on to the canvas.
    on("LockCmd", [this](bool locked) { Designer.LockSelection(locked); });
    on("EditClipToFile", [this] { SaveClipFile(); });
    on("EditFileToClip", [this] { LoadClipFile(); });
    on("ChangeSheetCmd", [this] { ChangeSheet(); });
    // The first item fits or centres itself; no undo step is kept.
    const auto placeFirst = [this](void (TMCGraphic::*place)()) {
        const auto& selection = Designer.Selection();
        // Only the first selected object is placed; an empty selection, or a first entry without
        // an object, does nothing.
        if (selection.empty() || selection.front().Object == nullptr)
            return;
        TMCGraphic& object = *selection.front().Object;
        (object.*place)();
        Designer.SetModified(true);
        Designer.Design().NotifyObjectsChanged({&object});
    };
    on("mnFitToLabel", [placeFirst] { placeFirst(&TMCGraphic::FitToSheet); });
    on("mnCenterOnLabel", [placeFirst] { placeFirst(&TMCGraphic::CenterOnSheet); });

    connect(&Designer, &TmcDesigner::AfterSelectedChange, this, &TfmLabelWizard::SelectionChanged);
    // Paste starts disabled below and is enabled once the canvas reports that the clipboard
    // changed.
    connect(&Designer, &TmcDesigner::ChangeClipboard, this, [this] { Command("EditPasteCmd")->setEnabled(true); });
    QAction* undo = Command("EditUndoCmd");
    connect(&Designer, &TmcDesigner::AfterUndoInfoChange, undo,
            [undo](const std::vector<TUndoList>&, int count) { undo->setEnabled(count > 0); });

    // Nothing to edit yet; the file, print and preview commands are not the
    // wizard's.
    for (const char* name : {"EditUndoCmd", "EditPasteCmd", "FileNewCmd", "FileOpenCmd", "FileSaveCmd",
                             "FileSaveAsCmd", "FilePrintRangeCmd", "FilePreviewCmd", "FilePrintCmd", "FileExitCmd"})
        Command(name)->setEnabled(false);
    // The canvas answers Ctrl+Z, X, C and V itself, in-place editors
    // included; the menus only name them. Ctrl+D is the window's.
    for (const char* name : {"EditUndoCmd", "EditCutCmd", "EditCopyCmd", "EditPasteCmd"})
        Command(name)->setShortcutContext(Qt::WidgetShortcut);
    // Once added to the dialog, the delete command's shortcut works anywhere in the window.
    addAction(Command("EditDeleteCmd"));
    // The sheet command stays connected but shows in no menu.
    Command("ChangeSheetCmd")->setVisible(false);
    // The commands start in the state an empty selection gives.
    SelectionChanged();
}

void TfmLabelWizard::CreatePopups()
{
    const auto popup = [this](const char* name, std::initializer_list<const char*> names) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QLatin1String(name));
        for (const char* item : names) {
            // An entry that starts with '-' stands for a separator.
            if (*item == '-')
                menu->addSeparator();
            else
                menu->addAction(Command(item));
        }
        // Drawing needs the label on the canvas.
        QMenu* draw = menu->addMenu(QStringLiteral("그리기"));
        draw->setObjectName(QLatin1String(name) + QStringLiteral("Draw"));
        // "자료항목" is a command of no menu.
        for (QAction* tool : findChild<QActionGroup*>(QStringLiteral("DrawTools"))->actions()) {
            if (tool != Command("MCDataCmd"))
                draw->addAction(tool);
        }
        // The drawing submenu is enabled anew each time the menu opens, because the sheet's
        // visibility can change between openings.
        connect(menu, &QMenu::aboutToShow, this,
                [this, draw] { draw->menuAction()->setEnabled(Designer.Sheet().Visible()); });
        return menu;
    };
    Designer.PopupObject =
        popup("PMObject", {"EditPropertyCmd", "-", "EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "-", "BringToFrontCmd",
                           "SendToBackCmd", "BindGroupCmd", "ReleaseGroupCmd", "LockCmd", "-", "mnFitToLabel",
                           "mnCenterOnLabel", "-"});
    Designer.PopupDesigner =
        popup("PMDesigner", {"EditUndoCmd", "EditPasteCmd", "EditSelectAllCmd", "-", "EditFileToClip", "EditClipToFile",
                             "ChangeSheetCmd", "-", "ZoomMinusCmd", "ZoomRealCmd", "ZoomPlusCmd", "-"});
}

void TfmLabelWizard::SelectionChanged()
{
    // The previous state is passed in along with the selection summary.
    commands_ = LabelWizardRule(SummarizeSelection(Designer.Selection()), commands_);
    for (const char* name :
         {"EditCutCmd", "EditCopyCmd", "EditDeleteCmd", "BringToFrontCmd", "SendToBackCmd", "EditClipToFile"})
        Command(name)->setEnabled(commands_.Edit);
    sbRemoveObject->setEnabled(commands_.Edit);
    Command("EditPropertyCmd")->setEnabled(commands_.Properties);
    Command("BindGroupCmd")->setEnabled(commands_.Group);
    Command("ReleaseGroupCmd")->setEnabled(commands_.Release);
    Command("LockCmd")->setEnabled(commands_.LockEnabled);
    Command("LockCmd")->setChecked(commands_.LockChecked);
}

void TfmLabelWizard::DrawToolSelected(QAction& tool)
{
    // Focus moves to the canvas so drawing starts there, unless text is being edited in place.
    if (!Designer.TextEditing)
        view_->setFocus();
    // The tool's data holds the number that KindOfTool maps to an object type.
    Designer.DrawObjectType = KindOfTool(tool.data().toInt());
}

void TfmLabelWizard::SetZoom(int zoom, bool outEnabled, bool inEnabled)
{
    Designer.SetZoom(zoom);
    Command("ZoomMinusCmd")->setEnabled(outEnabled);
    Command("ZoomPlusCmd")->setEnabled(inEnabled);
}

void TfmLabelWizard::EditProperties()
{
    const auto& selection = Designer.Selection();
    // Properties are edited only for a single selected object.
    if (selection.size() != 1 || selection.front().Object == nullptr)
        return;
    selection.front().Object->EditProperties(TEditMode::Edit);
    // Reporting a selection change refreshes the commands after the edit.
    Designer.DoSelectedChange();
}

void TfmLabelWizard::SaveClipFile()
{
    const QString fileName = FileDialogs().SaveFileName(this, kClipSave, mainWindow_.Document().DesignFolder);
    if (fileName.isEmpty())
        return;
    // A failed write is shown with the message of the DesignFileError.
    try {
        Designer.SaveClipFile(fileName);
    } catch (const DesignFileError& error) {
        ShowErrorBox(this, QString::fromStdString(error.what()));
    }
}

void TfmLabelWizard::LoadClipFile()
{
    const QString fileName = FileDialogs().OpenFileName(this, kClipOpen, mainWindow_.Document().DesignFolder);
    if (!fileName.isEmpty())
        Designer.LoadClipFile(fileName, true);
}

void TfmLabelWizard::ChangeSheet()
{
    // The sheet goes to the main canvas; this canvas shows it from there.
    if (sheets_.ShowForNewDesign())
        sheets_.ApplySheetToDesigner(main_);
    CopySheet(main_, Designer);
}

void ConnectLabelWizard(TfmSelectWork& entry, TfmMain& main, SheetSelection& sheets, const QString& connection)
{
    // The callback keeps main and sheets by reference and a copy of the connection name. Each run
    // builds a fresh wizard with the main window as parent, runs it modally and returns whether
    // Back ended it.
    entry.RunTemplateWindow = [&main, &sheets, connection] {
        TfmLabelWizard window(main, sheets, connection, &main);
        RunModal(window);
        return window.Back();
    };
}
