#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

// Texts live as QString in memory; files and byte counts are in code page 949.
// A character code page 949 cannot hold becomes '?', the way the system code
// page conversion shows it, so nothing disappears without a trace; how many
// did goes to `replaced` when given (a lone surrogate counts as one).
QByteArray toCp949(const QString& text, qsizetype* replaced = nullptr);

// The index of the first character of `text` that code page 949 cannot
// represent (a lone surrogate counts as one), or -1 when it holds every one.
qsizetype Cp949Unrepresentable(QStringView text);

// Every character of `text` that code page 949 cannot represent, in order
// and repeated as often as it occurs (a surrogate pair is one character).
QStringList Cp949UnrepresentableCharacters(const QString& text);

// Bytes that are not valid code page 949 become U+FFFD, one per bad byte.
QString fromCp949(const QByteArray& bytes);

}  // namespace platform
