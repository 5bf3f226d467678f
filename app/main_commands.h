#pragma once

// Every command of the main window, in the order the window creates them.
// Kept as a constant so that a command named anywhere else is checked
// against it when the program is built.

enum class CommandGroup { File, Edit, View, Draw, Format, Data, Help };

// One command of the main window. The same action shows in every menu, tool
// bar and pop-up that lists it.
struct CommandSpec {
    const char* Name;      // the action's object name
    const char* Caption;   // menu text
    int Tag = 0;           // the action's data: drawing kind, view part, zoom...
    const char* Hint = "";  // status tip and tool tip (the caption when empty)
    CommandGroup Group = CommandGroup::Edit;
    bool Checkable = false;
    const char* Shortcut = "";  // only for keys the canvas leaves alone
};

namespace main_commands_detail {
using G = CommandGroup;
// No shortcuts for keys the canvas handles itself (Ctrl+A, C, V, X, Z,
// Delete, arrows, Esc): a window shortcut would take them from it.
inline constexpr CommandSpec kTable[] = {
    {"FileNewCmd", "새로 만들기(&N)...", 0, "", G::File, false, "Ctrl+N"},
    {"FileOpenCmd", "열기(&O)...", 0, "", G::File, false, "Ctrl+O"},
    {"mnFileClose", "닫기(&C)", 0, "", G::File},
    {"FileSaveCmd", "저장(&S)", 0, "", G::File, false, "Ctrl+S"},
    {"FileSaveAsCmd", "다른 이름으로 저장(&A)...", 0, "", G::File},
    {"EditFileToClip", "클립파일 열기...", 0, "", G::File},
    {"EditClipToFile", "클립파일 저장...", 0, "", G::File},
    {"FileNewWorkCmd", "마법사(&W)...", 0, "", G::File},
    {"mnLandscape", "가로용지", 0, "", G::File, true},
    {"FilePrintRangeCmd", "인쇄 범위 설정...", 0, "인쇄 범위를 설정 합니다.", G::File},
    {"FilePreviewCmd", "인쇄 미리 보기(&V)", 0, "미리보기", G::File},
    {"FilePrintCmd", "인쇄(&P)...", 0, "", G::File, false, "Ctrl+P"},
    {"mnPrintSetup", "프린터 설정...", 0, "", G::File},
    {"N99", "프린터 여백 조정...", 0, "", G::File},
    {"N114", "환경 설정...", 0, "", G::File},
    {"mnClipArtDir", "클립아트 경로 설정...", 0, "", G::File},
    {"mnDefaultReg", "환경 설정 초기화", 0, "", G::File},
    {"FileExitCmd", "끝내기(&X)", 0, "", G::File, false, "Alt+X"},

    {"EditUndoCmd", "취소(&U)", 0, "", G::Edit},
    {"EditCutCmd", "잘라내기(&T)", 0, "", G::Edit},
    {"EditCopyCmd", "복사(&C)", 0, "", G::Edit},
    {"EditPasteCmd", "붙여넣기(&P)", 0, "", G::Edit},
    {"EditDeleteCmd", "지우기(&D)", 0, "", G::Edit},
    {"EditSelectAllCmd", "전체선택", 0, "", G::Edit},
    {"EditPropertyCmd", "등록정보(&G)...", 0, "", G::Edit},
    {"RotateCWCmd", "시계방향 90도 회전", 1031, "", G::Edit},
    {"RotateCCWCmd", "반시계방향 90도 회전", 1032, "", G::Edit},
    {"U1", "문자열 편집", 0, "", G::Edit},
    {"N117", "라벨크기에 맞춤", 0, "", G::Edit},
    {"N118", "라벨중심에 맞춤", 0, "", G::Edit},

    {"ShowBasicToolbarCmd", "기본 도구모음(&B)", 1, "", G::View, true},
    {"ShowFontToolbarCmd", "글꼴 도구모음(&F)", 2, "", G::View, true},
    {"ShowDrawingToolbarCmd", "그리기 도구모음(&D)", 3, "", G::View, true},
    {"ShowStatuslineCmd", "상태창(&S)", 4, "", G::View, true},
    {"ShowRulerCmd", "눈금자(&R)", 5, "", G::View, true},
    {"ShowDataWindowCmd", "데이터 창", 6, "", G::View, true},
    {"ShowPositionWindowCmd", "개체위치 및 정렬 창", 7, "", G::View, true},
    {"ZoomMinusCmd", "축소하기(-30%)", 0, "", G::View},
    {"ZoomPlusCmd", "확대하기(+30%)", 0, "", G::View},
    {"ZoomRealCmd", "실제크기(100%)", 0, "", G::View},
    {"MMUnitMM", "밀리미터(&MM)", 1, "", G::View, true},
    {"MMUnitInch", "인치(&Inch)", 2, "", G::View, true},

    {"MCNoSelectCmd", "편집모드", 100, "", G::Draw, true},
    {"MCLabelCmd", "문자열", 101, "", G::Draw, true},
    {"MCMemoCmd", "글상자", 102, "", G::Draw, true},
    {"MCLineCmd", "선", 103, "", G::Draw, true},
    {"MCArrowCmd", "화살표", 104, "", G::Draw, true},
    {"MCRectCmd", "사각형", 105, "", G::Draw, true},
    {"MCCircleCmd", "원", 106, "", G::Draw, true},
    {"MCBarcodeCmd", "바코드", 107, "", G::Draw, true},
    {"MCDataCmd", "필드불러오기", 108, "", G::Draw, true},
    {"MCWordartCmd", "워드아트", 109, "", G::Draw, true},
    {"MCClipartCmd", "클립아트", 110, "", G::Draw, true},
    {"MCImageCmd", "이미지", 111, "", G::Draw, true},
    {"MCZipBarcodeCmd", "우편번호 바코드", 112, "", G::Draw, true},
    {"MCFxLabelCmd", "사용자정의 문자열", 113, "", G::Draw, true},
    {"MCRoundRectCmd", "둥근사각형", 114, "", G::Draw, true},
    {"MCGradRectCmd", "그라데이션", 115, "", G::Draw, true},
    {"MCTableCmd", "표", 116, "", G::Draw, true},
    {"MC2DBarcodeCmd", "2차원 바코드", 130, "", G::Draw, true},
    {"btMultiple", "연속그리기", 0, "", G::View, true},

    {"FontCmd", "글꼴(&F)...", 0, "", G::Format},
    {"btFontBold", "굵게", 0, "", G::Format, true},
    {"btFontItalic", "기울임꼴", 0, "", G::Format, true},
    {"btFontUnderLine", "밑줄", 0, "", G::Format, true},
    {"AlignmentLeftCmd", "왼쪽 맞춤", 0, "", G::Format, true},
    {"AlignmentCenterCmd", "가운데 맞춤", 0, "", G::Format, true},
    {"AlignmentRightCmd", "오른쪽 맞춤", 0, "", G::Format, true},
    {"AlignTopCmd", "위쪽맞춤", 0, "", G::Format, true},
    {"AlignCenterCmd", "가운데맞춤", 0, "", G::Format, true},
    {"AlignBottomCmd", "아래맞춤", 0, "", G::Format, true},
    {"RowDistUpCmd", "줄간격확대", 5, "", G::Format},
    {"RowDistDownCmd", "줄간격축소", -5, "", G::Format},
    {"AutoSizeCmd", "자동맞춤", 0, "", G::Format, true},
    {"FontColorCmd", "글꼴색", 0, "글꼴색", G::Format},
    {"BrushColorCmd", "배경색", 0, "배경색", G::Format},
    {"PenColorCmd", "선색", 0, "선색", G::Format},
    {"BringToFrontCmd", "맨 앞으로 가져오기", 0, "", G::Format},
    {"SendToBackCmd", "맨 뒤로 보내기", 0, "", G::Format},
    {"BindGroupCmd", "개체 묶기", 0, "", G::Format},
    {"ReleaseGroupCmd", "개체 풀기", 0, "", G::Format},
    {"AlignObjHorzLeft", "수평왼쪽", 11, "", G::Format},
    {"AlignObjHorzCenter", "수평가운데", 12, "", G::Format},
    {"AlignObjHorzRight", "수평오른쪽", 13, "", G::Format},
    {"AlignObjHorzEqual", "수평균등", 14, "", G::Format},
    {"AlignObjVertTop", "수직위쪽", 21, "", G::Format},
    {"AlignObjVertCenter", "수직가운데", 22, "", G::Format},
    {"AlignObjVertBottom", "수직아래쪽", 23, "", G::Format},
    {"AlignObjVertEqual", "수직균등", 24, "", G::Format},
    {"LockCmd", "개체잠금 (크기/위치 고정)", 0, "개체잠금", G::Format, true},
    {"ChangeSheetCmd", "용지변경(&S)...", 0, "", G::Format},

    {"E2", "현재 자료(&E)...", 0, "현재자료", G::Data},
    {"nSimpleNData", "쉬운 주소 자료 만들기...", 0, "", G::Data},
    {"mnNewData", "새 자료(&N)...", 0, "", G::Data},
    {"mnOpenData", "자료 열기(&O)...", 0, "", G::Data},
    {"N78", "새 주소록...", 0, "", G::Data},
    {"N79", "주소록 열기...", 0, "", G::Data},
    {"N40", "자료 닫기(&C)", 0, "", G::Data},
    {"N42", "다른 이름으로 저장(&A)...", 0, "", G::Data},
    {"N136", "텍스트(엑셀) 파일로 저장(&X)...", 0, "", G::Data},
    {"DataFirstCmd", "처음 데이터(&F)", 0, "", G::Data},
    {"DataPrevCmd", "이전 데이터(&P)", 0, "", G::Data},
    {"DataNextCmd", "다음 데이터(&N)", 0, "", G::Data},
    {"DataLastCmd", "마지막 데이터(&L)", 0, "", G::Data},
    {"DataRandomCmd", "데이터 검색(&S)...", 0, "임의 데이터", G::Data},
    {"mnModifyDB", "자료구조 변경...", 0, "", G::Data},
    {"N83", "자료파일 압축 및 복구...", 0, "", G::Data},

    {"mnHelpContent", "도움말 항목", 0, "", G::Help},
    {"mnHelpIndex", "도움말 인덱스", 0, "", G::Help},
    {"mnRemoteHelp", "1:1원격 고객지원", 0, "", G::Help},
    {"Kestrin1", "Kestrin 홈페이지", 0, "", G::Help},
    {"N110", "미로게임 만들기...", 0, "", G::Help},
    {"HelpAboutItem", "Kestrin Quill Mark 6 정보...", 0, "Show program information", G::Help},
    {"btnMsg", "메신저", 0, "", G::Help},

    {"N124", "편집(&E)...", 0, "이미지 편집", G::Edit},
    {"N125", "파일로 저장(&S)...", 0, "", G::Edit},
    {"mnImageEdit", "이미지 편집...", 0, "", G::Edit},
    {"N116", "이미지 파일로 저장...", 0, "", G::Edit},
};
}  // namespace main_commands_detail

inline constexpr const auto& kMainCommands = main_commands_detail::kTable;
