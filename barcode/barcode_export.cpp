// Picture output of the 1-D barcode control: files and the clipboard. Every
// output is drawn with Paint at the control's own size, so files match what
// the control shows.

#include "barcode/barcode_control.h"

#include "platform/atomic_file.h"
#include "platform/file_dialogs.h"
#include "platform/message_helpers.h"
#include "platform/tcolor.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

namespace {

// The names leave the patterns out: the dialog shows each name with its
// patterns, "Bitmap file (*.bmp)".
const QString BitmapFilter = QStringLiteral("Bitmap file|*.bmp");
const QString SvgFilter = QStringLiteral("SVG file|*.svg");
const QString GifFilter = QStringLiteral("GIF file|*.gif");

// The default SVG generator assumes 72 dpi; the drawing sizes its fonts for
// the device's resolution, so the document is made at the screen's 96 dpi to
// keep text and bars in the proportions the control shows.
constexpr int SvgResolution = 96;

void AppendWord(QByteArray& bytes, int value)
{
    // GIF stores 16-bit values little-endian.
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

void AppendColour(QByteArray& bytes, TColor colour)
{
    // System colours resolve through the fixed scheme, as everywhere else.
    const QColor rgb = platform::toQColor(colour);
    bytes.append(static_cast<char>(rgb.red()));
    bytes.append(static_cast<char>(rgb.green()));
    bytes.append(static_cast<char>(rgb.blue()));
    bytes.append('\0');
}

// The save dialog leaves overwriting to the program, and losing that
// question would silently replace files: a file that exists is replaced
// only when the user says so, otherwise the dialog comes back.
QString AskFileName(const QString& filter, const QString& defaultSuffix)
{
    const FileDialogSpec spec{QStringLiteral("sdBarcode"), QString(), filter, defaultSuffix};
    for (;;) {
        const QString name = FileDialogs().SaveFileName(nullptr, spec, QString());
        if (name.isEmpty() || !QFileInfo::exists(name))
            return name;
        const QString question = QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?");
        if (AskYesNo(nullptr, question.arg(name)))
            return name;
    }
}

// A name given by the caller is taken as it is.
QString ResolveName(const QString& fileName, const QString& filter, const QString& defaultSuffix)
{
    return fileName.isEmpty() ? AskFileName(filter, defaultSuffix) : fileName;
}

QImage RenderBitmap(TCustomEAN& control)
{
    const QSize size(control.Width(), control.Height());
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    // A fresh bitmap is white, so a transparent symbol stands on white.
    image.fill(Qt::white);
    QPainter painter(&image);
    control.Paint(painter, QRect(QPoint(0, 0), size));
    painter.end();
    return image;
}

}  // namespace

bool TCustomEAN::SaveBitmap(const QString& fileName)
{
    saveError_.clear();
    const QString name = ResolveName(fileName, BitmapFilter, QStringLiteral("bmp"));
    if (name.isEmpty())
        return false;
    return saved(platform::WriteWholeImage(name, RenderBitmap(*this), "BMP"));
}

bool TCustomEAN::saved(const QString& failure)
{
    saveError_ = failure;
    return failure.isEmpty();
}

bool TCustomEAN::SaveGif(const QString& fileName)
{
    saveError_.clear();
    ShowInfo(QStringLiteral("Sorry, not supported."));
    const QString name = ResolveName(fileName, GifFilter, QStringLiteral("gif"));
    if (name.isEmpty())
        return false;

    QByteArray bytes("GIF87a");
    AppendWord(bytes, Width());
    AppendWord(bytes, Height());
    bytes.append(static_cast<char>(243));
    bytes.append('\0');
    bytes.append('\0');
    AppendColour(bytes, BackgroundColor());
    AppendColour(bytes, LinesColor());
    AppendColour(bytes, Font.Color);
    AppendColour(bytes, Font.Color);
    bytes.append(static_cast<char>(44));
    AppendWord(bytes, 0);
    AppendWord(bytes, 0);
    AppendWord(bytes, Width());
    AppendWord(bytes, Height());
    bytes.append('\0');
    bytes.append(static_cast<char>(59));
    return saved(platform::WriteWholeFile(name, bytes));
}

QByteArray TCustomEAN::SvgDocument()
{
    const QSize size(Width(), Height());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(SvgResolution);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    {
        QPainter painter(&generator);
        Paint(painter, QRect(QPoint(0, 0), size));
    }
    return buffer.data();
}

bool TCustomEAN::SaveMetafile(const QString& fileName)
{
    saveError_.clear();
    if (fileName.isEmpty()) {
        CopyMetafileToClipboard();
        return false;
    }
    // Whatever the extension (.svg, and .wmf/.emf too), the file holds SVG.
    return saved(platform::WriteWholeFile(fileName, SvgDocument()));
}

bool TCustomEAN::SaveWmf(const QString& fileName)
{
    saveError_.clear();
    const QString name = ResolveName(fileName, SvgFilter, QStringLiteral("svg"));
    return !name.isEmpty() && SaveMetafile(name);
}

bool TCustomEAN::SaveEmf(const QString& fileName)
{
    saveError_.clear();
    const QString name = ResolveName(fileName, SvgFilter, QStringLiteral("svg"));
    return !name.isEmpty() && SaveMetafile(name);
}

bool TCustomEAN::SaveToFile(const QString& fileName)
{
    saveError_.clear();
    const QString name =
        ResolveName(fileName, BitmapFilter + u'|' + SvgFilter + u'|' + GifFilter, QStringLiteral("bmp"));
    if (name.isEmpty())
        return false;
    const QString extension = QFileInfo(name).suffix().toUpper();
    if (extension == QLatin1String("BMP"))
        return SaveBitmap(name);
    // .WMF and .EMF names keep their extension but the file holds SVG.
    if (extension == QLatin1String("SVG") || extension == QLatin1String("WMF") || extension == QLatin1String("EMF"))
        return SaveMetafile(name);
    if (extension == QLatin1String("GIF"))
        return SaveGif(name);
    return false;
}

void TCustomEAN::CopyBitmapToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard)
        clipboard->setImage(RenderBitmap(*this));
}

void TCustomEAN::CopyMetafileToClipboard()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    auto* data = new QMimeData;  // the clipboard takes ownership
    data->setData(QStringLiteral("image/svg+xml"), SvgDocument());
    // Programs that take no SVG paste the picture as an image instead.
    data->setImageData(RenderBitmap(*this));
    clipboard->setMimeData(data);
}
