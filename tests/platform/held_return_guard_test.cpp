// A dialog under the guard takes Return and Enter only from presses of its
// own, not from those a held key repeats (marked so, or come as X sends
// them: a release and a press at one time); every other key, and lines
// typed into a text box, go on as typed.

#include "platform/modal_dialog.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Key {
    QEvent::Type type;
    quint64 time;
    bool marked;  // as a repeat
};

TEST(HeldReturnGuard, OnlyAPressOfTheDialogsOwnAnswersIt)
{
    struct Case {
        const char* what;
        bool inTextBox;
        Qt::Key key;
        std::vector<Key> keys;
        bool answered;
        const char* typed;
    };
    const Key press{QEvent::KeyPress, 0, false};
    // X repeats a held key as a release and a press at one time.
    const std::vector<Key> heldOnX = {{QEvent::KeyRelease, 500, false}, {QEvent::KeyPress, 500, false},
                                      {QEvent::KeyRelease, 540, false}, {QEvent::KeyPress, 540, false}};
    const std::vector<Key> heldMarked = {{QEvent::KeyPress, 500, true}, {QEvent::KeyPress, 540, true}};
    const Case cases[] = {
        {"a Return held on X", false, Qt::Key_Return, heldOnX, false, ""},
        {"a Return held and marked", false, Qt::Key_Return, heldMarked, false, ""},
        {"an Enter held on X", false, Qt::Key_Enter, heldOnX, false, ""},
        {"a Return of its own", false, Qt::Key_Return, {press}, true, ""},
        {"a Return pressed again", false, Qt::Key_Return,
         {{QEvent::KeyRelease, 500, false}, {QEvent::KeyPress, 700, false}}, true, ""},
        {"a letter held", false, Qt::Key_A, heldMarked, false, "aa"},
        {"a Return held in a text box", true, Qt::Key_Return, heldOnX, false, "\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDialog dialog;
        auto* line = new QLineEdit;
        auto* memo = new QPlainTextEdit;
        auto* ok = new QPushButton(QStringLiteral("확인"));
        ok->setDefault(true);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(line);
        layout->addWidget(memo);
        layout->addWidget(ok);
        const HeldReturnGuard guard(dialog);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QWidget* focus = c.inTextBox ? static_cast<QWidget*>(memo) : line;
        focus->setFocus();
        const QString text = c.key == Qt::Key_A ? QStringLiteral("a") : QStringLiteral("\r");
        for (const Key& k : c.keys) {
            QKeyEvent event(k.type, c.key, Qt::NoModifier, text, k.marked);
            event.setTimestamp(k.time);
            QApplication::sendEvent(focus, &event);
        }
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.answered);
        EXPECT_EQ(c.inTextBox ? memo->toPlainText() : line->text(), QString::fromUtf8(c.typed));
    }
}

}  // namespace
