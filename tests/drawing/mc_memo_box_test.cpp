#include "tests/qt_printers.h"
#include "drawing/mc_label.h"
#include "drawing/mc_memo_box.h"
#include "tests/drawing/byte_measurer.h"
#include "tests/drawing/fake_host.h"
#include "tests/drawing/geometry_printers.h"
#include "tests/support/scripted_messages.h"
#include "platform/cp949.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Types `text` a character at a time, as a keyboard with an input method
// delivers Hangul: key events that carry the character.
void typeText(QWidget& widget, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&widget, &release);
    }
}

// A view with a label on it, in a window that has the keyboard focus, and a
// second field to move the focus to. Text measures one pixel per byte, lines
// are 13 px high.
class InPlaceEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        elsewhere.setGeometry(300, 250, 80, 20);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        host.editorParent = &window;

        label->SetParented(true);
        label->SetVisible(true);
        label->SetBoundsRect(QRect(20, 30, 9, 17));
        label->WrapLines();
        label->SetAutoSize(true);
        host.modifiedCalls.clear();
    }

    // Opens the editor and checks it is there.
    TmcMemoBox& open()
    {
        EXPECT_FALSE(label->EditProperties(TEditMode::InPlace));
        TmcMemoBox* editor = label->InPlaceEditor();
        if (editor == nullptr)
            throw std::runtime_error("no in-place editor");
        return *editor;
    }

    static void releaseDeletedWidgets() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    ByteMeasurer measurer;
    MeasurerInUse inUse{measurer};
    QWidget window;
    QLineEdit elsewhere{&window};
    FakeHost host;
    std::unique_ptr<TMCLabel> label = std::make_unique<TMCLabel>(host);
};

TEST_F(InPlaceEditorTest, OpensOverTheHiddenLabelWithThePlaceholderSelected)
{
    TmcMemoBox& editor = open();

    EXPECT_FALSE(label->Visible());
    EXPECT_TRUE(label->Editing);
    EXPECT_EQ(host.hiddenGrabHandles, std::vector<const TMCGraphic*>{label.get()});
    EXPECT_EQ(host.textEditingCalls, std::vector<bool>{true});

    EXPECT_EQ(editor.parentWidget(), &window);
    EXPECT_TRUE(editor.isVisible());
    EXPECT_TRUE(editor.hasFocus());
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("내용을 입력하세요"));
    EXPECT_EQ(editor.textCursor().selectedText(), QStringLiteral("내용을 입력하세요"));
    // The placeholder wraps to three lines of 13 px: the editor is 5 px taller.
    EXPECT_EQ(editor.geometry(), QRect(20, 30, 9, 39 + 5));
    EXPECT_EQ(editor.font().pixelSize(), label->ScreenFont().pixelSize());
    EXPECT_EQ(editor.palette().color(QPalette::Base), QColor(0xC0, 0xDC, 0xC0));
    // Opening alone changes nothing in the design.
    EXPECT_TRUE(host.modifiedCalls.empty());
}

TEST_F(InPlaceEditorTest, TheZoomedFontIsTheOneTheLabelPaintsWith)
{
    label->SetZoom(200);
    TmcMemoBox& editor = open();
    EXPECT_EQ(editor.font().pixelSize(), 27);  // 20 pt at 96 ppi
}

TEST_F(InPlaceEditorTest, AnyOtherTextOpensWithoutASelection)
{
    label->SetCaption(QStringLiteral("가나\r\n다"));
    host.modifiedCalls.clear();
    TmcMemoBox& editor = open();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("가나\n다"));
    EXPECT_FALSE(editor.textCursor().hasSelection());
    // The caption's own line breaks survive the round trip unchanged.
    EXPECT_EQ(label->Caption(), QStringLiteral("가나\r\n다"));
    EXPECT_TRUE(host.modifiedCalls.empty());
}

TEST_F(InPlaceEditorTest, TypingChangesTheCaptionAndTheEditorFollowsTheHeight)
{
    TmcMemoBox& editor = open();

    typeText(editor, QStringLiteral("ab"));  // replaces the selection
    EXPECT_EQ(label->Caption(), QStringLiteral("ab"));
    EXPECT_EQ(label->DisplayLines(), QStringList{"ab"});
    EXPECT_EQ(label->Height(), 13);
    EXPECT_EQ(editor.geometry(), QRect(20, 30, 9, 13 + 5));
    EXPECT_FALSE(host.modifiedCalls.empty());

    QTest::keyClick(&editor, Qt::Key_Return);
    typeText(editor, QStringLiteral("가나다 라마바"));
    EXPECT_EQ(label->Caption(), QStringLiteral("ab\r\n가나다 라마바"));
    EXPECT_EQ(label->DisplayLines(), (QStringList{"ab", "가나다", "라마바"}));
    EXPECT_EQ(label->Height(), 39);
    EXPECT_EQ(editor.geometry(), QRect(20, 30, 9, 39 + 5));
}

