#include "printer_setup.h"

#include "platform/message_helpers.h"
#include "platform/modal_dialog.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

bool RunPrinterSetup(QWidget* owner, QPrinter& printer, bool landscapeSheet)
{
    const QPageLayout::Orientation sheet = landscapeSheet ? QPageLayout::Landscape : QPageLayout::Portrait;
    // The dialog and its printer properties open on the sheet's orientation,
    // whatever another job left on the printer.
    printer.setPageOrientation(sheet);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrinterSetupDialog1"));
    // The dialog only chooses the printer and its settings; nothing prints
    // when it closes, so its button says OK, not print.
    dialog.setWindowTitle(QStringLiteral("프린터 설정"));
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("확인"));
    }
    if (RunModal(dialog) != QDialog::Accepted)
        return false;
    if (printer.pageLayout().orientation() != sheet) {
        printer.setPageOrientation(sheet);
        ShowInfoBox(owner, landscapeSheet ? QStringLiteral("용지 방향은 라벨 용지가 정합니다. 프린터 설정에서 고른 "
                                                           "세로 방향 대신 가로 방향(가로용지)으로 인쇄합니다.")
                                          : QStringLiteral("용지 방향은 라벨 용지가 정합니다. 프린터 설정에서 고른 "
                                                           "가로 방향 대신 세로 방향(세로용지)으로 인쇄합니다."));
    }
    return true;
}
