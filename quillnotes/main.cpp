#include "edition_parts.h"
#include "label_sheet_upkeep.h"
#include "news_schedule.h"

#include "app/designer_program.h"

// Runs the shared designer program with this program's profile, adds its parts using the real
// connectivity probe, and registers the label-sheet window under fmPreviewLabel.
int main(int argc, char** argv)
{
    return RunDesignerProgram(argc, argv, QuillNotesProfile(),
                              [](TfmMain& main) { AddQuillNotesParts(main, IsInternetConnected); },
                              {{QStringLiteral("fmPreviewLabel"), [](TfmMain& main) { AddLabelSheetWindow(main); }}});
}
