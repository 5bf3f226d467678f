#include "find_select_dialog.h"

#include "platform/dialog_buttons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// A titled box of radio buttons numbered from 0, the first on.
QGroupBox* radioGroup(const QString& title, const QString& objectName, const QStringList& captions,
                      QButtonGroup*& group, QWidget* owner)
{
    auto* box = new QGroupBox(title);
    box->setObjectName(objectName);
    auto* layout = new QVBoxLayout(box);
    group = new QButtonGroup(owner);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions.at(i));
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->button(0)->setChecked(true);
    return box;
}

}  // namespace

TfmFindSelect::TfmFindSelect(QWidget* parent) : QDialog(parent), cbFieldName(new QComboBox), edKeyword(new QLineEdit)
{
    setObjectName(QStringLiteral("fmFindSelect"));
    setWindowTitle(QStringLiteral("조건검색 & 선택"));
    cbFieldName->setObjectName(QStringLiteral("cbFieldName"));
    edKeyword->setObjectName(QStringLiteral("edKeyword"));
    // Whatever field is chosen, the keyword is typed next.
    connect(cbFieldName, &QComboBox::currentIndexChanged, edKeyword, [this] { edKeyword->setFocus(); });

    auto* fields = new QFormLayout;
    fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
    fields->addRow(QStringLiteral("필드이름"), cbFieldName);
    fields->addRow(QStringLiteral("검색어 (포함된 임의의 문자열 가능)"), edKeyword);

    auto* choices = new QHBoxLayout;
    choices->addWidget(radioGroup(QStringLiteral("검색범위"), QStringLiteral("rgSelectRange"),
                                  {QStringLiteral("현재그룹"), QStringLiteral("전체그룹")}, rgSelectRange, this));
    choices->addWidget(radioGroup(QStringLiteral("검색결과 선택구분"), QStringLiteral("rgSelectGubun"),
                                  {QStringLiteral("선택"), QStringLiteral("선택해제"), QStringLiteral("반전")},
                                  rgSelectGubun, this));

    QDialogButtonBox* buttons = AcceptRejectButtons(*this, QStringLiteral("찾기"), QStringLiteral("닫기"),
                                                    QStringLiteral("btFind"), QStringLiteral("btClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(choices);
    layout->addWidget(buttons);
    setMinimumWidth(340);
}

void TfmFindSelect::SetFieldNames(const QStringList& names)
{
    cbFieldName->clear();
    cbFieldName->addItems(names);
    cbFieldName->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

QString TfmFindSelect::FieldName() const
{
    return cbFieldName->currentText();
}

QString TfmFindSelect::Keyword() const
{
    return edKeyword->text();
}

int TfmFindSelect::SelectRange() const
{
    return rgSelectRange->checkedId();
}

int TfmFindSelect::SelectGubun() const
{
    return rgSelectGubun->checkedId();
}

void TfmFindSelect::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edKeyword->setFocus();
}
