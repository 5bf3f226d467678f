#include "mc_memo_box.h"

#include "mc_label.h"
#include "stored_text.h"
#include "text_wrap.h"

#include "platform/tcolor.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTextCursor>

#include <utility>
#include <vector>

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
    const QString entered = toPlainText();
    const QString storable = StorableText(this, label_->Caption(), entered);
    if (storable != entered)
        ShowOnly(storable);
    // Captions keep CR LF between lines, as the label records store them.
    label_->SetCaption(storable.split(u'\n').join(QStringLiteral("\r\n")));
    setGeometry(label_->Left(), label_->Top(), label_->Width(), label_->Height() + 5);
}

void TmcMemoBox::ShowOnly(const QString& storable)
{
    // The storable text is the editor's without some characters: matched
    // from the start, every unit that does not match is one of them. They
    // are taken out run by run, the last first, as one undo step with the
    // change that brought them, so the cursor keeps its place in the rest
    // and an undo takes the whole change back.
    const QString now = toPlainText();
    std::vector<std::pair<int, int>> runs;  // start and end in the editor's text
    for (qsizetype i = 0, kept = 0; i < now.size(); ++i) {
        if (kept < storable.size() && now.at(i) == storable.at(kept)) {
            ++kept;
        } else if (!runs.empty() && runs.back().second == i) {
            ++runs.back().second;
        } else {
            runs.emplace_back(static_cast<int>(i), static_cast<int>(i + 1));
        }
    }
    const QSignalBlocker quiet(this);
    QTextCursor cursor(document());
    cursor.joinPreviousEditBlock();
    for (auto run = runs.crbegin(); run != runs.crend(); ++run) {
        cursor.setPosition(run->first);
        cursor.setPosition(run->second, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    cursor.endEditBlock();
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
