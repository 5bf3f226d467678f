#include "app/designer_program.h"

int main(int argc, char** argv)
{
    return RunDesignerProgram(argc, argv, QuillNotesProfile());
}
