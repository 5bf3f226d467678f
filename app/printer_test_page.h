#pragma once

class TmcPreview;

// Records the page that shows how far a printer is off: instructions, and a
// line 30 mm below the top and one 30 mm right of the left edge, the whole
// page moved by the offsets `left` and `top` (mm) as labels are. With the
// right offsets the lines print exactly 30 mm from the paper's edges. The
// lines are `lineWidth` mm wide (the cut-line width). `preview` is set to
// one A4 portrait page without header and footer.
void RecordPrinterTestPage(TmcPreview& preview, long double left, long double top, long double lineWidth);
