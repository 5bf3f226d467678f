#pragma once

// What every file-reader fuzzer starts with. Include it from one source file
// of each fuzzer only: it defines the leak suppressions of the program.

#include "platform/screen_metrics.h"

#include <QByteArray>
#include <QGuiApplication>

// Fontconfig, under Qt's font lookup, keeps a few blocks it never frees; they
// are not the readers' and would end every run as a leak.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

// An offscreen GUI application that lives as long as the process (texts
// measure with its fonts) on a 96 ppi screen. Qt gets only the program's
// name: libFuzzer's options are not for it, and Qt may take out arguments
// it knows.
inline void StartFuzzerApplication(const char* name)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static QByteArray program(name);
    static char* argv[] = {program.data(), nullptr};
    new QGuiApplication(argc, argv);
    platform::ScreenMetrics::overridePixelsPerInch(96);
}
