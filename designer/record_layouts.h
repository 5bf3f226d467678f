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
        int32(&BrushRecord::Color, "채우기 색"),
        choice(&BrushRecord::Style, MaxBrushStyle, "채우기 모양"),
    }),
    part(&ObjectHeader::Pen, std::tuple{
        int32(&PenRecord::Color, "선 색"),
        choice(&PenRecord::Style, MaxPenStyle, "선 모양"),
        size(&PenRecord::WidthMM, "선 굵기"),
    }),
    boolean(&ObjectHeader::MatchBrushColor, "채우기 색 따르기"),
    int32(&ObjectHeader::GroupId, "그룹 번호"),
    since(ReservedAndLockedFrom,
          int32(&ObjectHeader::Reserved, "예비 값"),
          boolean(&ObjectHeader::Locked, "잠금")),
    since(LayerFrom, int32(&ObjectHeader::LayerId, "층 번호")),
};

// Shared by text labels, merge fields and user-defined strings.
inline constexpr auto TextBlockLayout = std::tuple{
    boolean(&TextBlockRecord::AutoSize, "크기 자동맞춤"),
    boolean(&TextBlockRecord::WordWrap, "줄 바꿈"),
    choice(&TextBlockRecord::Alignment, MaxAlignment, "맞춤"),
    boolean(&TextBlockRecord::Transparent, "투명배경"),
    int32(&TextBlockRecord::Color, "배경색"),
    choice(&TextBlockRecord::Layout, MaxLayout, "세로 맞춤"),
    since(TextLineSpacingFrom,
          boolean(&TextBlockRecord::WordWrapGubun, "줄 바꿈 단위"),
          int32(&TextBlockRecord::WordWrapBase, "줄 간격 기준"),
          length(&TextBlockRecord::RowDist, "줄 간격")),
    part(&TextBlockRecord::Font, FontLayout),
};

// The layout of each body that is laid out field by field.
template <class Body>
inline constexpr auto BodyLayout = std::tuple{};  // memos and ellipses store no body

template <>
inline constexpr auto BodyLayout<LabelRecord> = std::tuple{
    text(&LabelRecord::Caption, "글자"),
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
    text(&DataRecord::DataField, "필드 이름"),
    part(&DataRecord::Text, TextBlockLayout),
};

template <>
inline constexpr auto BodyLayout<BarcodeRecord> = std::tuple{
    choice(&BarcodeRecord::DataGubun, MaxDataGubun, "바코드 자료 종류"),
    text(&BarcodeRecord::DataField, "필드 이름"),
    choice(&BarcodeRecord::Symbology, MaxLinearSymbology, "바코드 종류"),
    text(&BarcodeRecord::BarcodeData, "바코드 자료"),
    boolean(&BarcodeRecord::ShowLabels, "글자 표시"),
    boolean(&BarcodeRecord::BarTransparent, "투명배경"),
    int32(&BarcodeRecord::BackgroundColor, "배경색"),
    int32(&BarcodeRecord::LinesColor, "바코드 색"),
    part(&BarcodeRecord::Font, FontLayout),
    since(BarcodeSerialFrom,
          number(&BarcodeRecord::SerialStart, "일련번호 시작"),
          number(&BarcodeRecord::SerialEnd, "일련번호 끝"),
          number(&BarcodeRecord::SerialStep, "일련번호 증가"),
          text(&BarcodeRecord::Prefix, "앞 글자"),
          text(&BarcodeRecord::Suffix, "뒤 글자"),
          int32(&BarcodeRecord::NumberWidth, "자릿수"),
          boolean(&BarcodeRecord::ZeroPad, "0 채움")),
};

template <>
inline constexpr auto BodyLayout<ZipBarcodeRecord> = std::tuple{
    choice(&ZipBarcodeRecord::DataGubun, MaxDataGubun, "우편 바코드 자료 종류"),
    text(&ZipBarcodeRecord::DataField, "필드 이름"),
    text(&ZipBarcodeRecord::ZipCode, "우편번호"),
    boolean(&ZipBarcodeRecord::Transparent, "투명배경"),
    int32(&ZipBarcodeRecord::BackColor, "배경색"),
    int32(&ZipBarcodeRecord::BarColor, "바코드 색"),
};

// What precedes the picture itself, in the old layout as in the new; the
// picture follows in a form that depends on its kind.
inline constexpr auto PictureLeadLayout = std::tuple{
    choice(&PictureRecord::Kind, MaxPictureKind, "그림 종류"),
    int32(&PictureRecord::SizingMode, "크기 방식"),
    since(OldPictureClipArtFrom, boolean(&PictureRecord::ClipArt, "클립아트 여부")),
};

