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
// second field to move the focus to. Text measures one screen pixel per
// byte, lines are 13 px high.
class InPlaceEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        measurer.pixelsPerByte = LayoutPixelsPerScreenPixel;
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
// is left out as it comes in, however it comes and whatever it replaces:
// the user is told every refused character, the rest of the change stays in
// the caption and the editor, and the editing goes on.
TEST_F(InPlaceEditorTest, OnlyTheCharactersThatCannotBeStoredAreLeftOut)
{
    const QString emojiEtc = QString::fromUtf8("Emoji \xF0\x9F\x98\x80 \xC3\xBC \xC3\xB1 \xE2\x98\x83 한글 Ω");
    const QStringList emojiEtcRefused{QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xC3\xBC"),
                                      QString::fromUtf8("\xC3\xB1"), QString::fromUtf8("\xE2\x98\x83")};
    const QString emojiEtcKept = QStringLiteral("Emoji     한글 Ω");  // Ω is in code page 949
    const QString pasted = QString::fromUtf8("A\xF0\x9F\x98\x80" "B 한글");
    const auto typeEach = [](TmcMemoBox& editor, const QString& text) {
        // One key event per character, a surrogate pair whole.
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype units = text.at(i).isHighSurrogate() ? 2 : 1;
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text.mid(i, units));
            QApplication::sendEvent(&editor, &press);
            i += units - 1;
        }
    };
    const auto paste = [](TmcMemoBox& editor, const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        editor.paste();
    };
    const auto drop = [](TmcMemoBox& editor, const QString& text) {
        QMimeData data;
        data.setText(text);
        const QPointF at = editor.cursorRect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor.viewport(), &drop);
    };
    struct Case {
        const char* how;
        std::function<void(TmcMemoBox&, const QString&)> enter;
        const char* caption;  // null: the placeholder, selected
        QString entered;
        QString kept;
        QStringList refused;
        size_t warnings;  // typing refuses each character as it comes
    };
    const Case cases[] = {
        {"typed at the end", typeEach, "가나", emojiEtc, QStringLiteral("가나") + emojiEtcKept, emojiEtcRefused, 4},
        {"pasted at the end", paste, "가나", emojiEtc, QStringLiteral("가나") + emojiEtcKept, emojiEtcRefused, 1},
        {"dropped at the end", drop, "가나", emojiEtc, QStringLiteral("가나") + emojiEtcKept, emojiEtcRefused, 1},
        {"pasted over the placeholder", paste, nullptr, pasted, QStringLiteral("AB 한글"),
         {QString::fromUtf8("\xF0\x9F\x98\x80")}, 1},
        {"typed over the placeholder", typeEach, nullptr, pasted, QStringLiteral("AB 한글"),
         {QString::fromUtf8("\xF0\x9F\x98\x80")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ScriptedMessages messages;
        label->SetCaption(c.caption ? QString::fromUtf8(c.caption) : labelPlaceholderText);
        TmcMemoBox& editor = open();
        if (c.caption)
            editor.moveCursor(QTextCursor::End);
        c.enter(editor, c.entered);
        ASSERT_EQ(messages.Shown.size(), c.warnings);
        EXPECT_EQ(messages.Shown[0].Icon, MessageIcon::Warning);
        const QString told = messages.Texts().join(u'\n');
        for (const QString& named : c.refused)
            EXPECT_TRUE(told.contains(u'\'' + named + u'\'')) << named.toStdString() << " in " << told.toStdString();
        EXPECT_FALSE(told.contains(u'Ω')) << "code page 949 holds it";
        EXPECT_EQ(label->Caption(), c.kept);
        EXPECT_EQ(editor.toPlainText(), c.kept) << "the editor shows what the caption holds";
        // Typing goes on after the warning, where the change ended.
        QKeyEvent more(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("다"));
        QApplication::sendEvent(&editor, &more);
        EXPECT_EQ(label->Caption(), c.kept + QStringLiteral("다"));
        elsewhere.setFocus(Qt::MouseFocusReason);
        releaseDeletedWidgets();
    }
}

// One undo takes back a paste whose refused characters were left out, so
// the undo never brings them back.
TEST_F(InPlaceEditorTest, UndoTakesBackTheWholePaste)
{
    ScriptedMessages messages;
    label->SetCaption(QStringLiteral("가나"));
    TmcMemoBox& editor = open();
    editor.moveCursor(QTextCursor::End);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("A\xF0\x9F\x98\x80" "B"));
    editor.paste();
    ASSERT_EQ(label->Caption(), QStringLiteral("가나AB"));
    editor.undo();
    EXPECT_EQ(editor.toPlainText(), QStringLiteral("가나"));
    EXPECT_EQ(label->Caption(), QStringLiteral("가나"));
    EXPECT_EQ(messages.Shown.size(), 1u);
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
