#pragma once

#include <QByteArray>

#include <cstdint>

// The kind of picture (TGraphicKind) a file's content is, by its first
// bytes: a bitmap, an icon, a Windows or enhanced metafile, a JPEG or a GIF
// file; gkNone for anything else.
std::uint8_t PictureKindOf(const QByteArray& bytes);

// Bitmaps and icons are stored in a design without a byte count: their own
// headers say where they end. These give a file in the form whose headers
// delimit it exactly, the pixels untouched: the file itself when it already
// is, without the bytes after it or the gap before the bits otherwise.
// Empty when the headers do not fit the file.
QByteArray DelimitedBitmap(const QByteArray& file);
QByteArray DelimitedIcon(const QByteArray& file);
