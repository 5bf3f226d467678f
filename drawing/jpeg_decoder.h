#pragma once

#include <QByteArray>
#include <QImage>

// How a JPEG picture is to be decoded: the DCT scaling (1, 2, 4 or 8 to
// one), grey output, 8-bit colour through a 256-colour palette, and the
// faster, rougher DCT.
struct JpegDecoding {
    int ScaleDenominator = 1;
    bool Grayscale = false;
    bool EightBit = false;
    bool Fast = false;
};

// The picture of a JPEG file; a null image when the bytes are not one, or
// when it is larger than the program draws (the data come from outside).
// Data that end early decode as far as they go (grey below), and
// `endedEarly`, when given, tells whether they did.
QImage DecodeJpeg(const QByteArray& bytes, const JpegDecoding& decoding, bool* endedEarly = nullptr);

// Whether the JPEG data are progressively encoded.
bool JpegIsProgressive(const QByteArray& bytes);
