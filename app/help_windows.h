#pragma once

class TfmMain;
class TfmDM;

// Puts the about box, the remote-support window, the maze game and the
// messaging notice behind the main window's commands, and gives new link
// labels the installation's default address. The about box asks `dm` (not owned) for
// the catalogue's version.
void ConnectHelpWindows(TfmMain& main, TfmDM& dm);
