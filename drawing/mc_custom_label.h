#pragma once

#include "mc_graphic.h"
#include "text_block.h"

#include "platform/font.h"
#include "platform/tcolor.h"

#include <QFont>
#include <QString>
#include <QStringList>

// Common base of the text objects: a block of text wrapped to the object's
// width, placed top, centre or bottom, with a row distance between lines,
// drawn on screen and in thumbnails. The text is wrapped once into
// DisplayLines (WrapLines) and painted from there, so a zoom keeps the break
// points of the last wrap until something re-wraps it.
class TMCCustomLabel : public TMCGraphic {
public:
    explicit TMCCustomLabel(TMCGraphicHost& designer);

    // The text as the user set it.
    QString Caption() const { return caption_; }
    // A changed text repaints, re-wraps on a canvas, then re-applies the
    // automatic height and marks the design modified on a canvas.
    void SetCaption(const QString& caption);
    // The text to wrap, show and measure.
    virtual QString GetDisplayText() const;

    const TFont& Font() const { return font_; }
    // Every font change re-wraps (on a canvas) and re-applies the automatic
    // height, marks the design modified and re-places the grab handles. A
    // size the design cannot store becomes the nearest it can.
    void SetFont(const TFont& font);
    void SetFontName(const QString& name);
    void SetFontSize(int points);
    void SetFontStyle(std::uint8_t styleBits);
    void SetFontColor(TColor color);
    // The font as the object draws it on screen at its zoom.
    QFont ScreenFont() const;

    // Background colour, painted unless the object is transparent.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // These setters do nothing for an unchanged value; otherwise they store
    // it, mark the design modified when the object sits on a canvas and
    // repaint. AutoSize and WordWrap also re-apply the automatic height.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool AutoSize() const { return autoSize_; }
    virtual void SetAutoSize(bool autoSize);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);
    // Row distance in millimetres; its meaning depends on WordWrapBase.
    long double RowDist() const { return rowDist_; }
    void SetRowDist(long double mm);
    // True: a line that does not fit breaks after its last space that fits
    // ("단어단위"); false: after its last character that fits ("글자단위").
    bool WordWrapGubun() const { return wordWrapGubun_; }
    void SetWordWrapGubun(bool byWord);
    // wwbMinimum ("최소") or wwbFixed ("고정").
    int WordWrapBase() const { return wordWrapBase_; }
    void SetWordWrapBase(int base);
    // Stores and repaints; the design is not marked modified.
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool show);

    const QStringList& SourceLines() const { return sourceLines_; }
    const QStringList& DisplayLines() const { return displayLines_; }
    // Rebuilds the display lines from the display text at the object's
    // current width and screen font.
    void WrapLines();

    // Pixels the display lines take on screen at the object's zoom.
    int BlockHeight() const;
    // While a record is being read the automatic height waits; Loaded ends
    // the reading and applies it.
    void BeginLoading() { loading_ = true; }
    virtual void Loaded();

    // Copies the text look of another text object; other kinds change
    // nothing. Mask bits: $1 Color, $2 font name, $4 font size, $8 font
    // style, $10 font colour, $20 Alignment, $40 Layout, $80 Transparent,
    // $100 AutoSize, $200 WordWrap, $400 RowDist. Always true.
    bool ApplyStyle(const TMCGraphic& source, int mask) override;
    void DrawTo(QPainter& painter, long double scale) const override;
    void EndResize(int x, int y) override;
    // An auto-sized object takes its height from its text and refuses.
    bool ResizeBy(int dx, int dy) override;
    void FitToSheet() override;
    void Paint(QPainter& painter) const override;

protected:
    // Records `text` as a text box that wraps itself at the printer's
    // resolution, clipped to the label cell: the print of every text kind,
    // which differ only in the text they print.
    void PrintTextBox(const QString& text, TmcCanvas& canvas, long double offsetX, long double offsetY,
                      long double clipAdjustX, long double clipAdjustY) const;
    // Sets the height to the text block (when AutoSize is on and no record
    // is being read).
    void AdjustHeight();
    // The corner marks of the text area, as the canvas shows them.
    void PaintTextBorder(QPainter& painter) const;

private:
    // A setter changed something that shows: modified on a canvas, repaint.
    void Changed();
    void FontChanged();
    TextBlockStyle BlockStyle(int lineHeight, int rowDistance) const;
    int ZoomedPoints() const;

    QString caption_;
    TFont font_;
    TColor color_ = clWindow;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = false;
    TTextLayout layout_ = tlTop;
    bool wordWrap_ = false;
    bool showAccelChar_ = false;
    bool transparent_ = true;
    long double rowDist_ = 0;
    bool wordWrapGubun_ = true;
    int wordWrapBase_ = wwbMinimum;
    bool loading_ = false;
    QStringList sourceLines_;
    QStringList displayLines_;
};

// Words the text objects start with, and that the in-place editor selects so
// the first keystroke replaces them.
inline const QString labelPlaceholderText = QStringLiteral("내용을 입력하세요");
