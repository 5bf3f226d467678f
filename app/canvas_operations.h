#pragma once

class TfmMain;

// Puts the canvas's group, alignment, order, lock, fit and undo operations
// behind the main window's commands, keeps the undo command enabled while
// there is a step to take back, and gives the canvas the undo level of the
// settings.
void ConnectCanvasOperations(TfmMain& main);
