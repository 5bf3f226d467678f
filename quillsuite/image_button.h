#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button drawn entirely from three pictures of its own: normal, with the
// pointer over it and pressed. With AutoSize it takes the normal picture's
// size. One click comes on a release inside after a press on the button.
class TmcImageButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Shown { Normal, Over, Pressed };

    explicit TmcImageButton(QWidget* parent = nullptr);

    // The pictures are copied; assigning the normal picture also shows it.
    QPixmap PictureNormal() const { return normal_; }
    void SetPictureNormal(const QPixmap& picture);
    QPixmap PictureOver() const { return over_; }
    void SetPictureOver(const QPixmap& picture) { over_ = picture; }
    QPixmap PicturePressed() const { return pressed_; }
    void SetPicturePressed(const QPixmap& picture) { pressed_ = picture; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool on);

    Shown ShownPicture() const { return shown_; }
    bool PointerInside() const { return inside_; }

    QSize sizeHint() const override;

signals:
    void MouseEnter(TmcImageButton* button);
    void MouseLeave(TmcImageButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void showPicture(Shown picture);
    void pointerEntered();
    void pointerLeft();
    void applyAutoSize();

    QPixmap normal_;
    QPixmap over_;
    QPixmap pressed_;
    bool autoSize_ = true;
    bool inside_ = false;
    bool leftHeld_ = false;  // a left press began on the button and is still held
    Shown shown_ = Shown::Normal;
};
