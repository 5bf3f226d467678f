/*
 * Finds the mounted optical discs and shows a dialog for choosing where clip art comes from: the
 * installation's drive, a disc or a folder the user picks. The three radio buttons share one group
 * box, so checking one unchecks the others, and each toggle runs sourceChanged to enable only the
 * disc list or the folder edit that belongs to the checked choice. SetSource loads a stored mode
 * and folder into the controls, Source reads them back as a ClipArtSource, and accept checks that
 * the disc's or folder's clip-art folder exists before the dialog closes.
 */
#include "clip_art_folder_dialog.h"

#include "folder_edit.h"

#include "platform/message_helpers.h"
#include "shell/path_helpers.h"
#include "shell/working_folders.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStorageInfo>
#include <QVBoxLayout>

// Keeps only volumes that are valid, ready and of an ISO 9660 or UDF file system, so a drive with
// no disc in it is left off the list.
QStringList OpticalDiscMountPoints()
{
    QStringList mountPoints;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // The file system type comes back as bytes whose case can vary, so it is lowered before
        // being compared with the lower-case names.
        const QByteArray type = volume.fileSystemType().toLower();
        if (volume.isValid() && volume.isReady() && (type == "iso9660" || type == "udf"))
            mountPoints << WithTrailingSlash(volume.rootPath());
    }
    return mountPoints;
}

namespace {

// Makes the grey, word-wrapped explanation shown under a choice, indented 20 pixels to line up
// with the 20-pixel spacing in front of the drive and path rows.
QLabel* note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setIndent(20);
    label->setStyleSheet(QStringLiteral("color: #505050"));
    return label;
}

}  // namespace

TfmClipArtDir::TfmClipArtDir(const QStringList& discs, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("fmClipArtDir"));
    setWindowTitle(QStringLiteral("클립아트 경로 설정"));
    auto* group = new QGroupBox(QStringLiteral("클립아트 경로 구분"), this);
    auto* rows = new QVBoxLayout(group);

    rbProgramDrive_ = new QRadioButton(QStringLiteral("프로그램이 설치된 드라이브 (Hard Disk)"), group);
    rbProgramDrive_->setObjectName(QStringLiteral("rbProgramDrive"));
    rows->addWidget(rbProgramDrive_);
    rows->addWidget(note(QStringLiteral("프로그램 설치시 '전체' 나 '사용자정의' 를 선택하여 클립아트를 하드디스크에 "
                                        "설치하였을 경우 이 항목을 선택합니다."),
                         group));

    rbCdrom_ = new QRadioButton(QStringLiteral("Kestrin QuillMark 6 설치CD (CDROM)"), group);
    rbCdrom_->setObjectName(QStringLiteral("rbCdrom"));
    rows->addWidget(rbCdrom_);
    rows->addWidget(note(QStringLiteral("설치옵션의 변경없이 기본설치를 했을경우 클립아트는 사용자 하드디스크에 설치가 "
                                        "되지 않습니다. 이경우 클립아트를 사용하고자 할 때에는 Kestrin 설치CD를 CD-ROM "
                                        "드라이브에 삽입하여야 하며 이때 이 항목을 선택합니다."),
                         group));
    cbDrive_ = new QComboBox(group);
    cbDrive_->setObjectName(QStringLiteral("cbDrive"));
    cbDrive_->addItems(discs);
    auto* driveRow = new QHBoxLayout;
    driveRow->addSpacing(20);
    driveRow->addWidget(new QLabel(QStringLiteral("CD-ROM 드라이브:"), group));
    driveRow->addWidget(cbDrive_, 1);
    rows->addLayout(driveRow);

    rbDirectPath_ = new QRadioButton(QStringLiteral("직접 지정"), group);
    rbDirectPath_->setObjectName(QStringLiteral("rbDirectPath"));
    rows->addWidget(rbDirectPath_);
    rows->addWidget(note(QStringLiteral("사용자가 직접 임의의 클립아트 디렉토리를 지정할 수 있습니다."), group));
    deDirectPath_ = new FolderEdit(QStringLiteral("클립아트 경로:"), group);
    deDirectPath_->setObjectName(QStringLiteral("deDirectPath"));
    auto* pathRow = new QHBoxLayout;
    pathRow->addSpacing(20);
    pathRow->addWidget(new QLabel(QStringLiteral("경로:"), group));
    pathRow->addWidget(deDirectPath_, 1);
    rows->addLayout(pathRow);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("확인"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btOK"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("취소"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TfmClipArtDir::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addWidget(buttons);

    for (QRadioButton* choice : {rbProgramDrive_, rbCdrom_, rbDirectPath_})
        connect(choice, &QRadioButton::toggled, this, &TfmClipArtDir::sourceChanged);
    // The disc is the starting choice; sourceChanged is also called directly so the disc list and
    // folder edit start in the right enabled state.
    rbCdrom_->setChecked(true);
    sourceChanged();
    resize(440, sizeHint().height());
}

