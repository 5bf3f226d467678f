#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The text of a foreign text file (CSV, an HTML page without a charset):
// UTF-8 when it begins with a byte-order mark or is valid UTF-8 throughout,
// else code page 949 when that reads every line. A file whose lines do not
// all fit one encoding (stray bytes, or UTF-8 lines among code page 949
// ones) is refused with ConversionSourceError naming the first line that
// does not fit the file's encoding, rather than read with U+FFFD in it.
QString DecodeForeignTextFile(const QByteArray& bytes);

// The text of a file in the encoding it declares (an HTML page's charset;
// the Korean names such as EUC-KR are read as code page 949, as Korean
// pages mean them). A line that does not fit it is refused as above, naming
// the declared encoding. Nothing when the encoding is not known here.
std::optional<QString> DecodeDeclaredTextFile(const QByteArray& bytes, const QString& encoding);
