#pragma once

#include <QPlainTextEdit>

class TMCLabel;

// The in-place editor of a text string: a multi-line edit laid over the
// hidden label, in the label's zoomed font. Every change of the text goes
// straight into the label's caption; characters the design cannot store
// are left out of it (the user is told which), the rest of the change
// kept and the editing going on. The editor follows the label's (automatic)
// height. Losing the focus ends the editing and releases the editor.
class TmcMemoBox : public QPlainTextEdit {
    Q_OBJECT
public:
    TmcMemoBox(TMCLabel& label, QWidget* parent);

    // The label is going away: the editor no longer touches it.
    void Detach() { label_ = nullptr; }

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void TextChanged();
    // Makes the editor show `storable`, the text it holds without the
    // characters that were refused.
    void ShowOnly(const QString& storable);
    void Close();

    TMCLabel* label_;
};
