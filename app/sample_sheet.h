#pragma once

#include "designer/sheet_info.h"

class TmcDesigner;

// The sheet QuillMark shows until a sheet is chosen from the catalogue: an
// A4 sheet of ten rounded labels with a punched hole.
TmcSheetInfo SampleSheet();

// Puts the sample sheet on a canvas the way choosing a catalogue sheet does.
void ApplySampleSheet(TmcDesigner& designer);
