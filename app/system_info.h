#pragma once

#include <QString>

#include <cstdint>

// What the windows ask about the system they run on: the version flags some
// rules were written for, and the build line of the programs.

// The flag set for a Windows platform id and version (bits 0 9x family,
// 1 Windows 95, 2 Windows 98, 3 Windows ME, 4 NT family, 5 NT 3.x or 4.x,
// 6 Windows 2000, 7 Windows XP, 8 NT 5.2); 0 for an unknown platform.
std::uint16_t OSVersionFlags(int platformId, int major, int minor);

// The running system's flags. Linux is no Windows version, so it answers as
// a recognised NT system that is not Windows 2000: the rules written for the
// systems the programs knew then apply, and nothing depends on the clock.
std::uint16_t GetOSVersionFlags();

// True for flags with bit 0, 5, 6 or 7: the systems the programs knew.
bool IsKnownWindowsVersion(std::uint16_t flags);
bool IsKnownWindowsVersion();

// The version of one of the system's own programs (the one set in the
// build); "unknown" for any other file or a missing one.
QString GetFileVersionString(const QString& fileName);

// The version set in the build, such as "6.1.6.3".
QString ProgramVersion();

// The maker's notice on the splash and the about box.
inline const QString kCopyrightLine = QStringLiteral("Copyright (C) Kestrin. All rights reserved.");
