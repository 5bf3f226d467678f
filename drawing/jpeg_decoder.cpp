/*
 * Decodes JPEG bytes held in memory with libjpeg. Decompressor owns the decompress state and an
 * error manager whose fatal handler jumps back to the setjmp in decode or JpegIsProgressive. Its
 * warning handler records data that end early. decode applies the JpegDecoding options, picks a
 * QImage format for the output, and either reads scanlines straight into the image or converts
 * CMYK through a scratch row. For palette output it then attaches the colour table.
 */
#include "jpeg_decoder.h"

#include "picture_size.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the message codes.
#include <jerror.h>

namespace {

// libjpeg reports errors through a callback that must not return: it jumps
// back to the decoder, which gives up on the picture.
struct ErrorJump {
    // This member must come first: info->err points at it and is cast back to ErrorJump at 366 and
    // 379.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    bool endedEarly = false;
};

[[noreturn]] void jumpBack(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Replaces libjpeg's default, which prints to stderr.
void quiet(j_common_ptr) {}

// Data that end before the picture does are only a warning to libjpeg,
// which then makes up the rest; the caller is told.
void noteWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;  // trace messages
    ++info->err->num_warnings;
    if (info->err->msg_code == JWRN_JPEG_EOF)
        reinterpret_cast<ErrorJump*>(info->err)->endedEarly = true;
}

class Decompressor {
public:
    explicit Decompressor(const QByteArray& bytes)
    {
        // The error manager has to be in place before jpeg_create_decompress. The handlers are
        // replaced after jpeg_std_error has filled in its defaults.
        info_.err = jpeg_std_error(&errors_.manager);
        errors_.manager.error_exit = jumpBack;
        errors_.manager.output_message = quiet;
        errors_.manager.emit_message = noteWarning;
        jpeg_create_decompress(&info_);
        // libjpeg reads `bytes` in place, so the array must outlive this object. Both callers keep
        // it alive as a parameter.
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
    }
    // This also frees the JPOOL_IMAGE row from decode, whether decoding finished or jumped out.
    ~Decompressor() { jpeg_destroy_decompress(&info_); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    jpeg_decompress_struct& info() { return info_; }
    std::jmp_buf& jump() { return errors_.jump; }
    bool endedEarly() const { return errors_.endedEarly; }

private:
    ErrorJump errors_;
    jpeg_decompress_struct info_{};
};

// Adobe writes CMYK JPEG data inverted.
QRgb fromCmyk(const JSAMPLE* p)
{
    const int k = p[3];
    // Example: C 200 with K 255 gives red 200, while K 0 gives black.
    return qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
}

// Decodes into `image`, which the caller owns: nothing with a destructor is
// made between the jump point and a jump back.
bool decode(Decompressor& decompressor, const JpegDecoding& decoding, QImage& image)
{
    jpeg_decompress_struct& info = decompressor.info();
    // Any later libjpeg error lands here with nonzero. The partly written image is then dropped by
    // DecodeJpeg.
    if (setjmp(decompressor.jump()))
        return false;
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    // The product of the two dimensions is taken in 64 bits, so a huge header cannot overflow the
    // check before allocation.
    if (static_cast<unsigned long long>(info.image_width) * info.image_height >
        static_cast<unsigned long long>(MaxPicturePixels))
        return false;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(decoding.ScaleDenominator);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    if (decoding.Grayscale)
        info.out_color_space = JCS_GRAYSCALE;
    else
        info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    // Grey output is already 8-bit, and CMYK becomes RGB32 in the conversion loop, so only RGB
    // output is quantized.
    if (decoding.EightBit && !decoding.Grayscale && !cmyk) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = 256;
    }
    if (decoding.Fast) {
        info.dct_method = JDCT_IFAST;
        info.do_fancy_upsampling = FALSE;
    }
    // output_width and output_height hold the scaled size only after this call.
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    // Each format matches libjpeg's row layout (3, 1 or 1 bytes a pixel), so rows land in the
    // image directly. The exception is CMYK, whose 4 bytes a pixel go to `row` first.
    QImage::Format format = QImage::Format_RGB888;
    if (info.out_color_space == JCS_GRAYSCALE)
        format = QImage::Format_Grayscale8;
    else if (info.quantize_colors)
        format = QImage::Format_Indexed8;
    else if (cmyk)
        format = QImage::Format_RGB32;
    image = QImage(width, height, format);
    // A failed allocation, for example under memory pressure, yields a null image.
    if (image.isNull())
        return false;
    // From libjpeg's own pool, which it frees whichever way decoding ends.
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               info.output_width * static_cast<JDIMENSION>(info.output_components), 1);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {cmyk && !decoding.Grayscale ? row[0] : image.scanLine(y)};
        // A call that delivers no row ends the loop, and the remaining rows stay as allocated.
        if (jpeg_read_scanlines(&info, rows, 1) != 1)
            break;
        if (cmyk && !decoding.Grayscale) {
            auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x)
                out[x] = fromCmyk(row[0] + 4 * x);
        }
    }
    if (info.quantize_colors) {
        QList<QRgb> colours;
        // Red, green and blue come from component arrays 0, 1 and 2 of the map libjpeg built.
        for (int i = 0; i < info.actual_number_of_colors; ++i)
            colours.append(qRgb(info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]));
        image.setColorTable(colours);
    }
    // An error raised here also jumps back to 419, making decode return false.
    jpeg_finish_decompress(&info);
    return true;
}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes, const JpegDecoding& decoding, bool* endedEarly)
{
    // Cleared first, so every failing return leaves it false.
    if (endedEarly != nullptr)
        *endedEarly = false;
    // libjpeg is never handed an empty buffer.
    if (bytes.isEmpty())
        return {};
    QImage image;
    Decompressor decompressor(bytes);
    if (!decode(decompressor, decoding, image))
        return {};
    if (endedEarly != nullptr)
        *endedEarly = decompressor.endedEarly();
    return image;
}

bool JpegIsProgressive(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return false;
    Decompressor decompressor(bytes);
    jpeg_decompress_struct& info = decompressor.info();
    if (setjmp(decompressor.jump()))
        return false;
    // Reading the header alone sets progressive_mode; no scanlines are decoded.
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;
    return info.progressive_mode;
}
