#include "label_sheet_upkeep.h"

#include "preview_label_window.h"
#include "pv_label.h"

#include "app/font_toolbar.h"
#include "app/main_window.h"
#include "app/position_palette.h"
#include "platform/message_helpers.h"
#include "platform/settings_key.h"

#include <QAction>

namespace {

const QString kShown = QStringLiteral("ShowPvLabelWindow");
const QString kLeft = QStringLiteral("PvLabelWindowLeft");
const QString kTop = QStringLiteral("PvLabelWindowTop");

QVariant StoredOr(const platform::SettingsKey& key, const QString& name, const QVariant& fallback)
{
    return key.Contains(name) ? key.Value(name) : fallback;
}

}  // namespace

LabelSheetUpkeep::LabelSheetUpkeep(TfmMain& main, TfmPreviewLabel& window)
    : QObject(&window), main_(main), window_(window)
{
    const platform::SettingsKey key(main.Environment().SettingsPath);
    ViewChecked = StoredOr(key, kShown, true).toBool();
    // Never placed (-999), it lies off the screen and so finds the canvas's
    // top-right corner when it shows, beside the position palette.
    window.move(StoredOr(key, kLeft, -999).toInt(), StoredOr(key, kTop, -999).toInt());
    window.CanvasRect = main.Position().CanvasRect;
    window.CornerPalette = &main.Position();

    QAction* command = main.Command("ShowPvLabelWindowCmd");
    // Enabled at the first showing; until then the window cannot be closed.
    command->setEnabled(false);
    window.ViewCommandEnabled = [command] { return command->isEnabled(); };
    connect(command, &QAction::triggered, this, &LabelSheetUpkeep::toggle);
    window.Closed = [this, command] {
        ViewChecked = false;
        command->setChecked(false);
    };

    connect(&main, &TfmMain::DesignChanged, this, &LabelSheetUpkeep::designChanged);
    connect(&main, &TfmMain::Shown, this, &LabelSheetUpkeep::firstShowing);
    connect(&main, &TfmMain::Closing, this, &LabelSheetUpkeep::store);
    TmcDesign& design = main.Designer.Design();
    connect(&design, &TmcDesign::SheetChanged, this, &LabelSheetUpkeep::followSheet);
    connect(&design, &TmcDesign::ModifiedChanged, window.PreviewLabel(), qOverload<>(&QWidget::update));

    // The format commands change the look of the shown label's objects.
    for (const CommandName name :
         CommandList{"FontCmd", "btFontBold", "btFontItalic", "btFontUnderLine", "AlignmentLeftCmd",
                     "AlignmentCenterCmd", "AlignmentRightCmd", "AlignTopCmd", "AlignCenterCmd", "AlignBottomCmd",
                     "RowDistUpCmd", "RowDistDownCmd", "AutoSizeCmd", "FontColorCmd", "BrushColorCmd", "PenColorCmd"})
        connect(main.Command(name), &QAction::triggered, this, &LabelSheetUpkeep::renderCurrent);
    connect(&main.FontBar(), &FontToolbar::FontNameChosen, this, &LabelSheetUpkeep::renderCurrent);
    connect(&main.FontBar(), &FontToolbar::FontSizeChosen, this, &LabelSheetUpkeep::renderCurrent);
}

void LabelSheetUpkeep::designChanged(TDesignEvent event)
{
    TmcPvLabel& view = *window_.PreviewLabel();
    // The picture's label change brings the window's caption along.
    switch (event) {
    case TDesignEvent::Created:
    case TDesignEvent::Replaced:
        followSheet();
        break;
    case TDesignEvent::Opened:
        // Loading drew every label's thumbnail at the scale its sheet set.
    case TDesignEvent::Saved:
        view.SyncLabelSheet();
        break;
    case TDesignEvent::Closed:
        view.Clear();
        break;
    }
}

void LabelSheetUpkeep::followSheet()
{
    window_.PreviewLabel()->SyncLabelSheet();
    // The thumbnails' scale fits the sheet into the view; another sheet or
    // orientation, or content another window put on the canvas, needs
    // every thumbnail drawn again.
    try {
        main_.Designer.ComputeThumbnailScale();
        main_.Designer.RenderAllThumbnails();
    } catch (const DesignFileError& error) {
        ShowErrorBox(&main_, QString::fromStdString(error.what()));
    }
}

void LabelSheetUpkeep::renderCurrent()
{
    try {
        main_.Designer.RenderCurrentThumbnail();
    } catch (const DesignFileError& error) {
        ShowErrorBox(&main_, QString::fromStdString(error.what()));
    }
}

void LabelSheetUpkeep::firstShowing()
{
    QAction* command = main_.Command("ShowPvLabelWindowCmd");
    command->setEnabled(true);
    command->setChecked(true);
    window_.show();
    window_.PreviewLabel()->SyncLabelSheet();
}

void LabelSheetUpkeep::toggle()
{
    ViewChecked = !ViewChecked;
    main_.Command("ShowPvLabelWindowCmd")->setChecked(ViewChecked);
    if (ViewChecked)
        window_.show();
    else
        window_.close();
}

void LabelSheetUpkeep::store()
{
    if (!main_.Command("ShowPvLabelWindowCmd")->isVisible())
        return;
    platform::SettingsKey key(main_.Environment().SettingsPath);
    key.SetValue(kShown, ViewChecked ? 1 : 0);
    key.SetValue(kLeft, window_.x());
    key.SetValue(kTop, window_.y());
    key.Flush();
}

TfmPreviewLabel& AddLabelSheetWindow(TfmMain& main)
{
    auto* window = new TfmPreviewLabel(&main, main.Designer);
    new LabelSheetUpkeep(main, *window);
    return *window;
}
