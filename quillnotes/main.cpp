#include "edition_parts.h"
#include "news_schedule.h"

#include "app/designer_program.h"

int main(int argc, char** argv)
{
    return RunDesignerProgram(argc, argv, QuillNotesProfile(),
                              [](TfmMain& main) { AddQuillNotesParts(main, IsInternetConnected); });
}
