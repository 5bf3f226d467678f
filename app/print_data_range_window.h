#pragma once

#include "mergedata/report_members.h"
#include "mergedata/report_settings.h"

#include "platform/progress_window.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <vector>

class DataManagerWindow;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TmcPreview;

// One report template the catalogue offers.
struct CatalogueReportTemplate {
    QString Name;
    QString Description;
    QString Picture;  // file name in the template folder
    QString File;     // the ".dgp" file in the template folder
};

// "자료인쇄": the members of a data window printed as a list. The user
// chooses the members, the fields as columns and their look, the paper,
// margins, title, header and footer, opens and saves the layout as a
// template file or takes one of the catalogue's, and previews and prints.
class TfmPrintDataRange : public QDialog {
    Q_OBJECT
public:
    // `templateFolder`: where the catalogue's templates lie (trailing "/");
    // `printer`, when given, is where print jobs go.
    TfmPrintDataRange(DataManagerWindow& dataWindow, const QString& templateFolder, QPrinter* printer = nullptr);
    ~TfmPrintDataRange() override;

    TmcPreviewInfo Settings;
    TmcReportColumns Columns;

    // The window shown while the report renders; tests replace it.
    ProgressWindowFactory OpenProgress;

    void SetDefaults();
    // Puts the settings and columns into the controls.
    void ShowSettings();
    void AddColumn(const QString& field);
    // Removes the first column of `field`.
    void RemoveColumn(const QString& field);
    // The first column of `field`, or null.
    TmcColumnInfo* FindColumn(const QString& field);
    // Reads a template file into the settings and columns; a file that cannot
    // be read whole is reported, and what was read before stays.
    void LoadTemplate(const QString& fileName);
    void SaveTemplate(const QString& fileName);
    // Opens the report's member table on the range chosen. Throws
    // platform::DataSetError.
    void OpenMemberTable();
    // Renders the report into `preview`; false when the user stopped it.
    bool RenderReport(TmcPreview& preview, bool firstPageOnly);

    const std::vector<CatalogueReportTemplate>& CatalogueTemplates() const { return templates_; }
    ReportMembers& Members() { return members_; }

    // The commands of the buttons.
    void PreviewCmd();
    void OpenCmd();
    void SaveCmd();
    void ApplyTemplateCmd();

    QRadioButton* rbAll;
    QRadioButton* rbGroup;
    QRadioButton* rbSelect;
    QCheckBox* cbSinglePage;
    QPushButton* btPreview;
    QPushButton* btCancel;
    QTabWidget* pcMain;
    QTabWidget* pcDesign;
    QComboBox* cbPaperSize;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QPushButton* btOpen;
    QPushButton* btSave;
    QListWidget* lbAllField;
    QToolButton* sbAddField;
    QToolButton* sbRemoveField;
    QToolButton* sbRemoveFieldAll;
    QListWidget* lbSelectedField1;
    QListWidget* lbSelectedField2;
    QLineEdit* edHeaderName;
    QDoubleSpinBox* seColumnWidth;
    QDoubleSpinBox* seColumnMargin;
    QRadioButton* rbAlignLeft;
    QRadioButton* rbAlignCenter;
    QRadioButton* rbAlignRight;
    QPushButton* btColumnFont;
    QLineEdit* edTitle;
    QDoubleSpinBox* seLeftMargin;
    QDoubleSpinBox* seTopMargin;
    QDoubleSpinBox* seBottomMargin;
    QDoubleSpinBox* seRightMargin;
    QCheckBox* cbOddEven;
    QPushButton* btColumnHeaderFont;
    QCheckBox* cbHeaderVisible;
    QLineEdit* edHeaderCaption;
    QRadioButton* rbHeaderAlign[3];  // left, centre, right
    QCheckBox* cbHeaderShowLine;
    QPushButton* btHeaderFont;
    QDoubleSpinBox* seHeaderDistance;
    QCheckBox* cbFooterVisible;
    QLineEdit* edFooterCaption;
    QRadioButton* rbFooterAlign[3];
    QCheckBox* cbFooterShowLine;
    QPushButton* btFooterFont;
    QListWidget* lbTemplates;
    QLabel* imgTemplate;
    QLabel* lbTemplateDesc;
    QPushButton* btApplyTemplate;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* makeFieldPage();
    QWidget* makeColumnPage();
    QWidget* makeOtherPage();
    QWidget* makeHeaderPage(bool footer);
    QWidget* makeTemplatePage();
    void readCatalogueTemplates();
    // The controls follow the columns and the selections.
    void updateButtons();
    void refillSelectedFields();
    void showColumn();
    void showTemplate(int row);
    // Runs `change` on the settings unless the controls are being filled.
    template <typename Change>
    void write(Change change);
    bool chooseFont(TFont& font);

    DataManagerWindow& dataWindow_;
    QString templateFolder_;
    QPrinter* printer_;
    ReportMembers members_;
    QStringList fields_;
    std::vector<CatalogueReportTemplate> templates_;
    bool showing_ = false;
};
