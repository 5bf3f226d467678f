#pragma once

class TfmDM;
class TfmMain;

// Gives the data commands their windows for the fields of user data: the
// data-file wizard of "새 자료(&N)..." and the structure editor of
// "자료구조 변경...".
void ConnectDataStructureWindows(TfmMain& main, TfmDM& dm);
