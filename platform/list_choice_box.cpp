#include "list_choice_box.h"

#include <QKeyEvent>
#include <QWheelEvent>

ListChoiceBox::ListChoiceBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
}

void ListChoiceBox::keyPressEvent(QKeyEvent* event)
{
    // What would move the choice stops here: the arrows and the page keys
    // (but Alt+arrow, which opens the list) and a letter's search. The rest
    // opens the list (F4, Space) or goes on to the window (Tab, Enter, Esc).
    bool moves = false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        moves = !event->modifiers().testFlag(Qt::AltModifier);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        moves = true;
        break;
    case Qt::Key_Space:
        break;
    default:
        moves = !event->text().isEmpty() && event->text().at(0).isPrint();
    }
    if (moves)
        event->accept();
    else
        QComboBox::keyPressEvent(event);
}

void ListChoiceBox::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void ListChoiceBox::inputMethodEvent(QInputMethodEvent* event)
{
    event->accept();
}
