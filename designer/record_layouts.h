#pragma once

// The stored layout of every record, field by field in stream order, with
// the stream version from which each gated field is in the record. Pictures
// and tables size what follows from their own counts; only their fixed parts
// are laid out here.

#include "object_records.h"
#include "record_fields.h"



namespace record_fields {

// Layout gates: the stream version from which a field is in the record.
inline constexpr int ReservedAndLockedFrom = 143;
inline constexpr int LayerFrom = 200;
inline constexpr int TextLineSpacingFrom = 220;
inline constexpr int BarcodeSerialFrom = 110;
inline constexpr int PictureNewLayoutFrom = 131;
inline constexpr int OldPictureClipArtFrom = 120;
inline constexpr int SheetLabelGubunFrom = 150;
inline constexpr int SheetClipAdjustFrom = 130;

// Largest value of each enumeration byte whose values the program knows.
inline constexpr std::uint8_t MaxBrushStyle = 7;     // bsSolid .. bsDiagCross
inline constexpr std::uint8_t MaxPenStyle = 6;       // psSolid .. psInsideFrame
inline constexpr std::uint8_t MaxFontStyleSet = 0x0F;  // bold, italic, underline, strike-out
inline constexpr std::uint8_t MaxAlignment = 2;
inline constexpr std::uint8_t MaxLayout = 2;
inline constexpr std::uint8_t MaxLineDirection = 4;  // ldLTRB .. ldNone
inline constexpr std::uint8_t MaxArrowStyle = 5;     // asNone .. asEllipse
inline constexpr std::uint8_t MaxDataGubun = 2;      // fixed, field, serial
inline constexpr std::uint8_t MaxLinearSymbology = 31;
inline constexpr std::uint8_t MaxPictureKind = 5;
inline constexpr std::uint8_t MaxWordArtType = 1;    // straight, arc
inline constexpr std::uint8_t MaxArcDirection = 1;   // clockwise, counter-clockwise
inline constexpr std::uint8_t MaxGradDirection = 3;  // left-right, right-left, top-bottom, bottom-top
inline constexpr std::uint8_t Max2DSymbology = 3;
inline constexpr std::uint8_t MaxPdfMode = 2;        // binary, text, numeric (PDF417 and MicroPDF417)
inline constexpr std::uint8_t MaxMicroPdfFormat = 33;  // FORMAT_1X11 .. FORMAT_4X44
inline constexpr std::uint8_t MaxDataMatrixEncoding = 5;  // ASCII .. AUTO
inline constexpr std::uint8_t MaxDataMatrixFormat = 30;   // AUTO, then 30 sizes
inline constexpr std::uint8_t MaxSheetStyle = 2;     // rectangle, ellipse, image
inline constexpr std::uint8_t MaxHoleStyle = 2;      // rectangle, ellipse, none
inline constexpr std::uint8_t MaxOrientation = 1;    // portrait, landscape

// The size takes one byte in a record, 0..255 points.
inline constexpr auto FontLayout = std::tuple{
    text(&TFont::Name, "font name"),
    points(&TFont::Size, "font size"),
    int32(&TFont::Color, "font colour"),
    choice(&TFont::StyleBits, MaxFontStyleSet, "font style"),
};

inline constexpr auto HeaderLayout = std::tuple{
    length(&ObjectHeader::Left, "left"),
    length(&ObjectHeader::Top, "top"),
    // A box may be empty: a level line has no height, and an object never
    // sized on the canvas is written with none.
    size(&ObjectHeader::Width, "width"),
    size(&ObjectHeader::Height, "height"),
    part(&ObjectHeader::Brush, std::tuple{
        int32(&BrushRecord::Color, "Color"),
        choice(&BrushRecord::Style, MaxBrushStyle, "brush style"),
    }),
    part(&ObjectHeader::Pen, std::tuple{
        int32(&PenRecord::Color, "Color"),
        choice(&PenRecord::Style, MaxPenStyle, "pen style"),
        size(&PenRecord::WidthMM, "pen width"),
    }),
    boolean(&ObjectHeader::MatchBrushColor, "MatchBrushColor"),
    int32(&ObjectHeader::GroupId, "GroupId"),
    since(ReservedAndLockedFrom,
          int32(&ObjectHeader::Reserved, "Reserved"),
          boolean(&ObjectHeader::Locked, "Locked")),
    since(LayerFrom, int32(&ObjectHeader::LayerId, "LayerId")),
};

// Shared by text labels, merge fields and user-defined strings.
inline constexpr auto TextBlockLayout = std::tuple{
    boolean(&TextBlockRecord::AutoSize, "AutoSize"),
    boolean(&TextBlockRecord::WordWrap, "WordWrap"),
    choice(&TextBlockRecord::Alignment, MaxAlignment, "alignment"),
    boolean(&TextBlockRecord::Transparent, "Transparent"),
    int32(&TextBlockRecord::Color, "Color"),
    choice(&TextBlockRecord::Layout, MaxLayout, "layout"),
    since(TextLineSpacingFrom,
          boolean(&TextBlockRecord::WordWrapGubun, "WordWrapGubun"),
          int32(&TextBlockRecord::WordWrapBase, "WordWrapBase"),
          length(&TextBlockRecord::RowDist, "row distance")),
    part(&TextBlockRecord::Font, FontLayout),
};

// The layout of each body that is laid out field by field.
template <class Body>
inline constexpr auto BodyLayout = std::tuple{};  // memos and ellipses store no body

template <>
inline constexpr auto BodyLayout<LabelRecord> = std::tuple{
    text(&LabelRecord::Caption, "Caption"),
    part(&LabelRecord::Text, TextBlockLayout),
};

template <>
inline constexpr auto BodyLayout<LineRecord> = std::tuple{
    choice(&LineRecord::LineDirection, MaxLineDirection, "line direction"),
    choice(&LineRecord::StartArrowStyle, MaxArrowStyle, "start arrow style"),
    length(&LineRecord::StartArrowSize, "start arrow size"),
    choice(&LineRecord::EndArrowStyle, MaxArrowStyle, "end arrow style"),
    length(&LineRecord::EndArrowSize, "end arrow size"),
};

template <>
inline constexpr auto BodyLayout<RectRecord> = std::tuple{
    length(&RectRecord::RoundWidth, "corner width"),
    length(&RectRecord::RoundHeight, "corner height"),
};

template <>
inline constexpr auto BodyLayout<DataRecord> = std::tuple{
    text(&DataRecord::DataField, "DataField"),
    part(&DataRecord::Text, TextBlockLayout),
};

template <>
inline constexpr auto BodyLayout<BarcodeRecord> = std::tuple{
    choice(&BarcodeRecord::DataGubun, MaxDataGubun, "barcode data source"),
    text(&BarcodeRecord::DataField, "DataField"),
    choice(&BarcodeRecord::Symbology, MaxLinearSymbology, "barcode symbology"),
    text(&BarcodeRecord::BarcodeData, "BarcodeData"),
    boolean(&BarcodeRecord::ShowLabels, "ShowLabels"),
    boolean(&BarcodeRecord::BarTransparent, "BarTransparent"),
    int32(&BarcodeRecord::BackgroundColor, "BackgroundColor"),
    int32(&BarcodeRecord::LinesColor, "LinesColor"),
    part(&BarcodeRecord::Font, FontLayout),
    since(BarcodeSerialFrom,
          number(&BarcodeRecord::SerialStart, "serial start"),
          number(&BarcodeRecord::SerialEnd, "serial end"),
          number(&BarcodeRecord::SerialStep, "serial step"),
          text(&BarcodeRecord::Prefix, "Prefix"),
          text(&BarcodeRecord::Suffix, "Suffix"),
          int32(&BarcodeRecord::NumberWidth, "NumberWidth"),
          boolean(&BarcodeRecord::ZeroPad, "ZeroPad")),
};

template <>
inline constexpr auto BodyLayout<ZipBarcodeRecord> = std::tuple{
    choice(&ZipBarcodeRecord::DataGubun, MaxDataGubun, "postal barcode data source"),
    text(&ZipBarcodeRecord::DataField, "DataField"),
    text(&ZipBarcodeRecord::ZipCode, "ZipCode"),
    boolean(&ZipBarcodeRecord::Transparent, "Transparent"),
    int32(&ZipBarcodeRecord::BackColor, "BackColor"),
    int32(&ZipBarcodeRecord::BarColor, "BarColor"),
};

// What precedes the picture itself, in the old layout as in the new; the
// picture follows in a form that depends on its kind.
inline constexpr auto PictureLeadLayout = std::tuple{
    choice(&PictureRecord::Kind, MaxPictureKind, "picture kind"),
    int32(&PictureRecord::SizingMode, "SizingMode"),
    since(OldPictureClipArtFrom, boolean(&PictureRecord::ClipArt, "ClipArt")),
};

template <>
inline constexpr auto BodyLayout<WordArtRecord> = std::tuple{
    choice(&WordArtRecord::WordartType, MaxWordArtType, "word art type"),
    text(&WordArtRecord::Text, "Text"),
    boolean(&WordArtRecord::AutoSize, "AutoSize"),
    boolean(&WordArtRecord::WordWrap, "WordWrap"),
    choice(&WordArtRecord::Alignment, MaxAlignment, "alignment"),
    boolean(&WordArtRecord::Transparent, "Transparent"),
    int32(&WordArtRecord::Color, "Color"),
    choice(&WordArtRecord::Layout, MaxLayout, "layout"),
    part(&WordArtRecord::Font, FontLayout),
    int32(&WordArtRecord::Angle, "Angle"),
    int32(&WordArtRecord::RotateAngle, "RotateAngle"),
    choice(&WordArtRecord::ArcDirection, MaxArcDirection, "arc direction"),
    boolean(&WordArtRecord::ShowGuide, "ShowGuide"),
    boolean(&WordArtRecord::ShowShadow, "ShowShadow"),
    int32(&WordArtRecord::ShadowColor, "ShadowColor"),
    int32(&WordArtRecord::ShadowAngle, "ShadowAngle"),
    length(&WordArtRecord::ShadowDistance, "shadow distance"),
    boolean(&WordArtRecord::Shadow3D, "Shadow3D"),
    int32(&WordArtRecord::Shadow3DColor, "Shadow3DColor"),
    int32(&WordArtRecord::Total3DStep, "Total3DStep"),
};

template <>
inline constexpr auto BodyLayout<FxLabelRecord> = std::tuple{
    part(&FxLabelRecord::Text, TextBlockLayout),
    text(&FxLabelRecord::Template, "Template"),
    int32(&FxLabelRecord::StartNo, "StartNo"),
    int32(&FxLabelRecord::EndNo, "EndNo"),
    int32(&FxLabelRecord::StepNo, "StepNo"),
    int32(&FxLabelRecord::ReservedInt, "ReservedInt"),
    byte(&FxLabelRecord::ReservedByte, "ReservedByte"),
};

template <>
inline constexpr auto BodyLayout<GradRectRecord> = std::tuple{
    int32(&GradRectRecord::StartColor, "StartColor"),
    int32(&GradRectRecord::EndColor, "EndColor"),
    choice(&GradRectRecord::Direction, MaxGradDirection, "gradient direction"),
    int32(&GradRectRecord::Precision, "Precision"),
    boolean(&GradRectRecord::ShowFrame, "ShowFrame"),
};

// One entry per row, then one per column, after the two counts.
inline constexpr auto TableLineLayout = std::tuple{
    boolean(&TableLineRecord::FixedSize, "FixedSize"),
    length(&TableLineRecord::Size, "table line size"),
    boolean(&TableLineRecord::Transparent, "Transparent"),
    int32(&TableLineRecord::BackgroundColor, "BackgroundColor"),
};

// The settings of the symbology in use follow its data, in the order of the
// symbology numbers.
template <>
inline constexpr auto BodyLayout<Barcode2DRecord> = std::tuple{
    choice(&Barcode2DRecord::D2DataGubun, MaxDataGubun, "2-D barcode data source"),
    text(&Barcode2DRecord::DataField, "DataField"),
    choice(&Barcode2DRecord::Symbology, Max2DSymbology, "2-D symbology"),
    text(&Barcode2DRecord::Code, "Code"),
    byChoice(&Barcode2DRecord::Symbology,
             std::tuple{
                 // PDF417
                 choice(&Barcode2DRecord::PDFMode, MaxPdfMode, "PDF417 mode"),
                 int32(&Barcode2DRecord::PDFECLevel, "PDFECLevel"),
                 boolean(&Barcode2DRecord::PDFTruncated, "PDFTruncated"),
                 int32(&Barcode2DRecord::PDFRows, "PDFRows"),
                 int32(&Barcode2DRecord::PDFColumns, "PDFColumns"),
                 int32(&Barcode2DRecord::BarWidthPixels, "BarWidthPixels"),
                 int32(&Barcode2DRecord::BarHeightPixels, "BarHeightPixels"),
             },
             std::tuple{
                 // MicroPDF417
                 choice(&Barcode2DRecord::PDFMode, MaxPdfMode, "MicroPDF417 mode"),
                 choice(&Barcode2DRecord::PreferredFormat, MaxMicroPdfFormat, "MicroPDF417 format"),
                 int32(&Barcode2DRecord::BarWidthPixels, "BarWidthPixels"),
                 int32(&Barcode2DRecord::BarHeightPixels, "BarHeightPixels"),
             },
             std::tuple{
                 // Data Matrix
                 boolean(&Barcode2DRecord::ProcessTilde, "ProcessTilde"),
                 choice(&Barcode2DRecord::Encoding, MaxDataMatrixEncoding, "Data Matrix encoding"),
                 choice(&Barcode2DRecord::PreferredFormat, MaxDataMatrixFormat, "Data Matrix format"),
                 int32(&Barcode2DRecord::PixelsDot, "PixelsDot"),
                 int32(&Barcode2DRecord::Margin, "Margin"),
             },
             std::tuple{
                 // MaxiCode: country, postal code and service class are not kept
                 Unkept{3},
                 int32(&Barcode2DRecord::MaxiMode, "MaxiMode"),
                 int32(&Barcode2DRecord::MaxiResolution, "MaxiResolution"),
                 int32(&Barcode2DRecord::MaxiNumberOfCodes, "MaxiNumberOfCodes"),
                 int32(&Barcode2DRecord::MaxiPositionOfCode, "MaxiPositionOfCode"),
                 boolean(&Barcode2DRecord::MaxiTilde, "MaxiTilde"),
             }),
    int32(&Barcode2DRecord::BackColor, "BackColor"),
    int32(&Barcode2DRecord::BarColor, "BarColor"),
};

// The design file's sheet header. Files below version 150 have no label
// kind, those below 130 no clip adjustment and protection code.
inline constexpr auto SheetHeaderLayout = std::tuple{
    text(&SheetHeaderRecord::MakerName, "MakerName"),
    text(&SheetHeaderRecord::TypeName, "TypeName"),
    part(&SheetHeaderRecord::Sheet, std::tuple{
        text(&TmcSheetInfo::LabelName, "LabelName"),
        text(&TmcSheetInfo::LabelDescription, "LabelDescription"),
        choice(&TmcSheetInfo::LabelStyle, MaxSheetStyle, "label style"),
        since(SheetLabelGubunFrom, text(&TmcSheetInfo::LabelGubun, "LabelGubun")),
        text(&TmcSheetInfo::SheetCode, "SheetCode"),
        length(&TmcSheetInfo::SheetWidth, "sheet width"),
        length(&TmcSheetInfo::SheetHeight, "sheet height"),
        length(&TmcSheetInfo::RoundWidth, "label corner width"),
        length(&TmcSheetInfo::RoundHeight, "label corner height"),
        int32(&TmcSheetInfo::SheetColor, "SheetColor"),
        int32(&TmcSheetInfo::LabelColor, "LabelColor"),
        int32(&TmcSheetInfo::LabelRows, "LabelRows"),
        int32(&TmcSheetInfo::LabelCols, "LabelCols"),
        length(&TmcSheetInfo::LeftMargin, "left margin"),
        length(&TmcSheetInfo::TopMargin, "top margin"),
        length(&TmcSheetInfo::RightMargin, "right margin"),
        length(&TmcSheetInfo::BottomMargin, "bottom margin"),
        length(&TmcSheetInfo::DistRows, "gap across"),
        length(&TmcSheetInfo::DistCols, "gap down"),
        text(&TmcSheetInfo::ImagePath, "ImagePath"),
        choice(&TmcSheetInfo::HoleStyle, MaxHoleStyle, "hole style"),
        length(&TmcSheetInfo::HoleLeft, "hole left"),
        length(&TmcSheetInfo::HoleTop, "hole top"),
        length(&TmcSheetInfo::HoleWidth, "hole width"),
        length(&TmcSheetInfo::HoleHeight, "hole height"),
        length(&TmcSheetInfo::HoleRoundWidth, "hole corner width"),
        length(&TmcSheetInfo::HoleRoundHeight, "hole corner height"),
        since(SheetClipAdjustFrom,
              length(&TmcSheetInfo::ClipAdjustX, "clip adjustment across"),
              length(&TmcSheetInfo::ClipAdjustY, "clip adjustment down"),
              text(&TmcSheetInfo::ProtectCode, "ProtectCode")),
    }),
    choice(&SheetHeaderRecord::Landscape, MaxOrientation, "orientation"),
    text(&SheetHeaderRecord::DataKind, "DataKind"),
    text(&SheetHeaderRecord::DataFile, "DataFile"),
    int32(&SheetHeaderRecord::FilterMode, "FilterMode"),
    int32(&SheetHeaderRecord::GroupNo, "GroupNo"),
    text(&SheetHeaderRecord::IndexFields, "IndexFields"),
};

}  // namespace record_fields
