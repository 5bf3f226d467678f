#pragma once

#include <QWidget>

class QLabel;

// The splash window shown while the program builds its windows: a picture
// with the build line and the maker's notice, no frame.
class TfmSplash : public QWidget {
public:
    explicit TfmSplash(const QString& caption, const QString& title, QWidget* parent = nullptr);

    QLabel* lbVersion = nullptr;
    QLabel* Label1 = nullptr;
    // A one-pixel black line round the whole window.
    bool Framed = false;

    // Shows the window and paints it at once, before the slow work starts.
    void ShowNow();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
};
