#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPlainTextEdit;
class TInterLink;

// The maker's addresses and number the window uses; its caller reads them
// from the settings.
struct RemoteHelpContent {
    QString SupportAddress;  // the remote-support page
    QString AgentAddress;    // the remote-agent page
    QString CustomerCenterPhone;
};

// The remote-support window: the maker's support page, which opens in the
// user's browser when the window is shown, beside a nine-step guide to the
// remote-control product the agent works through.
class TfrmRemoteHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRemoteHelp(const RemoteHelpContent& content, QWidget* parent = nullptr);

    // The centre panel's note and the support page's address, which opens
    // the page again.
    QLabel* lbl = nullptr;
    TInterLink* lblPage = nullptr;
    TInterLink* lblLink = nullptr;
    QPlainTextEdit* memHelp = nullptr;
    // Image1 to Image9.
    std::array<QLabel*, 9> Images{};

    // What a step link does: its hint in the memo and its picture (the
    // link's "Tag") alone.
    void StepLinkClick(const QLabel& link);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* BuildGuide();
};
