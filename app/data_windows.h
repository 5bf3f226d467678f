#pragma once

#include "mergedata/data_window_seams.h"

class SheetSelection;
class TfmDM;
class TfmMain;

// Shows the data windows wherever the data side hands over to one: the
// data module's tasks on a new or opened address book, user or easy data
// file, and the main window's current-data command; the full window for
// address books and user data, the easy window for easy address data. The
// windows reach the main window's canvas, its design commands and the sheet
// selection through `sheets`; the full window leads on to the field
// placement unless `seams` brings another, and the postal-code search and
// the windows of later data work come in `seams`. The data commands get the
// data-file wizard and the structure editor.
void ConnectDataWindows(TfmMain& main, TfmDM& dm, SheetSelection& sheets, DataWindowSeams seams = {});
