#include "modal_dialog.h"

#include <QDialog>

namespace {

ModalRunner& InstalledRunner()
{
    static ModalRunner runner;
    return runner;
}

}  // namespace

int RunModal(QDialog& dialog)
{
    if (const ModalRunner& runner = InstalledRunner())
        return runner(dialog);
    return dialog.exec();
}

void SetModalRunner(ModalRunner runner)
{
    InstalledRunner() = std::move(runner);
}
