#pragma once

#include <QObject>

class TfmMain;
class TfmPreviewLabel;
enum class TDesignEvent : int;

// Keeps the label-sheet window beside the main window's canvas in step with
// the design: its sheet and caption after every change of the design as a
// whole, its thumbnails after the format commands, its view command, its
// first showing and what closing stores.
class LabelSheetUpkeep : public QObject {
    Q_OBJECT
public:
    LabelSheetUpkeep(TfmMain& main, TfmPreviewLabel& window);

    // The view command's own check mark, as stored. The window shows after
    // every start with its menu item ticked, whatever this says, so closing
    // stores the same value again until the user toggles the command.
    bool ViewChecked = true;

private:
    void designChanged(TDesignEvent event);
    // The sheet, its orientation or the whole design changed: the picture
    // takes the sheet, and the thumbnails are drawn again at its scale.
    void followSheet();
    void renderCurrent();
    void firstShowing();
    void toggle();
    void store();

    TfmMain& main_;
    TfmPreviewLabel& window_;
};

// Makes the label-sheet window "라벨용지" over `main` (gone with it) with its
// upkeep; placed where it was left, hidden until the main window's first
// showing.
TfmPreviewLabel& AddLabelSheetWindow(TfmMain& main);
