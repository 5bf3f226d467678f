#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class FolderEdit;
class QComboBox;
class QRadioButton;

// Where clip art comes from: its source mode (1 an installation disc, 2
// beside the installation, 3 a folder of the user's) and the disc's mount
// point or the folder as typed.
struct ClipArtSource {
    int Mode = 1;
    QString Dir;
};

// The mount points of the mounted optical discs, usually none.
QStringList OpticalDiscMountPoints();

// "클립아트 경로 설정": chooses the clip-art source. OK checks that the
// disc's clip-art folder, or the chosen folder, is there, and stays open
// with a message when it is not.
class TfmClipArtDir : public QDialog {
    Q_OBJECT
public:
    // `discs` are the mount points the disc list offers.
    TfmClipArtDir(const QStringList& discs, QWidget* parent = nullptr);

    // Selects the source; for a disc, the mount point that `folder` begins
    // with, for a chosen folder `folder` itself.
    void SetSource(int mode, const QString& folder);
    ClipArtSource Source() const;

    void accept() override;

private:
    void sourceChanged();

    QRadioButton* rbProgramDrive_;
    QRadioButton* rbCdrom_;
    QRadioButton* rbDirectPath_;
    QComboBox* cbDrive_;
    FolderEdit* deDirectPath_;
};
