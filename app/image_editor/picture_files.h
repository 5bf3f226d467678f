#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

// The picture files of the image editor: the five picture kinds read by
// their content, BMP, JPEG and GIF written, and lossless undo snapshots.

enum class PictureFormat { Bmp, Jpeg, Gif, Metafile, Icon };

// A picture with the bits per pixel it is kept at (1, 4, 8, 24 or 32) and
// the format it was read in. Qt has no 4-bit or 24-bit formats, so the
// depth is kept beside the image.
struct EditorPicture {
    QImage Image;
    int Depth = 24;
    PictureFormat Format = PictureFormat::Bmp;
};

// The format the bytes hold, told by their content; none for anything else.
std::optional<PictureFormat> SniffPictureFormat(const QByteArray& bytes);
// The format of a design's picture kind (TGraphicKind); none for no picture.
std::optional<PictureFormat> PictureFormatOfKind(std::uint8_t kind);
// The picture in `bytes`: a metafile drawn at its natural size into a
// 24-bit image on white, an icon as a bitmap. None for bytes that are no
// picture or cannot be decoded.
std::optional<EditorPicture> ReadPicture(const QByteArray& bytes);
std::optional<EditorPicture> ReadPictureFile(const QString& path);

// The format a picture read as `format` is saved in: a metafile as JPEG,
// an icon as BMP, the others as they are.
PictureFormat SavedFormat(PictureFormat format);
// "BMP", "JPG" or "GIF" for the saved format of `format`.
QString PictureKindName(PictureFormat format);

// Writes `picture` to `path` as BMP, JPEG or GIF (a metafile or icon goes
// by SavedFormat), at the picture's depth, or the nearest the format holds:
// JPEG 8-bit grey or 24-bit, GIF at most 8 bits (deeper pictures reduced
// to 256 colours). The file is written whole through an AtomicFile, or not
// at all: a failed save leaves a file at `path` as it was and nothing
// beside it. Empty when written; else what the user is told: the file and,
// in Korean, why it was not saved.
QString WritePictureFile(const QString& path, const EditorPicture& picture, PictureFormat format);

// An undo snapshot: the exact pixels, depth and format, whatever the
// picture's format, written as WritePictureFile writes, with the same
// answer: empty when written, else what the user is told.
QString WriteSnapshot(const QString& path, const EditorPicture& picture);
std::optional<EditorPicture> ReadSnapshot(const QString& path);