template <>
inline constexpr auto BodyLayout<WordArtRecord> = std::tuple{
    choice(&WordArtRecord::WordartType, MaxWordArtType, "워드아트 종류"),
    text(&WordArtRecord::Text, "글자"),
    boolean(&WordArtRecord::AutoSize, "크기 자동맞춤"),
    boolean(&WordArtRecord::WordWrap, "줄 바꿈"),
    choice(&WordArtRecord::Alignment, MaxAlignment, "맞춤"),
    boolean(&WordArtRecord::Transparent, "투명배경"),
    int32(&WordArtRecord::Color, "배경색"),
    choice(&WordArtRecord::Layout, MaxLayout, "세로 맞춤"),
    part(&WordArtRecord::Font, FontLayout),
    int32(&WordArtRecord::Angle, "각도"),
    int32(&WordArtRecord::RotateAngle, "회전 각도"),
    choice(&WordArtRecord::ArcDirection, MaxArcDirection, "호 방향"),
    boolean(&WordArtRecord::ShowGuide, "안내선 표시"),
    boolean(&WordArtRecord::ShowShadow, "그림자 표시"),
    int32(&WordArtRecord::ShadowColor, "그림자 색"),
    int32(&WordArtRecord::ShadowAngle, "그림자 각도"),
    length(&WordArtRecord::ShadowDistance, "그림자 거리"),
    boolean(&WordArtRecord::Shadow3D, "입체 그림자"),
    int32(&WordArtRecord::Shadow3DColor, "입체 그림자 색"),
    int32(&WordArtRecord::Total3DStep, "입체 단계 수"),
};

template <>
inline constexpr auto BodyLayout<FxLabelRecord> = std::tuple{
    part(&FxLabelRecord::Text, TextBlockLayout),
    text(&FxLabelRecord::Template, "형식"),
    int32(&FxLabelRecord::StartNo, "시작 번호"),
    int32(&FxLabelRecord::EndNo, "끝 번호"),
    int32(&FxLabelRecord::StepNo, "증가 값"),
    int32(&FxLabelRecord::ReservedInt, "예비 값"),
    byte(&FxLabelRecord::ReservedByte, "예비 바이트"),
};

template <>
inline constexpr auto BodyLayout<GradRectRecord> = std::tuple{
    int32(&GradRectRecord::StartColor, "시작 색"),
    int32(&GradRectRecord::EndColor, "끝 색"),
    choice(&GradRectRecord::Direction, MaxGradDirection, "그라데이션 방향"),
    int32(&GradRectRecord::Precision, "정밀도"),
    boolean(&GradRectRecord::ShowFrame, "테두리 표시"),
};

// One entry per row, then one per column, after the two counts.
inline constexpr auto TableLineLayout = std::tuple{
    boolean(&TableLineRecord::FixedSize, "고정 크기"),
    length(&TableLineRecord::Size, "표 줄 크기"),
    boolean(&TableLineRecord::Transparent, "투명배경"),
    int32(&TableLineRecord::BackgroundColor, "배경색"),
};

