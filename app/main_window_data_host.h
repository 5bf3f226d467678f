#pragma once

#include "mergedata/data_window_host.h"

class SheetSelection;
class TfmMain;
class TfmZipCode;

// The main window as the data windows reach it: its canvas, its design
// commands, the sheet selection, the field placement and the postal-code
// search of the run.
class MainWindowDataHost final : public DataWindowHost {
public:
    MainWindowDataHost(TfmMain& main, SheetSelection& sheets);

    // The postal-code search, made after the main window at start-up; until
    // it is given, and in an edition without a data side, a search finds
    // nothing.
    void SetZipCodeWindow(TfmZipCode* window) { zipCode_ = window; }

    std::optional<ZipSearchResult> SearchZipCode(QWidget* owner, int mode) override;
    bool CanvasHasSheet() override;
    bool ChooseSheet() override;
    void RunFieldPlacement(TfmInputData& window, bool sheetChosenNow) override;
    void RunDataListReport(DataManagerWindow& window) override;
    bool DesignModified() override;
    bool SaveDesign() override;
    void ClearDesign() override;
    void PlaceEasyDataFields(const QStringList& fields) override;
    QString PersonalFolder() const override;

private:
    TfmMain& main_;
    SheetSelection& sheets_;
    TfmZipCode* zipCode_ = nullptr;
};
