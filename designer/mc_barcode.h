#pragma once

#include "merge_barcode.h"

#include "barcode/symbology.h"
#include "drawing/page_metafile.h"
#include "platform/font.h"
#include "platform/tcolor.h"

#include <QString>

class TmcObjectFactory;

// A linear barcode on the label. It draws no bars itself: it pushes its
// settings into its canvas's 1-D barcode control and keeps the control's
// vector picture, which the canvas shows, thumbnails draw and printing
// records. Its data is fixed, a field of the canvas's data source, or a
// serial number that advances label by label.
class TMCBarcode : public TMCMergeBarcode {
public:
    explicit TMCBarcode(TmcObjectFactory& factory);

    TmcDataGubun DataGubun = dgFixed;
    // The serial range and step; the end is kept and edited but never
    // compared.
    long double SerialStart = 1, SerialEnd = 1, SerialStep = 1;
    QString Prefix, Suffix;
    // Digits of the zero-padded number.
    int NumberWidth = 1;
    bool ZeroPad = false;
    // Whether each printed label moves the serial number on by itself.
    bool AutoAdvance = true;
    // The serial number the next label carries.
    long double CurrentSerial() const { return currentSerial_; }

    // The look of the symbol, as the 1-D control names it.
    TTypBarCode Symbology = bcEan8;
    bool ShowLabels = false;
    bool BarTransparent = false;
    TColor BackgroundColor = 0, LinesColor = 0;
    int Angle = 0;
    bool StartStopLines = true;
    // The data encoded (a merge barcode shows "x" in its place while no
    // field is bound); a serial barcode's is the last number printed.
    QString BarcodeData() const { return data_; }
    void SetBarcodeData(const QString& data) { data_ = data; }
    // The font of the human-readable text. SetFont takes it without
    // rendering, for readers that render once when every value is in. A
    // size the design cannot store becomes the nearest it can, here and in
    // the font setters below.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    // The control's picture of the current data, 268 x 129 (654 x 129 for
    // long Code 128 data) logical pixels. A barcode read from a record (a
    // design opened, a paste, an undo) renders it here, when first needed.
    const TmcMetafile& Picture() const;
    // Renders the settings through the canvas's control now and repaints.
    void UpdatePicture();

    // Each changes the font, then renders.
    void SetFontName(const QString& name);
    void SetFontSize(int size);
    void SetFontStyle(std::uint8_t styleBits);
    void AssignFont(const TFont& font);
    // Copies from another 1-D barcode the font's name (mask 1), size (2)
    // and style (4); other kinds give nothing.
    bool ApplyStyle(const TMCGraphic& source, int mask) override;

    // The 1-D barcode dialog; a new barcode starts at "9771210107001" with
    // the look last used on the canvas. False after Cancel.
    bool EditProperties(TEditMode mode) override;
    void ResetSequence() override;
    void SetAutoAdvance(bool advance) override { AutoAdvance = advance; }
    void AdvanceSerial() override;
    // Records the picture over the object's box; a serial barcode first
    // renders the current number and afterwards moves it on, one that
    // follows a field the value at the record the data set is on.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    bool TakesRecordWhenPrinted() const override { return FollowsField(); }
    void Paint(QPainter& painter) const override;
    void DrawTo(QPainter& painter, long double scale) const override;

protected:
    bool FollowsField() const override { return DataGubun == dgField; }
    void TakeFieldValue(const QString& value) override { data_ = value; }
    void ShowData() override { UpdatePicture(); }
    void ShowDataLater() override;

private:
    // Sets every setting the object has on the canvas's control.
    void PushSettings() const;
    // PushSettings and takes the control's picture.
    void Render() const;

    TmcObjectFactory& canvas_;
    TFont font_;
    // Printing a serial barcode is a record of the object, yet it numbers
    // the labels and leaves the last number showing.
    mutable QString data_;
    mutable TmcMetafile picture_;
    // Read from a record and not rendered since.
    mutable bool pictureStale_ = false;
    mutable long double currentSerial_ = 0;
};
