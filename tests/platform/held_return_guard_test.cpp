// A dialog under the guard takes Return and Enter only from presses of its
// own, not from those a held key repeats; every other key, and lines typed
// into a text box, go on as typed.

#include "platform/modal_dialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

TEST(HeldReturnGuard, OnlyAPressOfTheDialogsOwnAnswersIt)
{
    struct Case {
        const char* what;
        bool inTextBox;
        Qt::Key key;
        bool repeated;
        bool answered;
        const char* typed;
    };
    const Case cases[] = {
        {"a held Return", false, Qt::Key_Return, true, false, ""},
        {"a held Enter", false, Qt::Key_Enter, true, false, ""},
        {"a Return of its own", false, Qt::Key_Return, false, true, ""},
        {"a held letter", false, Qt::Key_A, true, false, "aaa"},
        {"a held Return in a text box", true, Qt::Key_Return, true, false, "\n\n\n"},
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
        (c.inTextBox ? static_cast<QWidget*>(memo) : line)->setFocus();
        const QString text = c.key == Qt::Key_A ? QStringLiteral("a") : QStringLiteral("\r");
        for (int i = 0; i < (c.repeated ? 3 : 1); ++i)
            QTest::simulateEvent(dialog.windowHandle(), true, c.key, Qt::NoModifier, text, c.repeated);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.answered);
        EXPECT_EQ(c.inTextBox ? memo->toPlainText() : line->text(), QString::fromUtf8(c.typed));
    }
}

}  // namespace
