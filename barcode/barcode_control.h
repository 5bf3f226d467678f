#pragma once

#include "barcode/barcode_renderer.h"
#include "barcode/module_pattern.h"
#include "barcode/symbology.h"
#include "drawing/page_metafile.h"
#include "drawing/text_block.h"  // TAlignment, the class library's alignment
#include "platform/font.h"
#include "platform/pen_brush.h"
#include "platform/tcolor.h"

#include <QByteArray>
#include <QPicture>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>

class QPainter;

// The state of the 1-D barcode control: the data, the symbology and the
// options the drawing reads, the normalisation and validation that run before
// any drawing, and the error the last check left. Paint and Picture hand the
// state to the renderer (barcode_renderer.h), which does the geometry.

// A printed module is at least one printer dot. 65,535 modules at 1,200
// dots per inch make 1.39 m, longer than the long side of the largest
// standard sheet (A0, 1.19 m), so no symbol the program prints has more.
inline constexpr qsizetype MaxPrintableModules = 65535;
// Code 128 digit pairs, 11 modules for two characters, are the densest any
// linear symbology draws its data: longer data than this cannot make a
// printable symbol in any of them, and is refused before it is encoded.
inline constexpr qsizetype MaxBarcodeDataLength = MaxPrintableModules * 2 / 11;

// One byte in design files; the ordinals are stored.
enum TLastPaintError : std::uint8_t {
    erOK,
    erMustBe,                // a character is not one the symbology allows in its place (Codabar start/stop)
    erErrorInBarCode,        // validated data that the encoder still refused
    erCharOutOfSet,
    erSmallPaintBox,         // set by the drawing
    erOutOfSecurityBox,      // set by the drawing
    erBarcodeLengthInvalid,
    erFirstCharMustBeZero,   // UPC-E: the number system digit is not the symbology's
    erCharMustBeSpace,
    erCountCharMustBeEven,
    erEmptyCode
};

// A free text above or below the symbol.
struct TBarcodeCaption {
    bool Visible = true;
    QString Text;
    TFont Font{QStringLiteral("Arial"), 10, clWindowText, 0};
    bool AutoSize = true;
    TAlignment Alignment = taLeftJustify;
    bool AutoCaption = false;

    bool operator==(const TBarcodeCaption&) const = default;

    // With AutoCaption on, ISBN, ISSN and ISMN show their kind and the first
    // 13 characters of the data; other symbologies keep the text. The caption
    // shows exactly when it has text.
    void UpdateAutoCaption(TTypBarCode typ, const QByteArray& barCode);
};

// Horizontal lines across the symbol: a pen and how many.
struct TBarCodeHorzLines {
    TPen Pen;
    int LinesCount = 0;

    bool operator==(const TBarCodeHorzLines&) const = default;
};

class TCustomEAN {
public:
    TCustomEAN();

    // ---- data and symbology
    // The data in code page 949 bytes, the form the encoders read.
    const QByteArray& BarCode() const { return FBarCode; }
    // A change stores, normalises, updates the upper caption's automatic text
    // and fires OnChangeBarCode; the same text again does nothing.
    void SetBarCode(const QByteArray& value);
    // The data as text for the dialogs. A character code page 949 cannot
    // represent is kept in the data as the byte 0xFF, which no symbology
    // accepts: Validate refuses it at its place with erCharOutOfSet, and it
    // reads back as U+FFFD.
    QString BarCodeText() const;
    void SetBarCodeText(const QString& value);

    TTypBarCode TypBarCode() const { return FTypBarCode; }
    // A change loads the catalogue's sample as the data and its automatic
    // caption flag, widens the control to the minimum width and fires
    // OnChangeTypCode.
    void SetTypBarCode(TTypBarCode value);

    // CharSet of the current symbology.
    QByteArray SetOfChars() const;

