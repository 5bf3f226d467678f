#include "folder_edit.h"

#include "platform/file_dialogs.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

FolderEdit::FolderEdit(const QString& title, QWidget* parent)
    : QWidget(parent), title_(title), edit_(new QLineEdit(this)), button_(new QToolButton(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_, 1);
    button_->setText(QStringLiteral("..."));
    row->addWidget(button_);
    setFocusProxy(edit_);
    connect(button_, &QToolButton::clicked, this, [this] {
        const QString chosen = FileDialogs().ExistingFolder(this, title_, edit_->text());
        if (!chosen.isEmpty())
            edit_->setText(chosen);
    });
}

QString FolderEdit::Text() const
{
    return edit_->text();
}

void FolderEdit::SetText(const QString& text)
{
    edit_->setText(text);
}
