#include "printer_setup.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QPrintDialog>
#include <QPrinter>

bool RunPrinterSetup(QWidget* owner, QPrinter& printer, bool landscapeSheet)
{
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    const QPageLayout::Orientation sheet = landscapeSheet ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (printer.pageLayout().orientation() != sheet) {
        printer.setPageOrientation(sheet);
        ShowInfoBox(owner, landscapeSheet ? QStringLiteral("용지 방향은 라벨 용지가 정합니다. 프린터 설정에서 고른 "
                                                           "세로 방향 대신 가로 방향(가로용지)으로 인쇄합니다.")
                                          : QStringLiteral("용지 방향은 라벨 용지가 정합니다. 프린터 설정에서 고른 "
                                                           "가로 방향 대신 세로 방향(세로용지)으로 인쇄합니다."));
    }
    return true;
}