// Mode 2 and mode 3 each check their own button, and mode 3 also fills in the folder. Every other
// mode falls to the disc choice, and only mode 1 then picks a drive from the list.
void TfmClipArtDir::SetSource(int mode, const QString& folder)
{
    switch (mode) {
    case 2: rbProgramDrive_->setChecked(true); break;
    case 3:
        rbDirectPath_->setChecked(true);
        deDirectPath_->SetText(folder);
        break;
    default:
        rbCdrom_->setChecked(true);
        if (mode != 1)
            break;
        // Every entry that `folder` begins with is made current in turn, so when several entries
        // match, the last one in the list wins. Because each mount point ends in a slash, a folder
        // on "/media/cd2" does not match "/media/cd/".
        for (int i = 0; i < cbDrive_->count(); ++i) {
            if (folder.startsWith(cbDrive_->itemText(i)))
                cbDrive_->setCurrentIndex(i);
        }
    }
}

// The disc choice is the fallback when neither of the other two buttons is checked. Its Dir is the
// combo's current text, which is empty when no disc was found.
ClipArtSource TfmClipArtDir::Source() const
{
    if (rbProgramDrive_->isChecked())
        return {2, {}};
    if (rbDirectPath_->isChecked())
        return {3, deDirectPath_->Text()};
    return {1, cbDrive_->currentText()};
}

void TfmClipArtDir::sourceChanged()
{
    cbDrive_->setEnabled(rbCdrom_->isChecked());
    deDirectPath_->setEnabled(rbDirectPath_->isChecked());
}

void TfmClipArtDir::accept()
{
    const ClipArtSource source = Source();
    // An empty Dir means no disc was listed. Otherwise the clip-art folder that ClipArtFolderFor
    // derives from the mount point must be a directory, so a drive holding some other disc is
    // refused and the dialog stays open.
    if (source.Mode == 1 && (source.Dir.isEmpty() || !QFileInfo(ClipArtFolderFor(1, source.Dir, {})).isDir())) {
        ShowInfoBox(this, QStringLiteral("유효한 CD-ROM 경로가 아니거나 해당드라이브에 Kestrin 설치CD가 들어있지 않습니다."));
        return;
    }
    // A blank or all-space folder gets its own message before the existence check. Mode 2 is never
    // checked here.
    if (source.Mode == 3 && source.Dir.trimmed().isEmpty()) {
        ShowInfoBox(this, QStringLiteral("클립아트 경로가 입력되지 않았습니다."));
        return;
    }
    if (source.Mode == 3 && !QFileInfo(ClipArtFolderFor(3, source.Dir, {})).isDir()) {
        ShowInfoBox(this, QStringLiteral("유효한 경로가 아닙니다. 입력된 내용을 확인하세요."));
        return;
    }
    QDialog::accept();
}
