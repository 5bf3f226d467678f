#pragma once

class QWidget;
class TfmMain;
class TmcDesigner;

// Puts the canvas's group, alignment, order, lock, fit and undo operations
// behind the main window's commands, keeps the undo command enabled while
// there is a step to take back, and gives the canvas the undo level of the
// settings.
void ConnectCanvasOperations(TfmMain& main);

// Puts cut, copy, paste, delete and select all of a window with the main
// window's edit command names (`owner`'s actions) on `canvas`. Paste, delete
// and select all wait while the canvas's in-place editor runs: it keeps those
// keys for its text.
void ConnectCanvasEditCommands(QWidget& owner, TmcDesigner& canvas);
