#pragma once

#include "label_wizard_commands.h"

#include "designer/mc_designer.h"

#include <QDialog>
#include <QStringList>

class DesignerView;
class QAction;
class QLabel;
class QPushButton;
class QToolButton;
class SheetSelection;
class TfmMain;
class TfmSelectWork;
class TmcImageListBox;

// "디자인 마법사": the sample designs of the wizard's work type as pictures,
// a canvas of its own to edit the chosen one on, and "확인" to take it into
// the main window as a new design.
class TfmLabelWizard : public QDialog {
    Q_OBJECT
public:
    // The samples are those of the main window's wizard work type (all of
    // them for -1), read from the catalogue connection `connection`.
    TfmLabelWizard(TfmMain& main, SheetSelection& sheets, const QString& connection, QWidget* parent = nullptr);
    ~TfmLabelWizard() override;

    // The wizard's canvas: no rulers, on silver.
    TmcDesigner Designer;

    // True when the window was left through "< 뒤로(&B)".
    bool Back() const { return back_; }
    // The samples as listed: picture files and design files.
    const QStringList& SamplePictures() const { return pictures_; }
    const QStringList& SampleFiles() const { return files_; }

    // The window's commands by object name.
    QAction* Command(const char* name) const;

    void AddSampleClick();     // ">", or a double click in the list
    void RemoveObjectClick();  // "<"
    void OKClick();            // "확인"
    void BackClick();          // "< 뒤로(&B)"
    // "취소", also Esc and the close box.
    void reject() override;

    TmcImageListBox* mcImageListBox1;
    QToolButton* sbAddSample;
    QToolButton* sbRemoveObject;
    QPushButton* btBack;
    QPushButton* btOK;
    QPushButton* btCancel;
    QLabel* StatusBar1;

private:
    void LoadSamples(int workType, const QString& connection);
    void SampleClicked();
    void ConnectCommands();
    void CreatePopups();
    void SelectionChanged();
    void DrawToolSelected(QAction& tool);
    void SetZoom(int zoom, bool outEnabled, bool inEnabled);
    void EditProperties();
    void SaveClipFile();
    void LoadClipFile();
    void ChangeSheet();
    // With changes on the canvas, asks whether to drop them and `then`;
    // true when there are none or the answer is Yes.
    bool MayDiscard(const QString& then);
    void UpdateOK();

    TmcDesigner& main_;
    TfmMain& mainWindow_;
    SheetSelection& sheets_;
    DesignerView* view_;
    QStringList pictures_, files_, descriptions_;
    LabelWizardCommands commands_;
    bool back_ = false;
};

// Gives the wizard entry its template window, run for the main window.
void ConnectLabelWizard(TfmSelectWork& entry, TfmMain& main, SheetSelection& sheets, const QString& connection);
