#pragma once

class QWidget;
class SheetSelection;
class TfmMain;

namespace platform {
class DataSet;
}

// Runs the field placement over a data window's members (`owner`) onto the
// main window's design. `sheetChosenNow`: the sheet was chosen on the way
// for an empty design, so the fields go onto it without asking how.
void RunFieldPlacement(TfmMain& main, SheetSelection& sheets, platform::DataSet& members, bool sheetChosenNow,
                       QWidget* owner);
