#include "mc_memo_box.h"

#include "mc_label.h"
#include "stored_text.h"
#include "text_wrap.h"

#include "platform/tcolor.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {

constexpr TColor clMoneyGreen = 0xC0DCC0;

}  // namespace

TmcMemoBox::TmcMemoBox(TMCLabel& label, QWidget* parent) : QPlainTextEdit(parent), label_(&label)
{
    hide();
    // The text should sit where the label draws it: no frame, no margin and
    // no scroll bars between the two.
    setFrameStyle(QFrame::NoFrame);
    document()->setDocumentMargin(0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab leaves the editor, as it leaves any other edit box of the program.
    setTabChangesFocus(true);
    setFont(label.ScreenFont());
    QPalette colors = palette();
    colors.setColor(QPalette::Base, platform::toQColor(clMoneyGreen));
    colors.setColor(QPalette::Text, platform::toQColor(label.Font().Color));
    setPalette(colors);

    setPlainText(SplitTextLines(label.Caption()).join(u'\n'));
    connect(this, &QPlainTextEdit::textChanged, this, &TmcMemoBox::TextChanged);
    // The first fill counts as a change: the caption takes the editor's form
    // of the text, and the editor takes its place over the label.
    TextChanged();
    if (toPlainText() == labelPlaceholderText)
        selectAll();
}

void TmcMemoBox::TextChanged()
{
    if (label_ == nullptr)
        return;
    // Captions keep CR LF between lines, as the label records store them.
    const QString caption = toPlainText().split(u'\n').join(QStringLiteral("\r\n"));
    if (!AcceptStoredText(this, label_->Caption(), caption)) {
        TakeBackLastChange();
        return;
    }
    label_->SetCaption(caption);
    setGeometry(label_->Left(), label_->Top(), label_->Width(), label_->Height() + 5);
}

void TmcMemoBox::TakeBackLastChange()
{
    // The caption still holds the text before the change (typed, pasted or
    // dropped): the part that differs is put back, the cursor after it, so
    // the rest of the editing, and its undo, go on.
    const QString now = toPlainText();
    const QString before = SplitTextLines(label_->Caption()).join(u'\n');
    qsizetype head = 0;
    while (head < now.size() && head < before.size() && now.at(head) == before.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now.at(now.size() - 1 - tail) == before.at(before.size() - 1 - tail))
        ++tail;
    const QSignalBlocker quiet(this);
    QTextCursor cursor(document());
    cursor.setPosition(static_cast<int>(head));
    cursor.setPosition(static_cast<int>(now.size() - tail), QTextCursor::KeepAnchor);
    cursor.insertText(before.mid(head, before.size() - head - tail));
    setTextCursor(cursor);
}

void TmcMemoBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A context menu or a switch to another window takes the focus only for
    // a while; the editing goes on when it comes back.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    Close();
}

void TmcMemoBox::Close()
{
    TMCLabel* label = label_;
    if (label == nullptr)
        return;
    label_ = nullptr;
    label->Designer().SetTextEditing(false);
    label->Editing = false;
    label->SetVisible(true);
    // Released once the focus change that got here has finished with it.
    deleteLater();
    label->Designer().ShowGrabHandles(*label);
}
