#pragma once

#include "drawing/table_properties.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QTabWidget;
class TColorSwatch;

// "표 등록정보": a table's row and column counts, each row's and column's
// size, transparency and colour, and the table's fill and line. It works on
// its own copy of the rows and columns, so Cancel leaves the table as it was.
class TfmTableInfo : public QDialog {
    Q_OBJECT
public:
    explicit TfmTableInfo(QWidget* parent = nullptr);

    void SetProperties(const TableProperties& properties);
    TableProperties Properties() const;

    // The row and column the pages show, from 1.
    int CurrentRow() const { return currentRow_; }
    int CurrentCol() const { return currentCol_; }

private:
    // One of the two line pages: the row page or the column page.
    struct LinePage {
        bool rows;
        QLabel* title;
        QCheckBox* fixed;
        QDoubleSpinBox* size;
        QCheckBox* transparent;
        TColorSwatch* color;
    };

    QWidget* buildLinePage(LinePage& page, bool rows);
    void pageChanged(int index);
    // The count on the table page becomes the list's; the current line stays
    // within it.
    void takeCount(LinePage& page);
    void showLine(LinePage& page);
    void writeLine(LinePage& page);
    void moveLine(LinePage& page, int step);
    void writeAllLines(LinePage& page);
    TmcTableLine& line(const LinePage& page);
    int& current(const LinePage& page) { return page.rows ? currentRow_ : currentCol_; }
    int count(const LinePage& page) const { return page.rows ? lines_.RowCount() : lines_.ColCount(); }
    void fillAndLine();

    TableProperties values_;
    TmcTableList lines_;
    int currentRow_ = 1, currentCol_ = 1;
    // The change handlers stay off while a page is filled.
    bool filling_ = false;
    QTabWidget* pages_;
    QSpinBox* seRows_;
    QSpinBox* seCols_;
    LinePage rowPage_{}, colPage_{};
};

// Runs the table dialog on the values; true after OK.
bool RunTableDialog(TableProperties& properties);
