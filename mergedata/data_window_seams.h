#pragma once

#include <QString>
#include <QStringList>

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
    // The easy data window's road to label work on the main window's
    // canvas: whether the design has changes not saved; the main window's
    // save command (true only when the design was saved); the design
    // cleared and left without a file name; and the easy address fields laid
    // out on the label over the main window's members, which finishes the
    // design change.
    std::function<bool()> DesignModified;
    std::function<bool()> SaveDesign;
    std::function<void()> ClearDesign;
    std::function<void(const QStringList& fields)> PlaceEasyDataFields;
    // Where the CSV export starts.
    QString PersonalFolder;
};
