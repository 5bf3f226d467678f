#include "printer_test_page.h"

#include "drawing/mc_canvas.h"
#include "drawing/mc_preview.h"
#include "platform/rounding.h"

#include <iterator>

namespace {

struct TestLine {
    int Down;  // mm below the first line
    const char16_t* Text;
};

// The spacing inside the texts is part of them.
constexpr TestLine kLines[] = {
    {0, u"프린터 여백을 조정 합니다."},
    {8, u"왼쪽여백 30mm, 위쪽여백 30mm 의 두 선을 인쇄했습니다."},
    {16, u"문구용 자를 이용하여 왼쪽여백과 위쪽여백을 실지로 재어 보십시요."},
    {24, u"그리고 그 차이를 여백조정란에 입력하십시요."},
    {32, u"예를 들어, 실제 인쇄된 이 용지의 왼쪽여백이 28mm이고, 위쪽여백이 31.5mm 라면 "},
    {40, u"여백조정의 왼쪽여백에 2 를 입력하시고,   (30.0 - 28.0 =  2.0)"},
    {48, u"위쪽여백에는 -1.5 를 입력하시면 됩니다.  (30.0 - 31.5 = -1.5)"},
    {63, u"확인을 위하여 다시한번 테스트 문서를 인쇄하신 다음 입력내용을 확인하십시요."},
    {78, u"<TIP>"},
    {86, u"라벨외곽선 인쇄기능을 이용하여 일반 A4용지에 출력해 봄으로써"},
    {94, u"불필요한 라벨지의 낭비를 줄일 수 있습니다."},
    {102, u"라벨외곽선 인쇄기능의 사용은 '파일'->'인쇄범위설정' 대화상자에서 "},
    {110, u"'칼선 인쇄'를 체크하신후 출력하시거나 인쇄 미리보기 화면에서 '인쇄'버튼"},
    {118, u"좌측의 칼선인쇄 버튼을 누르신 후 출력하시면 됩니다."},
    {133, u"또한 Print1, Print2 구분은 서로다른 두대의 프린터를 각각 최적화하고 필요시 해당프린터를 선택하는"},
    {141, u"것으로 프린터가 바뀜에 따라 매번 설정값을 바꾸는 수고를 줄일 수 있습니다."},
};

}  // namespace

void RecordPrinterTestPage(TmcPreview& preview, long double left, long double top, long double lineWidth)
{
    preview.SetPaperSize(TmcPaperSize::A4);
    preview.SetOrientation(mcPortrait);
    preview.Header().SetVisible(false);
    preview.Footer().SetVisible(false);
    preview.Clear();

    TmcCanvas& canvas = preview.Canvas();
    canvas.Font = TFont{QStringLiteral("굴림"), 10, clBlack, TFont::fsBold};
    // The texts start on a whole millimetre below the top offset.
    const int firstLine = platform::roundHalfEvenToInt(top + 40);
    for (const TestLine& line : kLines)
        canvas.TextOut(QString::fromUtf16(line.Text), muMM, left + 40, firstLine + line.Down);

    canvas.Brush.Style = bsClear;
    canvas.PenWidth = lineWidth;
    canvas.Line({muMM, left + 30, top + 30, left + 190, top + 30});
    canvas.Line({muMM, left + 30, top + 30, left + 30, top + 200});
    preview.RefreshPage();
}
