#pragma once

#include "drawing/shape_properties.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QTabWidget;
class QWidget;
class TArrowStyleComboBox;
class TColorComboBoxEx;
class TColorSwatch;
class TFillStyleComboBox;
class TLineStyleComboBox;
class TLineWidthComboBox;

// Which parts of the shape dialog a caption opens: lines and arrows show
// colours and arrows without a fill, ellipses and tables colours only,
// rectangles colours and corners.
struct ShapeDialogPages {
    bool Fill = true;
    bool Corners = true;
    bool Arrows = false;
    bool operator==(const ShapeDialogPages&) const = default;
};
ShapeDialogPages ShapePagesForCaption(const QString& caption);

// "도형등록정보": fill and line of rectangles, ellipses, lines and arrows
// (and of tables, through their dialog), their corners and arrow heads. It
// works on plain values and knows nothing of the objects.
class TfmShapeInfo : public QDialog {
    Q_OBJECT
public:
    // `pixelsPerInch`: the screen's, which turns the line width between
    // millimetres and pixels.
    explicit TfmShapeInfo(int pixelsPerInch, QWidget* parent = nullptr);

    // Fills the controls from the values, the pages by their caption.
    void SetProperties(const ShapeProperties& properties);
    // What the controls say; the line width is the spin's.
    ShapeProperties Properties() const;

    TBrush SampleBrush() const { return brush_; }
    TPen SamplePen() const { return pen_; }

private:
    void buildLayout();
    void fillColorChosen(TColor color);
    void patternChosen(TBrushStyle style);
    void transparentToggled(bool transparent);
    void lineColorChosen(TColor color);
    void widthFromList(int pixels);
    void widthFromSpin(double mm);
    // A pen of 2 px or more is solid; the style list follows.
    void penWidthChanged(int pixels);
    void followFill();

    int pixelsPerInch_;
    ShapeProperties start_;
    TBrush brush_;
    TPen pen_;
    // Handlers stay off while the controls are filled.
    bool filling_ = false;

    QTabWidget* pages_;
    QWidget* fillGroup_;
    TColorComboBoxEx* cbBrushColor_;
    TColorSwatch* brushColorPanel_;
    TFillStyleComboBox* cbBrushStyle_;
    QCheckBox* cbBrushStyle2_;
    TColorComboBoxEx* cbLineColor_;
    TColorSwatch* lineColorPanel_;
    QCheckBox* cbMatchBrushColor_;
    TLineStyleComboBox* cbLineStyle_;
    TLineWidthComboBox* cbLineWidth_;
    QDoubleSpinBox* seLineWidth_;
    QDoubleSpinBox* seRoundWidth_;
    QDoubleSpinBox* seRoundHeight_;
    TArrowStyleComboBox* cbStartArrowStyle_;
    TArrowStyleComboBox* cbEndArrowStyle_;
    QDoubleSpinBox* seStartArrowSize_;
    QDoubleSpinBox* seEndArrowSize_;
    QWidget* shape1_;
};

// Runs the shape dialog on the values; true after OK.
bool RunShapeDialog(ShapeProperties& properties);