    // ---- options read by the drawing
    bool ShowLabels() const { return FShowLabels; }
    void SetShowLabels(bool value) { Store(FShowLabels, value); }
    bool StartStopLines() const { return FStartStopLines; }
    void SetStartStopLines(bool value) { Store(FStartStopLines, value); }
    bool Ean13AddUp() const { return FEan13AddUp; }
    void SetEan13AddUp(bool value) { Store(FEan13AddUp, value); }
    bool FontAutoSize() const { return FFontAutoSize; }
    void SetFontAutoSize(bool value) { Store(FFontAutoSize, value); }
    bool Security() const { return FSecurity; }
    void SetSecurity(bool value) { Store(FSecurity, value); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { Store(FTransparent, value); }
    // Codabar takes its check character only with this on; Code 93 and
    // Code 128 always carry theirs.
    bool AutoCheckDigit() const { return FAutoCheckDigit; }
    void SetAutoCheckDigit(bool value) { Store(FAutoCheckDigit, value); }
    TColor LinesColor() const { return FLinesColor; }
    void SetLinesColor(TColor value) { Store(FLinesColor, value); }
    TColor BackgroundColor() const { return FBackgroundColor; }
    void SetBackgroundColor(TColor value) { Store(FBackgroundColor, value); }
    const QString& LabelMask() const { return FLabelMask; }
    void SetLabelMask(const QString& value) { Store(FLabelMask, value); }
    TFont Font{QStringLiteral("Arial"), 16, clWindowText, 0};

    // Whole quarter turns: (value div 90) * 90 mod 360, truncating toward
    // zero, so -90 stays -90.
    int Angle() const { return FAngle; }
    void SetAngle(int value);

    bool AutoSize() const { return FAutoSize; }
    // Switching on widens the control to the minimum width when narrower.
    void SetAutoSize(bool value);

    TBarcodeCaption Caption;
    TBarcodeCaption CaptionBottom;
    TBarCodeHorzLines HorzLines;

    // Kept with the control and copied by Assign; nothing else reads them.
    bool AutoInc = false;
    int AutoIncFrom = 0;
    int AutoIncTo = 0;
    QByteArray FirstBarCode;

    // ---- placement in pixels
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetBounds(int width, int height);
    // The encoded pattern's length for the current data plus 1 (1 when the
    // data does not encode).
    int MinWidth() const;

    // ---- checks and encoding
    TLastPaintError LastPaintError() const { return FLastPaintError; }
    // The drawing reports its own failures (small box, security box) here.
    void SetLastPaintError(TLastPaintError value) { FLastPaintError = value; }
    // For erCharOutOfSet, erCharMustBeSpace and erMustBe: the 1-based
    // position of the offending character in the tested text (ISBN, ISSN
    // and ISMN test the text without prefix and hyphens; a character code
    // page 949 cannot represent is reported at its place in the data) and
    // the character; 0 otherwise.
    int ErrorPosition() const { return FErrorPosition; }
    char ErrorChar() const { return FErrorChar; }

    // Checks `data` against the current symbology's rules and records the
    // outcome in LastPaintError and the error position. Data longer than
    // any printable symbol can carry is refused with erBarcodeLengthInvalid
    // in every symbology.
    bool Validate(const QByteArray& data);
    // The data with check digits and placeholders completed for the current
    // symbology (whatever AutoCheckDigit says); unchanged for symbologies
    // without such rules.
    QByteArray NormalizeBarCode(const QByteArray& data) const;
    // The pattern of `data` in the current symbology once it validates, else
    // an empty pattern. Data that validates but that the encoder refuses
    // sets erErrorInBarCode.
    ModulePattern Encode(const QByteArray& data);
    ModulePattern Encode() { return Encode(FBarCode); }

    // ---- drawing (barcode_paint.cpp)
    // The data the drawing encodes: BarCode, for ISBN without a leading
    // "978-" or "978" (the EAN 13 form puts the prefix back).
    QByteArray DrawingData() const;
    // The renderer's input for the current state: the pattern of
    // DrawingData (so LastPaintError holds its validation), the printed text
    // (EAN 13 digits for ISBN, ISSN and ISMN, "PZN - " and the data for PZN)
    // and every drawing option.
    BarcodeDrawing Drawing();
    // Draws the symbol into `rect`, turned by Angle, and leaves the outcome
    // in LastPaintError: erOK after a drawn symbol, the validation error
    // for refused data, erSmallPaintBox or erOutOfSecurityBox when the box
    // is too narrow. Fires OnPaint unless there was no data to draw.
    BarcodePaintResult Paint(QPainter& painter, const QRect& rect, bool onPrinter = false);
    // The size a design object's picture of this symbol has: 268 x 129, or
    // 654 x 129 for Code 128 and UCC/EAN 128 data over 20 characters.
    QSize PictureSize() const;
    // The symbol recorded through Paint at PictureSize cut to the part the
    // symbol fills (BarcodeSymbolFrame); the system clipboard is never
    // involved, so the user's clipboard survives.
    QPicture Picture();
    // The same recording as a design object keeps it: with that frame, and
    // with the drawing a printer makes in its place (BarcodePaperDrawing).
    TmcMetafile PagePicture();

    // ---- picture export (barcode_export.cpp), all at the control's size
    // Each returns true when a file was written. An empty name asks for one
    // through the program's save dialog, and asks before replacing a file
    // that exists; a cancelled question writes nothing.
    bool SaveBitmap(const QString& fileName);
    // Shows "Sorry, not supported." in an information box, then writes a GIF
    // that holds only the header, the four colours, the image descriptor
    // and the trailer: no pixel data.
    bool SaveGif(const QString& fileName);
    // Windows metafiles cannot be produced portably, so the vector form is
    // an SVG document. An empty name puts it on the clipboard instead.
    bool SaveMetafile(const QString& fileName);
    bool SaveWmf(const QString& fileName);
    bool SaveEmf(const QString& fileName);
    // By the upper-case extension: .BMP bitmap, .SVG/.WMF/.EMF SVG
    // document, .GIF header-only GIF; any other extension writes nothing.
    bool SaveToFile(const QString& fileName);
    // Every file is written whole or not at all (an AtomicFile): a file
    // already there stays as it was when a save fails. Why the last save
    // wrote no file, in Korean with the file's name; empty when it wrote
    // one, was cancelled or had nothing to write.
    const QString& SaveError() const { return saveError_; }
    // The user's explicit copies; Picture never touches the clipboard. The
    // metafile copy puts the SVG document there with a bitmap beside it.
    void CopyBitmapToClipboard();
    void CopyMetafileToClipboard();
    // The SVG document SaveMetafile writes.
    QByteArray SvgDocument();

    // Copies the stored state, the two change events and OnPaint, but not the font,
    // AutoCheckDigit, the placement, the error state or the host's repaint
    // and resize hooks, which belong to this control. The data is taken as
    // it is, without loading a sample or normalising.
    void Assign(const TCustomEAN& source);

    // ---- events
    std::function<void()> OnChangeBarCode;
    std::function<void()> OnChangeTypCode;
    std::function<void()> OnResize;
    // After a symbol was drawn: the rectangle handed to Paint and the data
    // drawn (DrawingData).
    std::function<void(const QRect&, const QByteArray&)> OnPaint;
    // Called whenever a value the drawing shows has changed.
    std::function<void()> OnRepaint;

private:
    struct Check {
        TLastPaintError error = erOK;
        bool passed = true;
        int position = 0;
        char character = 0;
    };
    Check Examine(const QByteArray& data) const;
    ModulePattern Dispatch(const QByteArray& data) const;
    // Paint with the renderer's input already made.
    BarcodePaintResult PaintDrawing(QPainter& painter, const QRect& rect, const BarcodeDrawing& drawing,
                                    bool onPrinter);
    void StoreBarCode(const QByteArray& value, bool normaliseUnchanged);
    // Keeps what a save's write said; true when it wrote the file.
    bool saved(const QString& failure);
    void Repaint() const;
    void WidenToMinWidth();
    template <typename T>
    void Store(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        Repaint();
    }

    QByteArray FBarCode;
    TTypBarCode FTypBarCode = bcEan13;
    bool FShowLabels = true;
    bool FStartStopLines = true;
    bool FEan13AddUp = true;
    bool FFontAutoSize = true;
    bool FSecurity = false;
    bool FAutoCheckDigit = true;
    bool FAutoSize = true;
    bool FTransparent = false;
    TColor FLinesColor = clBlack;
    TColor FBackgroundColor = clWhite;
    QString FLabelMask;
    int FAngle = 0;
    int FWidth = 0;
    int FHeight = 80;
    TLastPaintError FLastPaintError = erOK;
    int FErrorPosition = 0;
    char FErrorChar = 0;
    QString saveError_;
};
