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
    text(&TFont::Name, "글꼴 이름"),
    points(&TFont::Size, "글꼴 크기"),
    int32(&TFont::Color, "글꼴 색"),
    choice(&TFont::StyleBits, MaxFontStyleSet, "글꼴 모양"),
};

inline constexpr auto HeaderLayout = std::tuple{
    length(&ObjectHeader::Left, "왼쪽"),
    length(&ObjectHeader::Top, "위쪽"),
    // A box may be empty: a level line has no height, and an object never
    // sized on the canvas is written with none.
    size(&ObjectHeader::Width, "너비"),
    size(&ObjectHeader::Height, "높이"),
    part(&ObjectHeader::Brush, std::tuple{
        int32(&BrushRecord::Color, "Color"),
        choice(&BrushRecord::Style, MaxBrushStyle, "채우기 모양"),
    }),
    part(&ObjectHeader::Pen, std::tuple{
        int32(&PenRecord::Color, "Color"),
        choice(&PenRecord::Style, MaxPenStyle, "선 모양"),
        size(&PenRecord::WidthMM, "선 굵기"),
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
    choice(&TextBlockRecord::Alignment, MaxAlignment, "맞춤"),
    boolean(&TextBlockRecord::Transparent, "Transparent"),
    int32(&TextBlockRecord::Color, "Color"),
    choice(&TextBlockRecord::Layout, MaxLayout, "세로 맞춤"),
    since(TextLineSpacingFrom,
          boolean(&TextBlockRecord::WordWrapGubun, "WordWrapGubun"),
          int32(&TextBlockRecord::WordWrapBase, "WordWrapBase"),
          length(&TextBlockRecord::RowDist, "줄 간격")),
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
    choice(&LineRecord::LineDirection, MaxLineDirection, "선 방향"),
    choice(&LineRecord::StartArrowStyle, MaxArrowStyle, "시작 화살표 모양"),
    length(&LineRecord::StartArrowSize, "시작 화살표 크기"),
    choice(&LineRecord::EndArrowStyle, MaxArrowStyle, "끝 화살표 모양"),
    length(&LineRecord::EndArrowSize, "끝 화살표 크기"),
};

template <>
inline constexpr auto BodyLayout<RectRecord> = std::tuple{
    length(&RectRecord::RoundWidth, "모서리 너비"),
    length(&RectRecord::RoundHeight, "모서리 높이"),
};

template <>
inline constexpr auto BodyLayout<DataRecord> = std::tuple{
    text(&DataRecord::DataField, "DataField"),
    part(&DataRecord::Text, TextBlockLayout),
};

template <>
inline constexpr auto BodyLayout<BarcodeRecord> = std::tuple{
    choice(&BarcodeRecord::DataGubun, MaxDataGubun, "바코드 자료 종류"),
    text(&BarcodeRecord::DataField, "DataField"),
    choice(&BarcodeRecord::Symbology, MaxLinearSymbology, "바코드 종류"),
    text(&BarcodeRecord::BarcodeData, "BarcodeData"),
    boolean(&BarcodeRecord::ShowLabels, "ShowLabels"),
    boolean(&BarcodeRecord::BarTransparent, "BarTransparent"),
    int32(&BarcodeRecord::BackgroundColor, "BackgroundColor"),
    int32(&BarcodeRecord::LinesColor, "LinesColor"),
    part(&BarcodeRecord::Font, FontLayout),
    since(BarcodeSerialFrom,
          number(&BarcodeRecord::SerialStart, "일련번호 시작"),
          number(&BarcodeRecord::SerialEnd, "일련번호 끝"),
          number(&BarcodeRecord::SerialStep, "일련번호 증가"),
          text(&BarcodeRecord::Prefix, "Prefix"),
          text(&BarcodeRecord::Suffix, "Suffix"),
          int32(&BarcodeRecord::NumberWidth, "NumberWidth"),
          boolean(&BarcodeRecord::ZeroPad, "ZeroPad")),
};

template <>
inline constexpr auto BodyLayout<ZipBarcodeRecord> = std::tuple{
    choice(&ZipBarcodeRecord::DataGubun, MaxDataGubun, "우편 바코드 자료 종류"),
    text(&ZipBarcodeRecord::DataField, "DataField"),
    text(&ZipBarcodeRecord::ZipCode, "ZipCode"),
    boolean(&ZipBarcodeRecord::Transparent, "Transparent"),
    int32(&ZipBarcodeRecord::BackColor, "BackColor"),
    int32(&ZipBarcodeRecord::BarColor, "BarColor"),
};

// What precedes the picture itself, in the old layout as in the new; the
// picture follows in a form that depends on its kind.
inline constexpr auto PictureLeadLayout = std::tuple{
    choice(&PictureRecord::Kind, MaxPictureKind, "그림 종류"),
    int32(&PictureRecord::SizingMode, "SizingMode"),
    since(OldPictureClipArtFrom, boolean(&PictureRecord::ClipArt, "ClipArt")),
};

template <>
inline constexpr auto BodyLayout<WordArtRecord> = std::tuple{
    choice(&WordArtRecord::WordartType, MaxWordArtType, "워드아트 종류"),
    text(&WordArtRecord::Text, "Text"),
    boolean(&WordArtRecord::AutoSize, "AutoSize"),
    boolean(&WordArtRecord::WordWrap, "WordWrap"),
    choice(&WordArtRecord::Alignment, MaxAlignment, "맞춤"),
    boolean(&WordArtRecord::Transparent, "Transparent"),
    int32(&WordArtRecord::Color, "Color"),
    choice(&WordArtRecord::Layout, MaxLayout, "세로 맞춤"),
    part(&WordArtRecord::Font, FontLayout),
    int32(&WordArtRecord::Angle, "Angle"),
    int32(&WordArtRecord::RotateAngle, "RotateAngle"),
    choice(&WordArtRecord::ArcDirection, MaxArcDirection, "호 방향"),
    boolean(&WordArtRecord::ShowGuide, "ShowGuide"),
    boolean(&WordArtRecord::ShowShadow, "ShowShadow"),
    int32(&WordArtRecord::ShadowColor, "ShadowColor"),
    int32(&WordArtRecord::ShadowAngle, "ShadowAngle"),
    length(&WordArtRecord::ShadowDistance, "그림자 거리"),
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
    choice(&GradRectRecord::Direction, MaxGradDirection, "그라데이션 방향"),
    int32(&GradRectRecord::Precision, "Precision"),
    boolean(&GradRectRecord::ShowFrame, "ShowFrame"),
};

// One entry per row, then one per column, after the two counts.
inline constexpr auto TableLineLayout = std::tuple{
    boolean(&TableLineRecord::FixedSize, "FixedSize"),
    length(&TableLineRecord::Size, "표 줄 크기"),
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
        choice(&TmcSheetInfo::LabelStyle, MaxSheetStyle, "라벨 모양"),
        since(SheetLabelGubunFrom, text(&TmcSheetInfo::LabelGubun, "LabelGubun")),
        text(&TmcSheetInfo::SheetCode, "SheetCode"),
        length(&TmcSheetInfo::SheetWidth, "용지 너비"),
        length(&TmcSheetInfo::SheetHeight, "용지 높이"),
        length(&TmcSheetInfo::RoundWidth, "라벨 모서리 너비"),
        length(&TmcSheetInfo::RoundHeight, "라벨 모서리 높이"),
        int32(&TmcSheetInfo::SheetColor, "SheetColor"),
        int32(&TmcSheetInfo::LabelColor, "LabelColor"),
        int32(&TmcSheetInfo::LabelRows, "LabelRows"),
        int32(&TmcSheetInfo::LabelCols, "LabelCols"),
        length(&TmcSheetInfo::LeftMargin, "왼쪽 여백"),
        length(&TmcSheetInfo::TopMargin, "위쪽 여백"),
        length(&TmcSheetInfo::RightMargin, "오른쪽 여백"),
        length(&TmcSheetInfo::BottomMargin, "아래쪽 여백"),
        length(&TmcSheetInfo::DistRows, "가로 간격"),
        length(&TmcSheetInfo::DistCols, "세로 간격"),
        text(&TmcSheetInfo::ImagePath, "ImagePath"),
        choice(&TmcSheetInfo::HoleStyle, MaxHoleStyle, "구멍 모양"),
        length(&TmcSheetInfo::HoleLeft, "구멍 왼쪽"),
        length(&TmcSheetInfo::HoleTop, "구멍 위쪽"),
        length(&TmcSheetInfo::HoleWidth, "구멍 너비"),
        length(&TmcSheetInfo::HoleHeight, "구멍 높이"),
        length(&TmcSheetInfo::HoleRoundWidth, "구멍 모서리 너비"),
        length(&TmcSheetInfo::HoleRoundHeight, "구멍 모서리 높이"),
        since(SheetClipAdjustFrom,
              length(&TmcSheetInfo::ClipAdjustX, "가로 인쇄 보정"),
              length(&TmcSheetInfo::ClipAdjustY, "세로 인쇄 보정"),
              text(&TmcSheetInfo::ProtectCode, "ProtectCode")),
    }),
    choice(&SheetHeaderRecord::Landscape, MaxOrientation, "용지 방향"),
    text(&SheetHeaderRecord::DataKind, "DataKind"),
    text(&SheetHeaderRecord::DataFile, "DataFile"),
    int32(&SheetHeaderRecord::FilterMode, "FilterMode"),
    int32(&SheetHeaderRecord::GroupNo, "GroupNo"),
    text(&SheetHeaderRecord::IndexFields, "IndexFields"),
};

}  // namespace record_fields
