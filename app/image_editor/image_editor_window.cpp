/*
 * Implements the image editor dialog. Each entry of ImageCommands becomes an action kept in
 * commands_ under its code, and the menus and tool bar are assembled from those actions. Running a
 * command pushes an undo step, cuts out the marked region if there is one, asks for parameters,
 * applies the command to the piece or the whole picture and refreshes view, zoom and status
 * through PictureReplaced. Editing holds the picture, the region and any floating piece, driven by
 * the view's mouse callbacks. The first show runs StartCommand; closing goes through CloseQuery,
 * which may write the result into the temporary folder.
 */
#include "image_editor_window.h"

#include "image_commands.h"
#include "image_halftone.h"
#include "value_dialog.h"

#include "platform/choice_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace {

// Asked by CloseQuery whenever the picture has changed; the answer decides whether the result is
// written, dropped, or the editor stays open.
const QString kApplyQuestion = QStringLiteral("수정된 이미지를 적용하시겠습니까?");
// Asked only when PictureKind is WMF, before the kind is switched to JPG for the result file.
const QString kMetafileQuestion = QStringLiteral(
    "현재 수정중인 이미지는 윈도우즈 메타파일(*.WMF)입니다.\r\n"
    "수정된 이미지를 적용하게 되면 이미지 형식이 JPG 형식으로 변경됩니다.\r\n"
    "JPG 이미지 형식으로 변경하여 적용하시겠습니까?");

// Zoom bounds and step in percent; from 100 the plus steps give 130, 160 and so on, the step from
// 790 stopping at 800.
constexpr int kZoomMinimum = 10;
constexpr int kZoomMaximum = 800;
constexpr int kZoomStep = 30;

// Commands that change the whole picture even when a region is marked.
bool WholePictureToo(int code)
{
    // For these four codes Run applies the command to the whole picture as well as the cut-out
    // piece, before pasting the piece back.
    return code == 2011 || code == 2012 || code == 2020 || code == 2030;
}

// The work region after a command turned, mirrored or scaled the work
// image: the same turn applied to it, or the whole new image when the
// command changed the image in a way an outline cannot follow.
QPainterPath FollowedRegion(int code, const QPainterPath& region, QSize before, QSize after)
{
    const qreal w = before.width(), h = before.height();
    switch (code) {
    // Mirrors x about the old width: a point at x maps to w - x.
    case 1010: return QTransform(-1, 0, 0, 1, w, 0).map(region);
    case 1020: return QTransform(1, 0, 0, -1, 0, h).map(region);
    // Clockwise quarter turn: (x, y) becomes (h - y, x), so on a 200 x 100 piece the top-right
    // corner (200, 0) lands at (100, 200), the bottom-right of the new 100 x 200 image.
    case 1031: return QTransform(0, 1, -1, 0, h, 0).map(region);
    // Counter-clockwise quarter turn: (x, y) becomes (y, w - x).
    case 1032: return QTransform(0, -1, 1, 0, 0, w).map(region);
    case 1033: return QTransform(-1, 0, 0, -1, w, h).map(region);
    // A resize from 200 x 100 to 400 x 50 scales the outline by 2 across and 0.5 down.
    case 1050: return QTransform::fromScale(after.width() / w, after.height() / h).map(region);
    default: break;
    }
    // Commands that keep the size keep the outline; any other size change marks the whole new
    // image.
    if (before == after)
        return region;
    QPainterPath whole;
    whole.addRect(QRectF(QPointF(0, 0), QSizeF(after)));
    return whole;
}

// Any kind other than GIF, JPG or WMF, the empty one included, is written as a bitmap; a WMF
// picture is written as JPEG.
PictureFormat FormatOfKind(const QString& kind)
{
    if (kind == QLatin1String("GIF"))
        return PictureFormat::Gif;
    if (kind == QLatin1String("JPG") || kind == QLatin1String("WMF"))
        return PictureFormat::Jpeg;
    return PictureFormat::Bmp;
}

}  // namespace

