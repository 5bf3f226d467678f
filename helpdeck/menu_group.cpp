/*
 * Builds one collapsible group of the side menu: a checkable header whose toggled signal swaps its
 * arrow and shows or hides the panel of items. Each item is a flat push button that triggers a
 * QAction, so the command and its hint live in the action. The header's checked state is the
 * group's open state.
 */
#include "menu_group.h"

#include <QAction>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

MenuGroup::MenuGroup(const QString& title, bool open, QWidget* parent)
    : QWidget(parent), header_(new QToolButton(this)), items_(new QWidget(this)), itemLayout_(new QVBoxLayout(items_))
{
    header_->setText(title);
    header_->setCheckable(true);
    header_->setChecked(open);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A group created closed starts with its panel hidden and a right arrow, the same state the
    // toggled handler gives on uncheck.
    header_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    header_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header_->setStyleSheet(QStringLiteral(
        "QToolButton { background: #c9d9f2; border: 1px solid #8aa6d6; font-weight: bold; padding: 4px; }"));
    items_->setVisible(open);
    itemLayout_->setContentsMargins(4, 2, 4, 6);
    itemLayout_->setSpacing(0);
    connect(header_, &QToolButton::toggled, this, [this](bool checked) {
        header_->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
        items_->setVisible(checked);
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header_);
    layout->addWidget(items_);
}

void MenuGroup::AddItem(QAction* action)
{
    // Only carriage returns are removed, so a caption written with "\r\n" keeps its "\n" and
    // breaks into two lines on the button.
    auto* item = new QPushButton(QString(action->text()).remove(u'\r'), items_);
    // Named after the action, e.g. alIntro gives item_alIntro, so an item can be found by its
    // command's name.
    item->setObjectName(QStringLiteral("item_") + action->objectName());
    item->setFlat(true);
    item->setCursor(Qt::PointingHandCursor);
    item->setToolTip(action->toolTip());
    item->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 3px 6px; color: #1f3f7a; }"
                                       "QPushButton:hover { text-decoration: underline; }"));
    // The button only triggers the action, so a disabled action ignores the click.
    connect(item, &QPushButton::clicked, action, &QAction::trigger);
    itemLayout_->addWidget(item);
}

bool MenuGroup::IsOpen() const
{
    // The checked state is used rather than the panel's visibility, so a group still counts as
    // open while its window is hidden.
    return header_->isChecked();
}
