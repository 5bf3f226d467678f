#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;
class QPushButton;

// What OK does with a typed group name. With no names to compare, any text
// that is not empty is taken (as typed); otherwise the trimmed text is
// compared exactly (letter case counts) with each name, and only a name that
// is not there yet is taken, an empty one included.
enum class GroupNameCheck { Accepted, Empty, Duplicate };
GroupNameCheck CheckGroupName(const QStringList& existingNames, const QString& typed);

// The two dialogs that ask for a group name. Cancel always closes them; OK
// and the window's close button close only once OK took the name. A name
// already in `GroupNames` is refused with a notice and the edit emptied.
class GroupNameDialog : public QDialog {
    Q_OBJECT
public:
    // The trimmed names of the current data file's groups.
    QStringList GroupNames;
    // The result of the close query: whether the dialog may close.
    bool MayClose = false;

    QPushButton* btOK = nullptr;
    QPushButton* btCancel = nullptr;

    void reject() override;

protected:
    explicit GroupNameDialog(QWidget* parent);
    // Lays out the labelled rows above the buttons and ties OK to `nameEdit`.
    void Build(QLineEdit* nameEdit, const QList<std::pair<QString, QWidget*>>& rows);
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OkClicked();
    QLineEdit* name_ = nullptr;
};

// "그룹추가": a new group's name, "새그룹" at first.
class TfmAddGroup : public GroupNameDialog {
    Q_OBJECT
public:
    explicit TfmAddGroup(QWidget* parent = nullptr);
    QLineEdit* edGroup;
};

// "그룹명 수정": the current name shown, a new one asked.
class TfrmChangeGR : public GroupNameDialog {
    Q_OBJECT
public:
    explicit TfrmChangeGR(QWidget* parent = nullptr);
    QLineEdit* txtCurrGRN;
    QLineEdit* txtNewGRN;
};
