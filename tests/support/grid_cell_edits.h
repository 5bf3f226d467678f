#pragma once

// Test-only: a data grid's cell edited in place as a user does it (F2, a
// text typed over the editor's or nothing, Enter), and the edits every data
// grid must store exactly, by the SQLite declaration of the field.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <vector>

struct GridCellEdit {
    const char* type;      // the field's declaration: DOUBLE, CURRENCY, INTEGER, BOOLEAN or DATETIME
    const char* stored;    // SQL literal the field holds before the edit
    const char* typed;     // typed over the editor's text; nullptr: F2 and Enter only
    const char* expected;  // SQLite's quote() of the field afterwards
    bool refused = false;  // the typed text is refused with a message
};

inline const std::vector<GridCellEdit>& GridCellEdits()
{
    static const std::vector<GridCellEdit> edits = {
        // Left as they were: the same value, to the last digit.
        {"DOUBLE", "1000000", nullptr, "1000000.0"},
        {"DOUBLE", "20000000", nullptr, "20000000.0"},
        {"DOUBLE", "3500000", nullptr, "3500000.0"},
        {"DOUBLE", "0.5", nullptr, "0.5"},
        {"DOUBLE", "0.000001", nullptr, "1.0e-06"},
        {"DOUBLE", "-2", nullptr, "-2.0"},
        {"DOUBLE", "1234567.89", nullptr, "1234567.89"},
        {"DOUBLE", "0.125", nullptr, "0.125"},
        {"DOUBLE", "1e20", nullptr, "1.0e+20"},
        {"DOUBLE", "1e300", nullptr, "1.0e+300"},
        {"CURRENCY", "1000000", nullptr, "1000000"},
        {"CURRENCY", "1234567.89", nullptr, "1234567.89"},
        {"CURRENCY", "0.000001", nullptr, "1.0e-06"},
        {"INTEGER", "1000000", nullptr, "1000000"},
        {"INTEGER", "-2", nullptr, "-2"},
        {"BOOLEAN", "1", nullptr, "1"},
        {"BOOLEAN", "0", nullptr, "0"},
        {"BOOLEAN", "NULL", nullptr, "NULL"},
        {"DATETIME", "'2026-12-15 00:00:00'", nullptr, "'2026-12-15 00:00:00'"},
        {"DATETIME", "'2026-12-15 14:30:00'", nullptr, "'2026-12-15 14:30:00'"},
        {"DOUBLE", "NULL", nullptr, "NULL"},
        // Typed: stored exactly, as the field's type.
        {"DOUBLE", "0.5", "0.000001", "1.0e-06"},
        {"DOUBLE", "0.5", "1234567.89", "1234567.89"},
        {"DOUBLE", "0.5", "-2", "-2.0"},
        {"DOUBLE", "0.5", "1,000,000", "1000000.0"},
        {"DOUBLE", "0.5", "100000000000000000000", "1.0e+20"},
        {"DOUBLE", "0.5", "", "NULL"},
        {"CURRENCY", "0", "20000000", "20000000"},
        {"CURRENCY", "0", "3500000.5", "3500000.5"},
        {"INTEGER", "0", "20000000", "20000000"},
        {"BOOLEAN", "1", "아니오", "0"},
        {"BOOLEAN", "0", "예", "1"},
        {"BOOLEAN", "NULL", "예", "1"},
        {"DATETIME", "'2026-12-15 00:00:00'", "2026-12-16", "'2026-12-16'"},
        // Refused: the field keeps its value.
        {"DOUBLE", "0.5", "abc", "0.5", true},
        {"CURRENCY", "1000000", "2500원", "1000000", true},
        {"INTEGER", "7", "1.5", "7", true},
        {"DATETIME", "'2026-12-15 00:00:00'", "내일", "'2026-12-15 00:00:00'", true},
    };
    return edits;
}

// The text an editor holds: a line's, a choice's, or a spin box's line.
inline QString EditorText(const QWidget* editor)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(editor))
        return line->text();
    if (const auto* choice = qobject_cast<const QComboBox*>(editor))
        return choice->currentText();
    if (const auto* spin = editor ? editor->findChild<QLineEdit*>() : nullptr)
        return spin->text();
    return QStringLiteral("(no editor)");
}

// F2 on the cell, `typed` over everything in the editor (a choice's item
// of that text is picked with the arrow keys), then Enter. Returns the editor's text as it
// opened, and its choices in `choices` when it offers some.
inline QString EditCellByKeys(QAbstractItemView& grid, const QModelIndex& cell, const char* typed,
                              QStringList* choices = nullptr)
{
    grid.setFocus();
    grid.setCurrentIndex(cell);
    grid.scrollTo(cell);
    QTest::keyClick(&grid, Qt::Key_F2);
    QWidget* editor = grid.indexWidget(cell);
    if (!editor)
        return QStringLiteral("(no editor)");
    const QString opened = EditorText(editor);
    auto* choice = qobject_cast<QComboBox*>(editor);
    if (choice && choices) {
        for (int item = 0; item < choice->count(); ++item)
            choices->append(choice->itemText(item));
    }
    if (typed && choice) {
        const int wanted = choice->findText(QString::fromUtf8(typed));
        for (int step = 0; step <= choice->count() && choice->currentIndex() != wanted; ++step)
            QTest::keyClick(editor, choice->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    } else if (typed) {
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Delete);
        const QString text = QString::fromUtf8(typed);
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(editor, text);
        } else {
            // Hangul comes as an input method commits it.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QApplication::sendEvent(editor, &commit);
        }
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return opened;
}