TfmImage::TfmImage(QString tempFolder, QString personalFolder, QWidget* parent)
    : QDialog(parent), tempFolder_(std::move(tempFolder)), personalFolder_(std::move(personalFolder)),
      undo_(std::make_unique<ImageUndoList>(tempFolder_, UndoDepth))
{
    setObjectName(QStringLiteral("fmImage"));
    setWindowTitle(QStringLiteral("이미지편집"));
    setSizeGripEnabled(true);
    Dialogs = DefaultImageParameterDialogs(this);

    view_ = new ImageView(Editing);
    // The returned flag tells the view whether the press started dragging the piece.
    view_->Pressed = [this](QPoint point) {
        MousePress(point);
        return Editing.Dragging();
    };
    view_->Dragged = [this](QPoint point) { MouseDrag(point); };
    view_->Released = [this](QPoint point) { MouseRelease(point); };
    view_->RegionMarked = [this](const QPainterPath& region) { MarkRegion(region); };
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("ScrollBox"));
    scroll_->setWidget(view_);
    scroll_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setBackgroundRole(QPalette::Dark);

    CreateActions();
    menuBar_ = new QMenuBar;
    toolBar_ = new QToolBar;
    toolBar_->setObjectName(QStringLiteral("ToolBar"));
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    status_ = new QStatusBar;
    status_->setObjectName(QStringLiteral("StatusBar"));
    status_->setSizeGripEnabled(false);
    // Four panels filled by StatusText's cases 0 to 3; panel 3 takes the spare width.
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel;
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setMinimumWidth(i == 2 ? 200 : 120);
        status_->addWidget(panels_[i], i == 3 ? 1 : 0);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(toolBar_);
    layout->addWidget(scroll_, 1);
    layout->addWidget(status_);
    CreateMenus();
    CreateToolBar();

    // Three quarters of the screen each way.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = screen->availableGeometry().size() * 3 / 4;
        resize(size);
    }
    // The undo control starts disabled, the list being empty.
    UpdateUndoControls();
    UpdateStatus();
}

TfmImage::~TfmImage() = default;

QAction* TfmImage::NewAction(const QString& name, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    return action;
}

void TfmImage::CreateActions()
{
    for (const ImageCommand& command : ImageCommands()) {
        QAction* action = NewAction(QStringLiteral("mnImage%1").arg(command.Code), command.Caption);
        action->setData(command.Code);
        // The code is captured by value, so each action runs its own command.
        connect(action, &QAction::triggered, this, [this, code = command.Code] { RunCommand(code); });
        commands_.insert(command.Code, action);
    }

    undoAction_ = NewAction(QStringLiteral("mnUndo"), QStringLiteral("취소"));
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    connect(undoAction_, &QAction::triggered, this, [this] { PopUndo(true); });
    zoomPlus_ = NewAction(QStringLiteral("acZoomPlus"), QStringLiteral("확대(+30%)"));
    connect(zoomPlus_, &QAction::triggered, this, &TfmImage::ZoomPlus);
    zoomMinus_ = NewAction(QStringLiteral("acZoomMinus"), QStringLiteral("축소(-30%)"));
    connect(zoomMinus_, &QAction::triggered, this, &TfmImage::ZoomMinus);
    // The crop action is the table's own 1060 action, so the menu entry and the tool bar button
    // share one enabled state.
    cropAction_ = commands_[1060];
    clearRegion_ = NewAction(QStringLiteral("mnClearRegion"), QStringLiteral("선택영역 해제"));
    clearRegion_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    connect(clearRegion_, &QAction::triggered, this, &TfmImage::ClearRegion);

    auto* tools = new QActionGroup(this);
    const std::pair<RegionTool, const char*> toolNames[] = {{RegionTool::None, "없슴"},
                                                            {RegionTool::Rectangle, "사각형"},
                                                            {RegionTool::Ellipse, "타원"},
                                                            {RegionTool::RoundRect, "둥근 사각형"},
                                                            {RegionTool::FreeHand, "자유곡선"}};
    for (const auto& [tool, caption] : toolNames) {
        QAction* action = NewAction(QStringLiteral("mnRegionTool%1").arg(int(tool)), QString::fromUtf8(caption));
        action->setCheckable(true);
        tools->addAction(action);
        // Each tool action is keyed by the enum's int value, which CreateMenus and the region
        // menu's refresh use to find it.
        connect(action, &QAction::triggered, this, [this, tool = tool] { SetRegionTool(tool); });
        toolActions_.insert(int(tool), action);
    }
    auto* frames = new QActionGroup(this);
    const std::pair<FrameStyle, const char*> frameNames[] = {{FrameStyle::Animated, "움직이는 프레임"},
                                                             {FrameStyle::Static, "정적인 프레임"},
                                                             {FrameStyle::None, "프레임 없슴"}};
    for (const auto& [frame, caption] : frameNames) {
        QAction* action = NewAction(QStringLiteral("mnFrame%1").arg(int(frame)), QString::fromUtf8(caption));
        action->setCheckable(true);
        frames->addAction(action);
        connect(action, &QAction::triggered, this, [this, frame = frame] { SetFrameStyle(frame); });
        frameActions_.insert(int(frame), action);
    }
}