// Text the design cannot store (code page 949 has no emoji, no ü, ñ or ☃)
// is refused as it comes in, however it comes: the user is told which
// characters, the caption and the editor keep what they had, and the
// editing goes on.
TEST_F(InPlaceEditorTest, TextThatCannotBeStoredIsRefusedAsItComesIn)
{
    const QString entered = QString::fromUtf8("Emoji \xF0\x9F\x98\x80 \xC3\xBC \xC3\xB1 \xE2\x98\x83 한글 Ω");
    struct Case {
        const char* how;
        std::function<void(TmcMemoBox&)> enter;
        size_t warnings;  // typing refuses each character as it comes
    };
    const Case cases[] = {
        {"typed",
         [&](TmcMemoBox& editor) {
             // One key event per character, a surrogate pair whole.
             for (qsizetype i = 0; i < entered.size(); ++i) {
                 const qsizetype units = entered.at(i).isHighSurrogate() ? 2 : 1;
                 QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, entered.mid(i, units));
                 QApplication::sendEvent(&editor, &press);
                 i += units - 1;
             }
         },
         4},
        {"pasted",
         [&](TmcMemoBox& editor) {
             QGuiApplication::clipboard()->setText(entered);
             editor.paste();
         },
         1},
        {"dropped",
         [&](TmcMemoBox& editor) {
             QMimeData data;
             data.setText(entered);
             const QPointF at = editor.cursorRect().center();
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(editor.viewport(), &enter);
             QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(editor.viewport(), &drop);
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptedMessages messages;
        label->SetCaption(QStringLiteral("가나"));
        TmcMemoBox& editor = open();
        editor.moveCursor(QTextCursor::End);
        c.enter(editor);
        ASSERT_EQ(messages.Shown.size(), c.warnings);
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
        const QString told = messages.Texts().join(u'\n');
        for (const char* named : {"'\xF0\x9F\x98\x80'", "'\xC3\xBC'", "'\xC3\xB1'", "'\xE2\x98\x83'"})
            EXPECT_TRUE(told.contains(QString::fromUtf8(named))) << named << " in " << told.toStdString();
        EXPECT_FALSE(told.contains(u'Ω')) << "code page 949 holds it";
        const QString kept = label->Caption();
        EXPECT_TRUE(platform::Cp949UnrepresentableCharacters(kept).isEmpty()) << kept.toStdString();
        EXPECT_FALSE(kept.contains(u'?'));
        EXPECT_EQ(editor.toPlainText(), kept) << "the editor shows what the caption holds";
        EXPECT_TRUE(kept.startsWith(QStringLiteral("가나")));
        // Typing goes on after the warning.
        QKeyEvent more(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("다"));
        QApplication::sendEvent(&editor, &more);
        EXPECT_EQ(label->Caption(), kept + QStringLiteral("다"));
        elsewhere.setFocus(Qt::MouseFocusReason);
        releaseDeletedWidgets();
    }
}

// A text read from a file whose bytes were not code page 949 holds U+FFFD:
// editing it raises no warning for what the user did not enter.
TEST_F(InPlaceEditorTest, CharactersTheCaptionAlreadyHadAreNotRefused)
{
    ScriptedMessages messages;
    label->SetCaption(QStringLiteral("A\uFFFDB"));
    TmcMemoBox& editor = open();
    editor.moveCursor(QTextCursor::End);
    typeText(editor, QStringLiteral("C"));
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_EQ(label->Caption(), QStringLiteral("A\uFFFDBC"));
}

TEST_F(InPlaceEditorTest, LosingTheFocusClosesTheEditorAndShowsTheLabel)
{
    QPointer<TmcMemoBox> editor = &open();
    typeText(*editor, QStringLiteral("가"));

    elsewhere.setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(host.textEditingCalls, (std::vector<bool>{true, false}));
    EXPECT_FALSE(host.textEditing);
    EXPECT_FALSE(label->Editing);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(host.grabHandlesShown, 1);
    EXPECT_TRUE(host.hiddenGrabHandles.empty());
    EXPECT_EQ(label->Caption(), QStringLiteral("가"));

    // Released once the focus change is over, not during it.
    ASSERT_FALSE(editor.isNull());
    releaseDeletedWidgets();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(label->InPlaceEditor(), nullptr);
}

TEST_F(InPlaceEditorTest, AContextMenuOrAnotherWindowLeavesTheEditorOpen)
{
    TmcMemoBox& editor = open();
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent focusOut(QEvent::FocusOut, reason);
        QApplication::sendEvent(&editor, &focusOut);
    }
    releaseDeletedWidgets();
    EXPECT_EQ(label->InPlaceEditor(), &editor);
    EXPECT_TRUE(label->Editing);
    EXPECT_FALSE(label->Visible());
    EXPECT_EQ(host.grabHandlesShown, 0);
}

TEST_F(InPlaceEditorTest, ASecondRequestKeepsTheOpenEditor)
{
    TmcMemoBox& editor = open();
    EXPECT_FALSE(label->EditProperties(TEditMode::InPlace));
    EXPECT_EQ(label->InPlaceEditor(), &editor);
    EXPECT_EQ(window.findChildren<TmcMemoBox*>().size(), 1);
    EXPECT_EQ(host.textEditingCalls, std::vector<bool>{true});
}

TEST_F(InPlaceEditorTest, ALabelDeletedWhileEditingTakesItsEditorAlong)
{
    QPointer<TmcMemoBox> editor = &open();
    label.reset();
    EXPECT_TRUE(editor.isNull());
    releaseDeletedWidgets();
    EXPECT_TRUE(window.findChildren<TmcMemoBox*>().isEmpty());
}

}  // namespace
