#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TfmDM;
class TfmMain;
namespace platform {
class DataSet;
}

// The wizard's entry: work types of the catalogue by category, each with a
// tip. Its design page leads to the template window, its data page hands a
// new or existing data file over to the main window. It lives for the run.
class TfmSelectWork : public QDialog {
    Q_OBJECT
public:
    // `connection`: the catalogue; `baseFolder` (trailing "/"): its "Image"
    // folder holds the tip pictures; `dataPage`: whether the data page shows.
    TfmSelectWork(const QString& connection, const QString& baseFolder, bool dataPage, QWidget* parent = nullptr);

    // What the entry hands on: the chosen work type (-1: none), the main
    // window's queued data commands, and the template window, which answers
    // true when it was left through its Back button.
    std::function<void(int workType)> SetWizardWorkType;
    std::function<void()> PostNewData;
    std::function<void()> PostOpenData;
    std::function<bool()> RunTemplateWindow;

    // Shows the entry modally, and the template window when the design page
    // goes on; Back there shows the entry again.
    void Execute(bool showWizard);

    // The pages' "다음".
    void NextDesign();
    void NextData();

    platform::DataSet* const qrTA310_1;
    platform::DataSet* const qrTA320_1;
    platform::DataSet* const qrTA310_2;
    platform::DataSet* const qrTA320_2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Page {
        QTableView* Categories;
        QTableView* WorkTypes;
        QLabel* Picture;
        QLabel* Tip;
    };
    QWidget* NewPage(const QString& name, platform::DataSet& categories, platform::DataSet& workTypes,
                     const char* categoryGrid, const char* workTypeGrid, const char* picture, const char* tip,
                     Page& page, QWidget* extra, QPushButton* next);
    void ShowTip(const platform::DataSet& workTypes, const Page& page);
    void DataChoiceChanged();
    int CurrentWorkType(const platform::DataSet& workTypes) const;

    QString baseFolder_;
    bool designChosen_ = false;
    Page design_{};
    Page data_{};
    QTabWidget* pages_ = nullptr;
    QWidget* dataPage_ = nullptr;
    QRadioButton* rbNewData = nullptr;
    QRadioButton* rbOpenData = nullptr;
    QPushButton* btNext1 = nullptr;
    QPushButton* btNext2 = nullptr;
    QCheckBox* cbShowWizard = nullptr;
};

// Makes the program's wizard entry, a child of the main window: the chosen
// work type goes to the data module's link, the data page queues the main
// window's data commands, and the window's wizard command shows the entry.
TfmSelectWork* NewWorkWizard(TfmMain& main, TfmDM& dm, const QString& connection, const QString& baseFolder,
                             bool dataPage);
