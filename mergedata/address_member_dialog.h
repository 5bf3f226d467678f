#pragma once

#include "zip_search.h"
#include "data_window_tables.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <utility>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class TInterLink;

// "구성원 등록정보": one address-book member on four tabs (personal, company,
// memo, sending data). While typing, the sending fields follow the name and
// the home or company fields the sending type names. OK hands the member to
// the data window (StoreMember) and, for continuous input, empties the
// edits for the next member; otherwise the dialog closes and frees itself.
class TfmAddMember : public QDialog {
    Q_OBJECT
public:
    explicit TfmAddMember(QWidget* parent = nullptr);

    // The mode of the last confirmed postal-code search: -1 none yet, 0
    // postal code, 1 dong.
    int ZipSearchMode = -1;
    // While set, the sending data are chosen from what was typed when the
    // sending tab opens or OK is pressed.
    bool AutoSyncPending = false;
    ZipCodeSearch SearchZipCode;
    // Stores the member; an error it throws is shown and the dialog stays,
    // as it does without a message on platform::Abort.
    std::function<void(TfmAddMember&)> StoreMember;

    // The member's fields by name, as typed; 발송구분 "집" or "회사" by the
    // sending type, 존칭 the honorific chosen.
    MemberValues FieldValues() const;
    // Fills the edits from a stored member without copying anything.
    void SetFieldValues(const MemberValues& values);
    // Empties every edit and the memo; the honorific and sending type stay.
    void ClearFields();
    // The sending fields made to follow the home or company fields.
    void SyncSending();
    // Home data typed: "집주소"; else company data typed: "회사주소"; then sync.
    void ChooseSendingAutomatically();
    // The postal-code search for a postal-code box and its address box.
    void SearchZip(QLineEdit* zipCode, QLineEdit* address);
    // "집" or "회사", by the sending radio button that is on.
    QString SendingType() const;

    QTabWidget* PageControl1;
    QLineEdit *Edit11, *Edit12, *Edit13, *Edit14, *Edit15, *Edit16, *Edit17, *Edit18;
    QLineEdit *Edit21, *Edit22, *Edit23, *Edit24, *Edit25, *Edit26, *Edit27;
    QLineEdit *Edit31, *Edit32;
    QPlainTextEdit* Memo31;
    QLineEdit *Edit41, *Edit42, *Edit43, *Edit44, *Edit45, *Edit46;
    QToolButton *SpeedButton11, *SpeedButton21, *SpeedButton41;
    TInterLink *InterLink11, *InterLink12;
    QRadioButton *RadioButton41, *RadioButton42;
    QComboBox* ComboBox41;
    QPushButton* Button1;
    QPushButton *btOK, *btCancel;
    QCheckBox* cbMultipleAdd;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* EditOf(const QString& field) const;
    void FieldTyped(const QString& field, const QString& text);
    void OkClicked();
    QWidget* BuildPage(const QList<std::pair<QString, QWidget*>>& rows);

    // The edits by the member field they hold.
    QList<std::pair<QString, QLineEdit*>> fieldEdits_;
    bool filling_ = false;
    bool activated_ = false;
};
