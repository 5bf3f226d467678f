#pragma once

#include "mc_custom_label.h"
#include "shape_styles.h"
#include "word_art_painter.h"

#include <QPainterPath>

// One line of text on a turned line, or round a circle for round CD
// labels, with a flat or stepped shadow. Its caption, font and colours are
// the text objects'; the layout, hit test, drag frame and rubber-band test
// follow the drawn shape.
class TMCWordArt : public TMCCustomLabel {
public:
    explicit TMCWordArt(TMCGraphicHost& designer);

    // The setters store a changed value and repaint; both angles are
    // brought into 0..359 first.
    std::uint8_t WordartType() const { return style_.Type; }
    void SetWordartType(std::uint8_t type);
    int Angle() const { return style_.Angle; }
    void SetAngle(int degrees);
    int RotateAngle() const { return style_.RotateAngle; }
    void SetRotateAngle(int degrees);
    // The angles as a design stores them, whatever their turn: a design
    // read and saved again keeps its bytes, and drawing takes any angle.
    void SetStoredAngles(int angle, int rotateAngle);
    std::uint8_t ArcDirection() const { return style_.ArcDirection; }
    void SetArcDirection(std::uint8_t direction);
    bool ShowGuide() const { return showGuide_; }
    void SetShowGuide(bool show);
    bool ShowShadow() const { return style_.ShowShadow; }
    void SetShowShadow(bool show);
    TColor ShadowColor() const { return style_.ShadowColor; }
    void SetShadowColor(TColor color);
    int ShadowAngle() const { return style_.ShadowAngle; }
    void SetShadowAngle(int degrees);
    long double ShadowDistance() const { return style_.ShadowDistance; }
    void SetShadowDistance(long double mm);
    bool Shadow3D() const { return style_.Shadow3D; }
    void SetShadow3D(bool stepped);
    TColor Shadow3DColor() const { return style_.Shadow3DColor; }
    void SetShadow3DColor(TColor color);
    int Total3DStep() const { return style_.Total3DStep; }
    void SetTotal3DStep(int steps);
    const WordArtStyle& Style() const { return style_; }

    bool HitTest(int x, int y) const override;
    void DrawDragFrame(QRect rect) override;
    bool IntersectsRect(QRect band, bool partial) const override;
    void FitToSheet() override;
    void CenterOnSheet() override;
    // The text classes' mask; with $FFFF from word art every word-art
    // property too.
    bool ApplyStyle(const TMCGraphic& source, int mask) override;
    // Just drawn or edited: the word-art dialog; Cancel drops a new object.
    // After OK the box grows to hold the text (FitBoxToText).
    bool EditProperties(TEditMode mode) override;
    // Straight text turned by its angle is centred in the box and cut by
    // it: a box too small for it (one just drawn for the default 30 degrees
    // and a few syllables) grows to hold the turned text, with room for the
    // devices whose fonts round up, keeping its top-left corner. Arc text,
    // an empty text and a box large enough stay as they are.
    void FitBoxToText();
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;
    // The guide is never printed.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;

    // The area that counts as the object over `box` (canvas pixels): the
    // turned text box, or the ring band of arc text (the sector its text
    // covers when it is shorter than the band's middle circle).
    QPainterPath Area(const QRect& box) const;

private:
    void Changed();
    bool EmptyText() const { return Caption().trimmed().isEmpty(); }

    WordArtStyle style_;
    bool showGuide_ = false;
};
