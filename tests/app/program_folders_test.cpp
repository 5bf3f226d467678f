// The programs link the designer application, never the reverse: from code
// that links app/, the program folders are out of reach, so a deliberate
// include of one does not build.
#if !__has_include("app/designer_program.h")
#error "the designer application's headers are out of reach"
#endif
#if __has_include("quillmark/main.cpp") || __has_include("quillnotes/main.cpp") || \
    __has_include("helpdeck/main.cpp") || __has_include("quillsuite/main.cpp")
#error "a program folder is within reach of code that links app/"
#endif
