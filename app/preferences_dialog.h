#pragma once

#include "platform/tcolor.h"

#include <QDialog>
#include <QString>

#include <optional>

class FolderEdit;
class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TColorSwatch;
class TextBorderSample;

// A label sheet by its three catalogue names; no sheet when the maker's is
// empty.
struct SheetNames {
    QString Comp, Type, Code;
};

// What "환경설정" edits, as the program holds it.
struct PreferenceValues {
    int MaxUndoLevel = 100;
    int ImageUndoLevel = 50;
    SheetNames DefaultSheet;
    bool ShowTextBorder = true;
    int TextBorderLength = 4;
    TColor TextBorderColor = 0xE8E8E8;
    bool ClippingScreenEnabled = true;
    bool ClippingEnabled = true, ClippingInner = true, ClippingOuter = true;
    int ImagePrintMode = 1;  // 0 direct output, 1 compatibility
    double OutlineWidth = 0.1;
    TColor OutlineColor = 0xC0C0C0;
    // The document folders in their stored form, as typed.
    QString AddressPathSetting, DataPathSetting, DesignPathSetting;
    // Kept as read and written back.
    QString BaseDirectory;
};

// What sets one edition's dialog apart: whether it has address and data
// folders, the design folder's caption with a note under the folders, and
// the text-border default that "기본설정값으로..." restores.
struct PreferencesForm {
    bool DataFolders = true;
    QString DesignFolderCaption = QStringLiteral("디자인 파일 (*.dgn):");
    QString FolderNote;  // none when empty
    TColor DefaultBorderColor = 0xE8E8E8;
};

// "환경설정": undo depths, the default sheet, text-border marks and screen
// clipping ("편집"); print clipping, picture print mode and cut lines
// ("미리보기/인쇄"); the document folders ("파일경로"). It takes and gives
// plain values; the caller stores and applies them.
class TfmConfig : public QDialog {
    Q_OBJECT
public:
    // `currentSheet`: the sheet on the canvas, none when no sheet is shown.
    // Without `form.DataFolders` the edition has no address and data folders
    // and the dialog does not offer them. An edition adds pages of its own
    // through Pages().
    TfmConfig(const std::optional<SheetNames>& currentSheet, const PreferencesForm& form, QWidget* parent = nullptr);

    void SetValues(const PreferenceValues& values);
    PreferenceValues Values() const;

    QTabWidget& Pages() const { return *pages_; }

private:
    QWidget* buildEditPage();
    QWidget* buildPrintPage();
    QWidget* buildFolderPage();
    void showDefaultSheet();
    // The length and colour follow the box; the sample repaints and the
    // reset button shows whether there is anything to reset.
    void textBorderChanged();

    std::optional<SheetNames> currentSheet_;
    PreferencesForm form_;
    SheetNames defaultSheet_;
    // The values as filled in, for what this edition does not offer.
    PreferenceValues hidden_;
    QTabWidget* pages_ = nullptr;
    QSpinBox* seMaxUndoLevel_ = nullptr;
    QSpinBox* seMaxImageUndoLevel_ = nullptr;
    QLabel* stDefaultSheet_ = nullptr;
    QPushButton* btCurrentSheet_ = nullptr;
    QCheckBox* cbTextBorder_ = nullptr;
    QSpinBox* seBorderLength_ = nullptr;
    TColorSwatch* borderColorPanel_ = nullptr;
    TextBorderSample* pbPreviewBorder_ = nullptr;
    QPushButton* btReset_ = nullptr;
    QCheckBox* cbClippingScreen_ = nullptr;
    QCheckBox* cbClipping_ = nullptr;
    QCheckBox* cbClipInner_ = nullptr;
    QCheckBox* cbClipOuter_ = nullptr;
    QRadioButton* rbImageMode1_ = nullptr;
    QRadioButton* rbImageMode2_ = nullptr;
    QButtonGroup* imageModes_ = nullptr;
    QDoubleSpinBox* seLineWidth_ = nullptr;
    TColorSwatch* lineColorPanel_ = nullptr;
    FolderEdit* deAddressPath_ = nullptr;
    FolderEdit* deDataPath_ = nullptr;
    FolderEdit* deDesignPath_ = nullptr;
    FolderEdit* deBaseDir_ = nullptr;
};