void TfmImage::CreateMenus()
{
    QMenuBar* menus = menuBar_;
    // Every code passed to add below appears in ImageCommands, so each lookup finds an action.
    const auto add = [this](QMenu& menu, std::initializer_list<int> codes) {
        for (const int code : codes)
            menu.addAction(commands_[code]);
    };

    QMenu* file = menus->addMenu(QStringLiteral("파일"));
    QAction* save = file->addAction(QStringLiteral("파일로 저장..."), this, &TfmImage::SaveToFile);
    save->setObjectName(QStringLiteral("mnSaveToFile"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    file->addSeparator();
    QAction* end = file->addAction(QStringLiteral("편집종료"), this, &QWidget::close);
    end->setObjectName(QStringLiteral("mnClose"));

    QMenu* edit = menus->addMenu(QStringLiteral("편집"));
    edit->addAction(undoAction_);

    QMenu* view = menus->addMenu(QStringLiteral("보기"));
    view->setObjectName(QStringLiteral("mnView"));
    QAction* real = view->addAction(QStringLiteral("실제크기"), this, [this] { ZoomTo(100); });
    real->setObjectName(QStringLiteral("mnZoomReal"));
    real->setCheckable(true);
    view->addAction(QStringLiteral("확대/축소..."), this, &TfmImage::ZoomDialog)
        ->setObjectName(QStringLiteral("mnZoomValue"));
    QAction* fit = view->addAction(QStringLiteral("창 크기에 맞춤"), this, &TfmImage::FitToWindow);
    fit->setObjectName(QStringLiteral("mnZoomFit"));
    fit->setCheckable(true);
    view->addSeparator();
    QMenu* regions = view->addMenu(QStringLiteral("영역 선택"));
    regions->setObjectName(QStringLiteral("mnRegion"));
    // Tools are listed by int value in this order, not in the order CreateActions made them.
    for (const int tool : {0, 1, 3, 2, 4})
        regions->addAction(toolActions_[tool]);
    regions->addSeparator();
    regions->addAction(clearRegion_);
    QMenu* frame = view->addMenu(QStringLiteral("프레임"));
    frame->setObjectName(QStringLiteral("mnFrame"));
    for (const int style : {2, 1, 0})
        frame->addAction(frameActions_[style]);
    // The menus mark the current choice as they open.
    connect(view, &QMenu::aboutToShow, this, [this, real, fit] {
        // ZoomPercent 0 is fit-to-window mode, so the two entries are never both checked.
        real->setChecked(ZoomPercent == 100);
        fit->setChecked(ZoomPercent == 0);
    });
    connect(regions, &QMenu::aboutToShow, this, [this] {
        // savedTool_ and savedFrame_ hold the user's choices; the view's own are switched off
        // while a piece is dragged.
        toolActions_[int(savedTool_)]->setChecked(true);
        clearRegion_->setEnabled(Editing.HasRegion());
    });
    connect(frame, &QMenu::aboutToShow, this, [this] { frameActions_[int(savedFrame_)]->setChecked(true); });

    QMenu* image = menus->addMenu(QStringLiteral("이미지"));
    add(*image, {1010, 1020});
    add(*image->addMenu(QStringLiteral("회전(&Rotate)")), {1031, 1032, 1033, 1034});
    add(*image, {1040, 1050, 1060});
    image->addSeparator();
    add(*image->addMenu(QStringLiteral("필터 &1(Image Processing)")), {1071, 1072, 1073, 1074, 1075, 1076, 1077, 1078});
    add(*image->addMenu(QStringLiteral("필터 &2(Spatial Filter)")), {1081, 1082, 1083, 1084, 1085, 1086, 1087});

    QMenu* colour = menus->addMenu(QStringLiteral("색상"));
    add(*colour, {2020, 2030});
    // The halftone pair is hidden; its codes still run.
    QMenu* halftone = colour->addMenu(QStringLiteral("&Halftone"));
    halftone->setObjectName(QStringLiteral("mnHalftone"));
    add(*halftone, {2011, 2012});
    halftone->menuAction()->setVisible(false);
    colour->addSeparator();
    add(*colour, {2040, 2050, 2060, 2070, 2080});
    add(*colour->addMenu(QStringLiteral("&Histogram")), {2091, 2092});
    add(*colour->addMenu(QStringLiteral("&Intensity")), {2101, 2102});
    colour->addSeparator();
    add(*colour, {2110, 2120, 2130});
}

void TfmImage::CreateToolBar()
{
    // The text is set after the action is attached, so the button shows this caption while sharing
    // the action's enabled state and trigger.
    const auto button = [this](const char* name, QAction* action, const QString& text) {
        auto* tool = new QToolButton;
        tool->setObjectName(QString::fromLatin1(name));
        tool->setDefaultAction(action);
        tool->setText(text);
        tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
        toolBar_->addWidget(tool);
        return tool;
    };
    button("btUndo", undoAction_, QStringLiteral("취소"));
    toolBar_->addSeparator();
    button("btZoomMinus", zoomMinus_, QStringLiteral("축소(-30%)"));
    button("btZoomPlus", zoomPlus_, QStringLiteral("확대(+30%)"));
    QAction* real = NewAction(QStringLiteral("acZoomReal"), QStringLiteral("실제크기(100%)"));
    connect(real, &QAction::triggered, this, [this] { ZoomTo(100); });
    button("btZoomReal", real, real->text());
    toolBar_->addSeparator();
    button("btnCut", cropAction_, QStringLiteral("잘라내기"));
    // The rotate buttons reuse the menu's 1032 and 1031 actions.
    QToolButton* left = button("btn270Clockwise", commands_[1032], QStringLiteral("왼쪽 90도"));
    left->setProperty("Tag", 270);
    QToolButton* right = button("btn90Clockwise", commands_[1031], QStringLiteral("오른쪽 90도"));
    right->setProperty("Tag", 90);
    toolBar_->addSeparator();
    QAction* end = NewAction(QStringLiteral("acClose"), QStringLiteral("편집종료"));
    connect(end, &QAction::triggered, this, &QWidget::close);
    button("btClose", end, end->text());
}

bool TfmImage::LoadFile(const QString& path)
{
    // A file that cannot be read leaves the editor as it was and answers false.
    const std::optional<EditorPicture> picture = ReadPictureFile(path);
    if (!picture)
        return false;
    format_ = picture->Format;
    ShowPicture(*picture);
    return true;
}

EditorPicture TfmImage::CurrentPicture() const
{
    // The picture goes out with the depth shown in the status bar and the format it was read in.
    return {Editing.Picture, Depth, format_};
}

bool TfmImage::PushUndo()
{
    // The opener sets the depth after creating the editor.
    if (undo_->IsEmpty() && undo_->Depth() != std::max(UndoDepth, 1))
        undo_ = std::make_unique<ImageUndoList>(tempFolder_, UndoDepth);
    // An error text from the list stops the command before anything changes; on success
    // ImageChanged is set at once, before the command runs.
    const QString failure = undo_->PushUndo(CurrentPicture());
    if (!failure.isEmpty()) {
        ShowErrorBox(this, failure + QStringLiteral("\n명령을 취소할 수 없게 되므로 실행하지 않았습니다."));
        return false;
    }
    UpdateUndoControls();
    ImageChanged = true;
    return true;
}

void TfmImage::PopUndo(bool restore)
{
    if (undo_->IsEmpty())
        return;
    // Only a picture the list hands back is shown; the undo control is refreshed either way.
    if (const std::optional<EditorPicture> picture = undo_->PopUndo(restore))
        ShowPicture(*picture);
    UpdateUndoControls();
}

void TfmImage::ShowPicture(const EditorPicture& picture)
{
    // Resetting Editing drops any region and floating piece left from the previous picture.
    Editing = RegionEditing();
    Editing.Picture = picture.Image;
    Depth = picture.Depth;
    // Recording the format lets UpdateStatus keep this depth until a later change alters the
    // format.
    depthFormat_ = picture.Image.format();
    PictureReplaced();
}

void TfmImage::UpdateUndoControls()
{
    undoAction_->setEnabled(!undo_->IsEmpty());
}

void TfmImage::RunCommand(int code)
{
    Run(code, true);
}

void TfmImage::Run(int code, bool undoable)
{
    const ImageCommand* command = FindImageCommand(code);
    if (!command || !HasPicture())
        return;
    // Crop takes its own path: it needs the marked region and pushes its own undo step.
    if (code == 1060) {
        Crop();
        return;
    }
    // The step is pushed before the region is cut out or a dialog shown, so a cancel can pop it.
    if (undoable && !PushUndo())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on every way out, a thrown error included.
    const auto normalCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    const bool region = Editing.HasRegion();
    if (region)
        Editing.CutOutRegion();
    // With a region the command works on the cut-out piece, and its default parameters, such as
    // the starting size, come from the piece.
    const QImage& target = region ? Editing.LeadImage2 : Editing.Picture;

    std::optional<ImageParameters> parameters;
    ImageParameters preset = DefaultParameters(*command, target);
    if (command->Dialog == ImageDialog::Color) {
        // The fill dialog starts on white; closing it without a colour counts as a cancel.
        if (const std::optional<TColor> colour = ChoiceDialogs().ChooseColor(this, clWhite)) {
            preset.Fill = platform::toQColor(*colour);
            parameters = preset;
        }
    } else {
        parameters = AskImageParameters(Dialogs, *command, preset);
        if (!region && command->Dialog != ImageDialog::None)
            CloseAtStart = !parameters;
    }
    if (!parameters) {
        // Cancelled: the step is taken back (never an older one) and the
        // piece floats as before.
        if (undoable)
            PopUndo(false);
        if (region)
            Editing.PasteBackRegion();
        view_->update();
        return;
    }
    try {
        const QImage result = ApplyImageCommand(code, target, *parameters);
        if (region) {
            // The outline follows the piece's sizes before the piece is replaced, so a quarter
            // turn of a 200 x 100 piece maps the region into the 100 x 200 result.
            Editing.WorkRegion = FollowedRegion(code, Editing.WorkRegion, Editing.LeadImage2.size(), result.size());
            Editing.LeadImage2 = result;
            if (WholePictureToo(code))
                Editing.Picture = ApplyImageCommand(code, Editing.Picture, *parameters);
            Editing.PasteBackRegion();
        } else {
            Editing.Picture = result;
        }
    } catch (const std::exception& error) {
        // The error is shown and the refresh below still runs.
        ShowErrorBox(this, QStringLiteral("Error: ") + QString::fromLocal8Bit(error.what()));
    }
    PictureReplaced();
}

void TfmImage::Crop()
{
    if (!Editing.HasRegion()) {
        // The whole picture goes to the clipboard; nothing changes.
        QGuiApplication::clipboard()->setImage(Editing.Picture);
        return;
    }
    if (!PushUndo())
        return;
    // The undo step pushed above holds the uncropped picture.
    Editing.CropToRegion();
    PictureReplaced();
}

void TfmImage::RunQuickCommand()
{
    // An editor never shown has no 취소: its command needs no undo step,
    // which would only take room in the temporary folder.
    Run(StartCommand, false);
    if (!HasPicture())
        return;
    // A WMF picture is written as JPG, the same form FormatOfKind gives it.
    if (PictureKind == QLatin1String("WMF"))
        PictureKind = QStringLiteral("JPG");
    SaveResult();
}

bool TfmImage::SaveResult()
{
    // A result file is named only once it holds this picture: a failed save
    // never hands back an earlier edit.
    ResultFile.clear();
    // Every result of one kind goes to the same path, "$." plus the kind, in the temporary folder.
    const QString path = tempFolder_ + QStringLiteral("$.") + PictureKind;
    const QString failure = ResultWriter(path, CurrentPicture(), FormatOfKind(PictureKind));
    if (!failure.isEmpty()) {
        ShowErrorBox(this, failure + QStringLiteral("\n편집한 그림을 적용하지 못했습니다."));
        return false;
    }
    ResultFile = path;
    return true;
}

void TfmImage::PictureReplaced()
{
    view_->PictureChanged();
    // In fit mode the scale is worked out again for the new size.
    if (ZoomPercent == 0)
        FitToWindow();
    const QSize size = Editing.Picture.size();
    // Scroll steps are a fifth of the picture plus one: a 1000-pixel width steps 201, and the one
    // keeps the step above zero for pictures under five pixels.
    scroll_->horizontalScrollBar()->setSingleStep(size.width() / 5 + 1);
    scroll_->verticalScrollBar()->setSingleStep(size.height() / 5 + 1);
    UpdateStatus();
}

// --- Zoom -------------------------------------------------------------

void TfmImage::ZoomTo(int percent)
{
    ZoomPercent = percent;
    // A fixed zoom stops the scroll area resizing the view, so the scaled view keeps its size and
    // scrolls.
    scroll_->setWidgetResizable(false);
    view_->SetScale(percent / 100.0);
    ShowZoom();
}

void TfmImage::ZoomPlus()
{
    // From fit mode the first step goes to 100 rather than from the fitted scale.
    ZoomTo(ZoomPercent == 0 ? 100 : std::min(ZoomPercent + kZoomStep, kZoomMaximum));
}

void TfmImage::ZoomMinus()
{
    ZoomTo(ZoomPercent == 0 ? 100 : std::max(ZoomPercent - kZoomStep, kZoomMinimum));
}

void TfmImage::ZoomDialog()
{
    TfmLeadGetValue dialog(this);
    // Fit mode starts the dialog at 100.
    dialog.Setup({QStringLiteral("확대/축소"), QStringLiteral("비율(%):"), kZoomMaximum, kZoomMinimum,
                  ZoomPercent == 0 ? 100 : ZoomPercent, 100, 10, false});
    RunModal(dialog);
    if (dialog.Accepted())
        ZoomTo(dialog.Value());
}

void TfmImage::FitToWindow()
{
    ZoomPercent = 0;
    const QSize room = scroll_->viewport()->size();
    const QSize size = Editing.Picture.size();
    // The smaller ratio fits both sides: an 800 x 600 viewport and a 1600 x 900 picture give
    // min(0.5, 0.667) = 0.5. An empty picture keeps the previous scale.
    if (!size.isEmpty())
        view_->SetScale(std::min(double(room.width()) / size.width(), double(room.height()) / size.height()));
    ShowZoom();
}

void TfmImage::ShowZoom()
{
    // In fit mode both steps are open, since the first goes to 100.
    zoomPlus_->setEnabled(ZoomPercent == 0 || ZoomPercent < kZoomMaximum);
    zoomMinus_->setEnabled(ZoomPercent == 0 || ZoomPercent > kZoomMinimum);
}

// --- Regions and the piece ---------------------------------------------

void TfmImage::SetRegionTool(RegionTool tool)
{
    // The choice is remembered so the view gets it back after a piece has been dragged.
    view_->Tool = savedTool_ = tool;
    view_->setCursor(Qt::CrossCursor);
    // Choosing no tool also drops the marked region.
    if (tool == RegionTool::None)
        ClearRegion();
}

void TfmImage::SetFrameStyle(FrameStyle frame)
{
    savedFrame_ = frame;
    view_->SetFrame(frame);
}

void TfmImage::ClearRegion()
{
    Editing.ClearRegion();
    view_->update();
    UpdateStatus();
}

void TfmImage::MarkRegion(const QPainterPath& region)
{
    Editing.SetRegion(region);
    view_->update();
    UpdateStatus();
}

void TfmImage::MousePress(QPoint point)
{
    if (!HasPicture())
        return;
    if (Editing.Press(point)) {
        // The piece moves without a frame or a marking tool.
        view_->Tool = RegionTool::None;
        view_->SetFrame(FrameStyle::None);
    } else {
        // Any other press restores the chosen tool and frame.
        view_->Tool = savedTool_;
        view_->SetFrame(savedFrame_);
    }
    view_->update();
    UpdateStatus();
}

void TfmImage::MouseDrag(QPoint point)
{
    Editing.Drag(point);
    view_->update();
}

void TfmImage::MouseRelease(QPoint point)
{
    // Whether a piece was being dragged is read before Release ends the drag.
    const bool dragging = Editing.Dragging();
    const QImage before = Editing.Picture;
    Editing.Release(point);
    // A piece set down elsewhere is an edit of its own: without this, closing
    // after a move alone would neither ask nor apply it.
    if (dragging && Editing.Picture != before)
        ImageChanged = true;
    view_->Tool = savedTool_;
    view_->SetFrame(savedFrame_);
    view_->update();
    UpdateStatus();
}

// --- Status, saving and closing -----------------------------------------

QString TfmImage::StatusText(int panel) const
{
    const QImage& picture = Editing.Picture;
    switch (panel) {
    case 0: return QStringLiteral("%1 X %2").arg(picture.width()).arg(picture.height());
    case 1: return QStringLiteral("%1 BPP").arg(Depth);
    case 2:
        return HasPicture() ? QStringLiteral("%1 bytes,MEMORY").arg(BitmapBytes(picture.size(), Depth))
                            : QStringLiteral("File Not Saved");
    case 3: {
        if (!Editing.HasRegion())
            return QStringLiteral("NO REGION");
        // Right and bottom are left + width and top + height: bounds at (10, 20) sized 30 x 40
        // show (10,20)-(40,60).
        const QRect bounds = Editing.RegionBounds();
        return QStringLiteral("(%1,%2)-(%3,%4)")
            .arg(bounds.left())
            .arg(bounds.top())
            .arg(bounds.left() + bounds.width())
            .arg(bounds.top() + bounds.height());
    }
    default: return {};
    }
}

void TfmImage::UpdateStatus()
{
    // A command, a paste or an undo that changed the picture's form changes
    // its depth; the same form keeps the depth it was read or made with.
    if (Editing.Picture.format() != depthFormat_) {
        Depth = LogicalDepth(Editing.Picture);
        depthFormat_ = Editing.Picture.format();
    }
    for (int i = 0; i < 4; ++i)
        panels_[i]->setText(StatusText(i));
    // Crop is enabled only while a region is marked, on the menu and the tool bar alike.
    cropAction_->setEnabled(Editing.HasRegion());
}

QString TfmImage::SaveFilter() const
{
    if (PictureKind == QLatin1String("GIF"))
        return QStringLiteral("CompuServe GIF Image (*.gif)|*.gif|");
    if (PictureKind == QLatin1String("JPG") || PictureKind == QLatin1String("WMF"))
        return QStringLiteral("JPEG Image File (*.jpg)|*.jpg|");
    return QStringLiteral("Bitmaps (*.bmp)|*.bmp|");
}

void TfmImage::SaveToFile()
{
    if (!HasPicture())
        return;
    // A WMF picture is proposed with the JPG extension, matching the JPEG it is written as.
    const QString extension = PictureKind == QLatin1String("WMF") ? QStringLiteral("JPG") : PictureKind;
    const QString path =
        FileDialogs().SaveFileName(this, {QStringLiteral("SaveDialog"), {}, SaveFilter(), extension, 1}, personalFolder_);
    if (path.isEmpty())
        return;
    // An existing file is replaced only after a yes.
    if (QFileInfo::exists(path) &&
        !AskYesNo(this, QStringLiteral("이미 '") + path + QStringLiteral("' 파일이 있습니다.  ") +
                            QStringLiteral("기존 파일을 이 파일로 바꾸시겠습니까?")))
        return;
    // A picture already there stays whole when the save fails.
    const QString failure = WritePictureFile(path, CurrentPicture(), FormatOfKind(PictureKind));
    if (!failure.isEmpty())
        ShowErrorBox(this, failure);
}

bool TfmImage::CloseQuery()
{
    // An untouched picture closes at once, without a question.
    if (!ImageChanged)
        return true;
    // A changed editor without a picture refuses to close.
    if (!HasPicture())
        return false;
    const int answer = AskYesNoCancel(this, kApplyQuestion);
    // An answer of 3 keeps the editor open, 1 applies the edit, and any other answer closes
    // without applying.
    if (answer == 3)
        return false;
    ApplyResult = answer == 1;
    if (!ApplyResult)
        return true;
    if (PictureKind == QLatin1String("WMF")) {
        if (!AskYesNo(this, kMetafileQuestion)) {
            // Declining the JPG conversion keeps the editor open rather than closing without
            // applying.
            ApplyResult = false;
            return false;
        }
        PictureKind = QStringLiteral("JPG");
    }
    // An edit that could not be saved for applying keeps the editor open,
    // so that it is not lost: the box has said why.
    if (!SaveResult()) {
        ApplyResult = false;
        return false;
    }
    return true;
}

void TfmImage::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Later shows, after a hide, run nothing again.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    UpdateStatus();
    // The start command runs with an undo step, since this editor is visible and its undo can be
    // used.
    RunCommand(StartCommand);
    if (CloseAtStart)
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
}

void TfmImage::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A fitted picture keeps fitting the window.
    if (ZoomPercent == 0)
        FitToWindow();
}

void TfmImage::reject()
{
    // Escape and the window's close button both arrive here, and the dialog closes only when
    // CloseQuery agrees.
    if (CloseQuery())
        QDialog::reject();
}
