#pragma once

#include "mergedata/data_window_seams.h"

class SheetSelection;
class TfmDM;
class TfmMain;

// Shows the full data window wherever the data side hands over to a data
// window: the data module's tasks on a new or opened address book or user
// data file, and the main window's current-data command. The window reaches
// the main window's canvas and the sheet selection through `sheets`, and
// leads on to the field placement unless `seams` brings another; the
// other windows of later data work come in `seams`. The data commands get
// the data-file wizard and the structure editor. Easy address data has no
// window of its own yet: its tasks end where it would open.
void ConnectDataWindows(TfmMain& main, TfmDM& dm, SheetSelection& sheets, DataWindowSeams seams = {});
