#pragma once

// Test-only: the next message box the program shows for real (no scripted
// presenter), read while it is open and then closed, so a test sees what
// the user sees: its caption, its text and the texts of its buttons.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class ShownMessageBox {
public:
    ShownMessageBox()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { read(); });
        timer_.start();
    }

    bool Seen = false;
    QString Caption;
    QString Text;
    QStringList Buttons;  // every button the box shows

private:
    void read()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box == nullptr || !box->isVisible())
                continue;
            Seen = true;
            Caption = box->windowTitle();
            Text = box->text();
            for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
                if (button->isVisible())
                    Buttons << button->text();
            }
            timer_.stop();
            box->reject();
            return;
        }
    }

    QTimer timer_;
};
