#pragma once

#include "main_window_data_host.h"

#include <memory>

class SheetSelection;
class TfmDM;
class TfmMain;

// Shows the data windows wherever the data side hands over to one: the
// data module's tasks on a new or opened address book, user or easy data
// file, and the main window's current-data command; the full window for
// address books and user data, the easy window for easy address data. The
// windows reach the main window's canvas, its design commands, the sheet
// selection through `sheets` and the postal-code search through the host
// handed back, which the caller keeps as long as the main window and gives
// the postal-code search once there is one. The data commands get the
// data-file wizard and the structure editor.
[[nodiscard]] std::unique_ptr<MainWindowDataHost> ConnectDataWindows(TfmMain& main, TfmDM& dm,
                                                                     SheetSelection& sheets);
