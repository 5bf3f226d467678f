#pragma once

#include "maze_drawing.h"

#include <QDialog>
#include <QImage>
#include <QString>

#include <cstdint>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;

// One maze as the controls describe it, read once so that the screen and
// the paper show the same maze.
struct MazeChoices {
    int XCells = 20;
    int YCells = 15;
    std::uint32_t Seed = 19937;
    MazeLook Look;
};

// The maker's lines at the foot of a printed maze; the caller reads them
// from the settings.
struct MazeFooter {
    QString CompanyLine;
    QString WebAddress;
};

// Draws `choices` on a landscape page of `pageSize` pixels with a 5 %
// margin and the footer below it; answers the solution's length. The
// caller sees first that the page holds the cells (MazePictureSize).
int DrawMazePage(QPainter& painter, QSize pageSize, const MazeChoices& choices, const MazeFooter& footer);

// The maze game window: a random maze of the chosen size, redrawn on every
// change, that prints where `printer` (not owned) prints, leaving it as it
// was, and saves as a bitmap.
class TFormMazeMaker : public QDialog {
    Q_OBJECT
public:
    TFormMazeMaker(const QPrinter& printer, const MazeFooter& footer, QWidget* parent = nullptr);

    QScrollArea* ScrollBox1 = nullptr;
    QLabel* ImageMaze = nullptr;
    QSpinBox* SpinEditXCells = nullptr;
    QSpinBox* SpinEditYCells = nullptr;
    QSpinBox* SpinEditXPixels = nullptr;
    QSpinBox* SpinEditYPixels = nullptr;
    QGroupBox* RadioGroupPathStyle = nullptr;  // "선", "블록"
    QRadioButton* PathStyleLine = nullptr;
    QRadioButton* PathStyleBlocks = nullptr;
    QGroupBox* RadioGroupPathColor = nullptr;  // "무지개", "같은색"
    QRadioButton* PathColorRainbow = nullptr;
    QRadioButton* PathColorSingle = nullptr;
    QFrame* ShapeColor = nullptr;
    QLineEdit* EditRandSeed = nullptr;
    QLabel* LabelRandSeed = nullptr;
    QLabel* LabelLength = nullptr;
    QCheckBox* CheckBoxShowPath = nullptr;
    QPushButton* ButtonNewMaze = nullptr;
    QPushButton* ButtonPrint = nullptr;
    QPushButton* ButtonSave = nullptr;

    // The maze the controls describe; a seed that is not a number gives
    // 19937.
    MazeChoices Choices() const;
    // The picture on screen, one pixel larger each way than the pixel
    // fields, or than the cells need where the fields are too small for
    // them (MazePictureSize).
    const QImage& Picture() const { return picture_; }
    QColor PathColor() const { return pathColor_; }

    void UpdateMaze();
    // A seed from the clock, then a new drawing.
    void ButtonNewMazeClick();
    void ButtonPrintClick();
    void ButtonSaveClick();
    // The colour dialog for the single path colour.
    void ShapeColorClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QPrinter& printer_;
    MazeFooter footer_;
    QColor pathColor_ = Qt::red;
    QImage picture_;
};
