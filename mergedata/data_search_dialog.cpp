/*
 * Builds the data search dialog: a fixed list of field names, a keyword line, and buttons labelled
 * find and close from AcceptRejectButtons. Callers fill the list with SetFieldNames before showing
 * the dialog. After it closes they read FieldName and Keyword.
 */
#include "data_search_dialog.h"

#include "platform/dialog_buttons.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfmDataSearch::TfmDataSearch(QWidget* parent)
    : QDialog(parent), cbFieldName_(new QComboBox), edKeyword_(new QLineEdit)
{
    setObjectName(QStringLiteral("fmDataSearch"));
    setWindowTitle(QStringLiteral("자료검색"));
    cbFieldName_->setObjectName(QStringLiteral("cbFieldName"));
    // The list is not editable, so FieldName can give only one of the offered names or an empty
    // string.
    cbFieldName_->setEditable(false);
    edKeyword_->setObjectName(QStringLiteral("edKeyword"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("필드이름:"), cbFieldName_);
    fields->addRow(QStringLiteral("검색어:"), edKeyword_);

    QDialogButtonBox* buttons = AcceptRejectButtons(*this, QStringLiteral("찾기"), QStringLiteral("닫기"),
                                                    QStringLiteral("btFind"), QStringLiteral("btClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);
    setMinimumWidth(300);
}

void TfmDataSearch::SetFieldNames(const QStringList& names)
{
    cbFieldName_->clear();
    cbFieldName_->addItems(names);
    // With an empty list nothing is chosen, and FieldName then gives an empty string.
    cbFieldName_->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

QString TfmDataSearch::FieldName() const
{
    return cbFieldName_->currentText();
}

QString TfmDataSearch::Keyword() const
{
    return edKeyword_->text();
}
