#pragma once

#include "zip_search.h"
#include "postal_code_list.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;

// "우편번호 검색": looks a postal code and address up by the code's digits or
// by a 동 name and hands the chosen row to the data windows and member
// dialogs. Made once at start-up and kept for the whole run; each use opens
// it with an empty keyword and an empty list.
class TfmZipCode : public QDialog {
    Q_OBJECT
public:
    // `connection`: the catalogue connection, which holds TAZIP.
    explicit TfmZipCode(const QString& connection, QWidget* parent = nullptr);

    // Set the mode and put the trimmed keyword in; search when there is one,
    // else empty the list.
    void OpenByZipCode(const QString& keyword);
    void OpenByDong(const QString& keyword);
    // Lists the rows for the keyword in the current mode; a database error
    // is shown and the list stays empty.
    void Search();

    // The postal code and address of the current row (the address in the
    // form of the current mode); empty without one.
    QString ZipCode() const;
    QString Address() const;
    // The current mode (ZipSearchMode).
    int Mode() const;

    // Opens in `mode` with an empty keyword and shows the window modally:
    // what OK chose (empty texts when nothing was found), nothing on Cancel.
    std::optional<ZipSearchResult> Ask(int mode);

    PostalCodeList& List() { return list_; }

    QComboBox* cbGubun;
    QLabel* lbKeyword;
    QLineEdit* edKeyword;
    QToolButton* SpeedButton1;
    QTableView* DBGrid1;
    QRadioButton* rbCopyZipCode;  // "우편번호", on at first
    QRadioButton* rbCopyAddress;  // "주소"
    QPushButton* btCopy;
    QPushButton* btOK;
    QPushButton* btCancel;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Open(ZipSearchMode mode, const QString& keyword);
    void ModeChosen(int mode);
    void CopyToClipboard();
    int CurrentRow() const;

    PostalCodeList list_;
};
