#pragma once

class QPrinter;
class QWidget;

// The system's printer set-up dialog for `printer`. The label sheet decides
// the paper's orientation: another orientation chosen in the dialog is put
// back to the sheet's, and the user is told so. True after OK.
bool RunPrinterSetup(QWidget* owner, QPrinter& printer, bool landscapeSheet);
