#pragma once

#include "designer/sheet_info.h"

// The sheet QuillMark shows until a sheet is chosen from the catalogue: an
// A4 sheet of ten rounded labels with a punched hole.
TmcSheetInfo SampleSheet();
