#pragma once

#include <QDialog>

class QLabel;
class TmcImageButton;
struct EditionProfile;

// "Kestrin Quill Suite 6": three picture buttons that start QuillMark or
// QuillNotes (or bring a running one forward) and open the home page.
class TfmMain : public QDialog {
    Q_OBJECT
public:
    // `launcherFolder` is where the editions are looked for first.
    explicit TfmMain(const QString& launcherFolder, QWidget* parent = nullptr);

    TmcImageButton* btQuillMark() const { return btQuillMark_; }
    TmcImageButton* btQuillNotes() const { return btQuillNotes_; }
    TmcImageButton* btHomePage() const { return btHomePage_; }

    // The home page the launcher opens: the user's setting "HomePageAddress"
    // of "Quill Suite 6", read only, with a placeholder default.
    static QString HomePageAddress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startEdition(const EditionProfile& edition);
    void openHomePage();
    void hovered(TmcImageButton* button, bool entered);
    QLabel* addPicture(QWidget* parent, const QString& name, const QString& resource, const QRect& bounds);
    TmcImageButton* addButton(QWidget* parent, const QString& name, const QString& resource, int top);

    QString launcherFolder_;
    QLabel* image1_ = nullptr;
    QLabel* imgQuillMark_ = nullptr;
    QLabel* imgQuillNotes_ = nullptr;
    QLabel* imgHomePage_ = nullptr;
    TmcImageButton* btQuillMark_ = nullptr;
    TmcImageButton* btQuillNotes_ = nullptr;
    TmcImageButton* btHomePage_ = nullptr;
};
