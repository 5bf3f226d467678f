#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Texts live as QString in memory; files and byte counts are in code page 949.
// A character code page 949 cannot hold becomes '?', the way the system code
// page conversion shows it, so nothing disappears without a trace.
QByteArray toCp949(const QString& text);

// Bytes that are not valid code page 949 become U+FFFD, one per bad byte.
QString fromCp949(const QByteArray& bytes);

// The index (in UTF-16 units) of the first character of `text` that code
// page 949 cannot hold, a lone surrogate included; -1 when it holds them
// all. For data that must not silently turn a character into '?'.
int Cp949Unrepresentable(const QString& text);

}  // namespace platform