// The settings of the symbology in use follow its data, in the order of the
// symbology numbers.
template <>
inline constexpr auto BodyLayout<Barcode2DRecord> = std::tuple{
    choice(&Barcode2DRecord::D2DataGubun, MaxDataGubun, "2차원 바코드 자료 종류"),
    text(&Barcode2DRecord::DataField, "필드 이름"),
    choice(&Barcode2DRecord::Symbology, Max2DSymbology, "2차원 바코드 종류"),
    text(&Barcode2DRecord::Code, "바코드 자료"),
    byChoice(&Barcode2DRecord::Symbology,
             std::tuple{
                 // PDF417
                 choice(&Barcode2DRecord::PDFMode, MaxPdfMode, "PDF417 압축 방식"),
                 int32(&Barcode2DRecord::PDFECLevel, "PDF417 오류 정정 단계"),
                 boolean(&Barcode2DRecord::PDFTruncated, "PDF417 축약형"),
                 int32(&Barcode2DRecord::PDFRows, "PDF417 행 수"),
                 int32(&Barcode2DRecord::PDFColumns, "PDF417 열 수"),
                 int32(&Barcode2DRecord::BarWidthPixels, "막대 너비"),
                 int32(&Barcode2DRecord::BarHeightPixels, "막대 높이"),
             },
             std::tuple{
                 // MicroPDF417
                 choice(&Barcode2DRecord::PDFMode, MaxPdfMode, "MicroPDF417 압축 방식"),
                 choice(&Barcode2DRecord::PreferredFormat, MaxMicroPdfFormat, "MicroPDF417 크기"),
                 int32(&Barcode2DRecord::BarWidthPixels, "막대 너비"),
                 int32(&Barcode2DRecord::BarHeightPixels, "막대 높이"),
             },
             std::tuple{
                 // Data Matrix
                 boolean(&Barcode2DRecord::ProcessTilde, "물결표 처리"),
                 choice(&Barcode2DRecord::Encoding, MaxDataMatrixEncoding, "Datamatrix 인코딩"),
                 choice(&Barcode2DRecord::PreferredFormat, MaxDataMatrixFormat, "Datamatrix 크기"),
                 int32(&Barcode2DRecord::PixelsDot, "점 크기"),
                 int32(&Barcode2DRecord::Margin, "여백"),
             },
             std::tuple{
                 // MaxiCode: country, postal code and service class are not kept
                 Unkept{3},
                 int32(&Barcode2DRecord::MaxiMode, "Maxicode 모드"),
                 int32(&Barcode2DRecord::MaxiResolution, "Maxicode 해상도"),
                 int32(&Barcode2DRecord::MaxiNumberOfCodes, "Maxicode 연결 기호 수"),
                 int32(&Barcode2DRecord::MaxiPositionOfCode, "Maxicode 연결 순서"),
                 boolean(&Barcode2DRecord::MaxiTilde, "Maxicode 물결표 처리"),
             }),
    int32(&Barcode2DRecord::BackColor, "배경색"),
    int32(&Barcode2DRecord::BarColor, "바코드 색"),
};

// The design file's sheet header. Files below version 150 have no label
// kind, those below 130 no clip adjustment and protection code.
inline constexpr auto SheetHeaderLayout = std::tuple{
    text(&SheetHeaderRecord::MakerName, "제조사"),
    text(&SheetHeaderRecord::TypeName, "용지 분류"),
    part(&SheetHeaderRecord::Sheet, std::tuple{
        text(&TmcSheetInfo::LabelName, "제품 코드"),
        text(&TmcSheetInfo::LabelDescription, "라벨 설명"),
        choice(&TmcSheetInfo::LabelStyle, MaxSheetStyle, "라벨 모양"),
        since(SheetLabelGubunFrom, text(&TmcSheetInfo::LabelGubun, "라벨 구분")),
        text(&TmcSheetInfo::SheetCode, "용지 코드"),
        length(&TmcSheetInfo::SheetWidth, "용지 너비"),
        length(&TmcSheetInfo::SheetHeight, "용지 높이"),
        length(&TmcSheetInfo::RoundWidth, "라벨 모서리 너비"),
        length(&TmcSheetInfo::RoundHeight, "라벨 모서리 높이"),
        int32(&TmcSheetInfo::SheetColor, "용지 색"),
        int32(&TmcSheetInfo::LabelColor, "라벨 색"),
        int32(&TmcSheetInfo::LabelRows, "가로 라벨 수"),
        int32(&TmcSheetInfo::LabelCols, "세로 라벨 수"),
        length(&TmcSheetInfo::LeftMargin, "왼쪽 여백"),
        length(&TmcSheetInfo::TopMargin, "위쪽 여백"),
        length(&TmcSheetInfo::RightMargin, "오른쪽 여백"),
        length(&TmcSheetInfo::BottomMargin, "아래쪽 여백"),
        length(&TmcSheetInfo::DistRows, "가로 간격"),
        length(&TmcSheetInfo::DistCols, "세로 간격"),
        text(&TmcSheetInfo::ImagePath, "용지 그림 경로"),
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
              text(&TmcSheetInfo::ProtectCode, "보호 코드")),
    }),
    choice(&SheetHeaderRecord::Landscape, MaxOrientation, "용지 방향"),
    text(&SheetHeaderRecord::DataKind, "자료 종류"),
    text(&SheetHeaderRecord::DataFile, "자료 파일"),
    int32(&SheetHeaderRecord::FilterMode, "자료 걸러내기"),
    int32(&SheetHeaderRecord::GroupNo, "자료 그룹 번호"),
    text(&SheetHeaderRecord::IndexFields, "정렬 필드"),
};

}  // namespace record_fields
