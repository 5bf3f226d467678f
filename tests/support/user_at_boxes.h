#pragma once

// Test-only: a user at the real message boxes and keyboard, with no message
// presenter standing in. Each box that comes up is answered as the next
// answer says, by a key on the box or by a click of the mouse on one of its
// buttons, and its text is kept; keys typed afterwards go, as the keyboard
// sends them, to whatever widget has the focus then.

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>

#include <gtest/gtest.h>

struct BoxAnswer {
    enum class By { Key, Mouse };
    By by;
    Qt::Key key = Qt::Key_Return;                                // By::Key
    QMessageBox::StandardButton button = QMessageBox::NoButton;  // By::Mouse
};

inline BoxAnswer AnswerByKey(Qt::Key key)
{
    return {BoxAnswer::By::Key, key};
}

inline BoxAnswer AnswerByMouse(QMessageBox::StandardButton button)
{
    return {BoxAnswer::By::Mouse, Qt::Key_unknown, button};
}

class UserAtBoxes : public QObject {
public:
    // Boxes past the answers are answered by Return.
    explicit UserAtBoxes(std::deque<BoxAnswer> answers) : answers_(std::move(answers))
    {
        connect(&poll_, &QTimer::timeout, this, &UserAtBoxes::look);
        poll_.start(10);
    }

    QStringList Texts;

private:
    void look()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || box == answered_)
            return;
        answered_ = box;
        Texts << box->text();
        const BoxAnswer answer = answers_.empty() ? AnswerByKey(Qt::Key_Return) : answers_.front();
        if (!answers_.empty())
            answers_.pop_front();
        // From an event of its own, so that whatever the answer opens
        // leaves this timer free to find the next box.
        QTimer::singleShot(0, box, [box, answer] {
            if (answer.by == BoxAnswer::By::Mouse) {
                QAbstractButton* button = box->button(answer.button);
                ASSERT_NE(button, nullptr);
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus != nullptr && focus->window() == box ? focus : box, answer.key);
        });
    }

    std::deque<BoxAnswer> answers_;
    QPointer<QMessageBox> answered_;
    QTimer poll_;
};

// Where the keys go once a box closed and its window is active again, as
// the window system makes it by the time the user's next key comes;
// nullptr when it is not.
inline QWidget* KeysGoTo(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) ? QApplication::focusWidget() : nullptr;
}

// A key pressed as the keyboard sends it: to the widget with the focus,
// and what it set off runs before the next key comes.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "no widget has the keys";
    QTest::keyClick(focus, key, modifiers);
    QApplication::processEvents();
}

// Text typed where the keys go, each key to the widget with the focus then
// (the first may open an editor). Hangul comes as an input method sends it:
// a first syllable being composed, then the whole text committed.
inline void TypeText(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr) << "no widget has the keys";
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
        for (const QChar c : text) {
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        return;
    }
    QInputMethodEvent composing(text.left(1), {});
    QApplication::sendEvent(QApplication::focusWidget(), &composing);
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(QApplication::focusWidget(), &commit);
}

// What a user does to retype a cell or a box: F2, Ctrl+A, the text, Enter.
inline void Retype(const QString& text)
{
    PressKey(Qt::Key_F2);
    PressKey(Qt::Key_A, Qt::ControlModifier);
    TypeText(text);
    PressKey(Qt::Key_Return);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
