#pragma once

#include <QWidget>

class QAction;
class QToolButton;
class QVBoxLayout;

// One group of the side menu: a header button that opens and closes a list
// of items. Unlike QToolBox, any number of groups stay open together.
class MenuGroup : public QWidget {
    Q_OBJECT
public:
    MenuGroup(const QString& title, bool open, QWidget* parent = nullptr);

    // Adds an item that triggers `action`; the action's caption may hold a
    // line break, and its hint becomes the item's tooltip.
    void AddItem(QAction* action);
    bool IsOpen() const;
    QToolButton* Header() const { return header_; }

private:
    QToolButton* header_;
    QWidget* items_;
    QVBoxLayout* itemLayout_;
};
