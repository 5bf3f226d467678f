#pragma once

#include "zip_search.h"

#include <QString>
#include <QStringList>

#include <optional>

class DataManagerWindow;
class QWidget;
class TfmInputData;

// What the data windows reach outside the data side: the main window's
// canvas, design commands and sheet selection, the postal-code search, the
// windows of later data work and the user's folder. Every member is the
// host's to answer, so a host that leaves one out does not build.
class DataWindowHost {
public:
    virtual ~DataWindowHost() = default;

    // The postal-code search in a mode (0 postal code, 1 dong) with an
    // empty keyword; nothing when cancelled or when there is no search.
    virtual std::optional<ZipSearchResult> SearchZipCode(QWidget* owner, int mode) = 0;
    // Whether the main window's canvas shows a label sheet.
    virtual bool CanvasHasSheet() = 0;
    // The sheet selection; true when a sheet was chosen and put on the canvas.
    virtual bool ChooseSheet() = 0;
    // The field placement over the window's members; `sheetChosenNow`: the
    // sheet was chosen on the way, so the fields go onto the design being
    // edited without asking.
    virtual void RunFieldPlacement(TfmInputData& window, bool sheetChosenNow) = 0;
    // The data list report of the window's members.
    virtual void RunDataListReport(DataManagerWindow& window) = 0;

    // The easy data window's road to label work on the main window's
    // canvas: whether the design has changes not saved.
    virtual bool DesignModified() = 0;
    // The main window's save command; true only when the design was saved.
    virtual bool SaveDesign() = 0;
    // The design cleared and left without a file name.
    virtual void ClearDesign() = 0;
    // The easy address fields laid out on the label over the main window's
    // members, which finishes the design change.
    virtual void PlaceEasyDataFields(const QStringList& fields) = 0;

    // Where the CSV export starts.
    virtual QString PersonalFolder() const = 0;
};
