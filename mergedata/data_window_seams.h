#pragma once

#include <QString>

#include <functional>
#include <optional>

class DataManagerWindow;
class QWidget;
class TfmInputData;

// What the postal-code search hands back: the code and address of the row
// chosen, and the search mode it ended in (0 postal code, 1 dong).
struct ZipSearchResult {
    QString ZipCode;
    QString Address;
    int Mode = 1;
};

// Runs the postal-code search in a mode (0 postal code, 1 dong) with an
// empty keyword; nothing when cancelled.
using ZipCodeSearch = std::function<std::optional<ZipSearchResult>(QWidget* owner, int mode)>;

// What the data windows reach outside the data side: the main window's
// canvas and sheet selection, the windows of later data work, and the
// user's folder. A window that is not connected is skipped where it would
// have opened.
struct DataWindowSeams {
    ZipCodeSearch SearchZipCode;
    // Whether the main window's canvas shows a label sheet.
    std::function<bool()> CanvasHasSheet;
    // The sheet selection; true when a sheet was chosen and put on the canvas.
    std::function<bool()> ChooseSheet;
    // The field placement over the window's members; `sheetChosenNow`: the
    // sheet was chosen on the way, so the fields go onto the design being
    // edited without asking.
    std::function<void(TfmInputData&, bool sheetChosenNow)> RunFieldPlacement;
    // The data list report of the window's members.
    std::function<void(DataManagerWindow&)> RunDataListReport;
    // Where the CSV export starts.
    QString PersonalFolder;
};
