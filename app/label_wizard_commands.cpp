#include "label_wizard_commands.h"

#include "selection_rule.h"

#include <algorithm>

namespace {

using G = CommandGroup;
// The canvas takes Ctrl+Z, X, C and V itself; the menus only show them.
constexpr CommandSpec kTable[] = {
    {"MCNoSelectCmd", "편집모드", 100, "", G::Draw, true},
    {"MCLabelCmd", "문자열", 101, "", G::Draw, true},
    {"MCLineCmd", "선", 103, "", G::Draw, true},
    {"MCArrowCmd", "화살표", 104, "", G::Draw, true},
    {"MCRectCmd", "사각형", 105, "", G::Draw, true},
    {"MCCircleCmd", "원", 106, "", G::Draw, true},
    {"MCBarcodeCmd", "바코드", 107, "", G::Draw, true},
    {"MCDataCmd", "자료항목", 108, "", G::Draw, true},
    {"MCWordartCmd", "워드아트", 109, "", G::Draw, true},
    {"MCClipArtCmd", "클립아트", 110, "", G::Draw, true},
    {"MCImageCmd", "그림", 111, "", G::Draw, true},
    {"MCZipBarcodeCmd", "우편번호 바코드", 112, "", G::Draw, true},
    {"MCFxLabelCmd", "사용자정의 문자열", 113, "", G::Draw, true},
    {"MCRoundRectCmd", "둥근사각형", 114, "", G::Draw, true},
    {"mcGradRectCmd", "그라데이션", 115, "", G::Draw, true},

    {"ZoomPlusCmd", "확대하기(+30%)", 0, "", G::View},
    {"ZoomMinusCmd", "축소하기(-30%)", 0, "", G::View},
    {"ZoomRealCmd", "실제크기(100%)", 0, "", G::View},

    {"EditUndoCmd", "취소(&U)", 0, "", G::Edit, false, "Ctrl+Z"},
    {"EditCutCmd", "잘라내기(&T)", 0, "", G::Edit, false, "Ctrl+X"},
    {"EditCopyCmd", "복사(&C)", 0, "", G::Edit, false, "Ctrl+C"},
    {"EditPasteCmd", "붙여넣기(&P)", 0, "", G::Edit, false, "Ctrl+V"},
    {"EditDeleteCmd", "지우기(&D)", 0, "", G::Edit, false, "Ctrl+D"},
    {"EditPropertyCmd", "등록정보(&G)...", 0, "", G::Edit},
    {"EditSelectAllCmd", "전체선택", 0, "", G::Edit},
    {"BringToFrontCmd", "맨 앞으로 가져오기", 0, "", G::Format},
    {"SendToBackCmd", "맨 뒤로 보내기", 0, "", G::Format},
    {"BindGroupCmd", "개체 묶기", 0, "", G::Format},
    {"ReleaseGroupCmd", "개체 풀기", 0, "", G::Format},
    {"LockCmd", "개체잠금 [크기/위치 고정](&L)", 0, "개체잠금", G::Format, true},
    {"EditClipToFile", "클립파일 저장...", 0, "", G::File},
    {"EditFileToClip", "클립파일 열기...", 0, "", G::File},
    {"ChangeSheetCmd", "용지변경(&S)...", 0, "", G::Format},
    {"mnFitToLabel", "라벨크기에 맞춤", 0, "", G::Edit},
    {"mnCenterOnLabel", "라벨중심에 맞춤", 0, "", G::Edit},

    {"FileNewCmd", "새로 만들기(&N)...", 0, "", G::File},
    {"FileOpenCmd", "열기(&O)...", 0, "", G::File},
    {"FileSaveCmd", "저장(&S)", 0, "", G::File},
    {"FileSaveAsCmd", "다른 이름으로 저장(&A)...", 0, "", G::File},
    {"FilePrintRangeCmd", "인쇄 범위 설정...", 0, "", G::File},
    {"FilePreviewCmd", "인쇄 미리 보기(&V)", 0, "", G::File},
    {"FilePrintCmd", "인쇄(&P)...", 0, "", G::File},
    {"FileExitCmd", "끝내기(&X)", 0, "", G::File},
};

}  // namespace

std::span<const CommandSpec> LabelWizardCommandTable()
{
    return kTable;
}

LabelWizardCommands LabelWizardRule(const SelectionSummary& s, LabelWizardCommands c)
{
    const int n = s.Count;
    c.Edit = n > 0;
    c.Properties = n == 1 && s.FirstIsObject;
    c.Group = n >= 2;
    c.Release = n == 1 && s.FirstIsGroup;
    c.LockEnabled = n > 0;
    if (n > 0 && s.FirstIsObject)
        c.LockChecked = s.Locked;
    return c;
}

QSize LabelWizardSize(QSize screen)
{
    return {std::max(480, screen.width() / 8 * 5), std::max(480, screen.height() / 8 * 5)};
}
