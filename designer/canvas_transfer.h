#pragma once

class TmcDesigner;

// What one design canvas hands to another when a window that composed a
// design on a canvas of its own gives it to the main canvas.

// Copies the label sheet: the sheet record, the label background's style,
// visibility and colour, the orientation and the catalogue names. The
// print start position is left to the caller.
void CopySheet(const TmcDesigner& from, TmcDesigner& to);

// Adds copies of every object and group of `from` to `to`, unselected,
// through a transfer stream of their own: the shared clipboard keeps what
// the user copied or cut.
void CopyAllObjects(const TmcDesigner& from, TmcDesigner& to);
