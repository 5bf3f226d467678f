#pragma once

// Test-only: the main window as the data windows reach it, answering as the
// test sets it and logging what the windows had it do.

#include "mergedata/data_manager_window.h"
#include "mergedata/data_window_host.h"
#include "mergedata/input_data_window.h"

#include <QApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

class FakeDataWindowHost : public DataWindowHost {
public:
    // Whether the canvas shows a sheet.
    bool CanvasShowsSheet = true;
    // Whether the sheet selection ends with a sheet chosen, which the canvas
    // then shows.
    bool SheetChosen = true;
    // Whether the design has changes not saved, and whether saving it works.
    bool DesignChanged = false;
    bool SaveSucceeds = true;
    // What the postal-code search finds; nothing is a cancelled search.
    std::optional<ZipSearchResult> Found;
    QString Folder;

    // What the windows had the main window do, in order: "sheet", "save",
    // "clear", "place <fields>", "search <mode>", "placement" (with ", sheet
    // chosen now" when it was) and "report".
    QStringList Calls;

    std::optional<ZipSearchResult> SearchZipCode(QWidget* /*owner*/, int mode) override
    {
        Calls << QStringLiteral("search %1").arg(mode);
        return Found;
    }
    bool CanvasHasSheet() override { return CanvasShowsSheet; }
    bool ChooseSheet() override
    {
        Calls << QStringLiteral("sheet");
        CanvasShowsSheet = SheetChosen;
        return SheetChosen;
    }
    void RunFieldPlacement(TfmInputData& window, bool sheetChosenNow) override
    {
        Calls << (sheetChosenNow ? QStringLiteral("placement, sheet chosen now") : QStringLiteral("placement"));
        EXPECT_FALSE(window.isVisible()) << "the window hides while label work goes on";
    }
    void RunDataListReport(DataManagerWindow& /*window*/) override { Calls << QStringLiteral("report"); }
    bool DesignModified() override { return DesignChanged; }
    bool SaveDesign() override
    {
        Calls << QStringLiteral("save");
        return SaveSucceeds;
    }
    void ClearDesign() override { Calls << QStringLiteral("clear"); }
    void PlaceEasyDataFields(const QStringList& fields) override
    {
        Calls << QStringLiteral("place ") + fields.join(u',');
        const QWidgetList windows = QApplication::topLevelWidgets();
        EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](const QWidget* widget) {
            return qobject_cast<const DataManagerWindow*>(widget) != nullptr && widget->isVisible();
        })) << "the window hides while label work goes on";
    }
    QString PersonalFolder() const override { return Folder; }
};
