#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QTimer>
#include <QVector>
#include <QWidget>

#include <functional>

class RegionEditing;

// How the region is marked with the mouse.
enum class RegionTool { None = 0, Rectangle = 1, RoundRect = 2, Ellipse = 3, FreeHand = 4 };
// How the region's outline shows: not at all, as a still dashed line, or
// as a dashed line that runs round it.
enum class FrameStyle { None = 0, Static = 1, Animated = 2 };

// The image editor's picture, shown at a scale inside its scroll area with
// the region's frame and the floating piece. It marks new regions with the
// current tool and hands presses on the picture to the editor in picture
// pixels.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(RegionEditing& editing, QWidget* parent = nullptr);

    // Display pixels per picture pixel.
    double Scale() const { return scale_; }
    // The widget becomes the picture's size times the scale, rounded with
    // halves to even.
    void SetScale(double scale);
    RegionTool Tool = RegionTool::Rectangle;
    FrameStyle Frame = FrameStyle::Animated;
    void SetFrame(FrameStyle frame);
    // The picture pixel under a display point (truncated).
    QPoint PicturePoint(QPoint display) const;
    // The picture changed size: the widget follows.
    void PictureChanged();

    // A press on the picture with the left button: true when it lifted the
    // piece, so the view lets the editor drag it.
    std::function<bool(QPoint)> Pressed;
    std::function<void(QPoint)> Dragged;
    std::function<void(QPoint)> Released;
    // A region was marked, in picture pixels.
    std::function<void(const QPainterPath&)> RegionMarked;

    // The outline a tool marks between two picture points.
    static QPainterPath ToolPath(RegionTool tool, QPoint from, QPoint to);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    RegionEditing& editing_;
    double scale_ = 1.0;
    QTimer frameTimer_;
    int dashOffset_ = 0;
    bool dragging_ = false;
    bool marking_ = false;
    QPoint markStart_;
    QPoint markEnd_;
    QVector<QPointF> freeHand_;
};
