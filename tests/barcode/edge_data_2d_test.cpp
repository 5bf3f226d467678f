#include "barcode/data_matrix_control.h"
#include "barcode/maxicode.h"
#include "barcode/micro_pdf417.h"
#include "barcode/pdf417.h"
#include "barcode/pdf417_error_correction.h"
#include "symbol_reading.h"

#include <gtest/gtest.h>
#include <zint.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <memory>
#include <string>
#include <vector>

// Data the 2-D engines meet on labels beyond the samples: text with line
// breaks and tabs, blanks between capitals, nothing at all, tilde escapes
// beyond a byte, characters code page 949 cannot hold, and far more data
// than any symbol holds. Each goes in as a label sets it, as text through
// the control, and is either refused with the engine's error or read back
// by zxing-cpp.

namespace {

enum class Symbology { PDF417, MicroPDF417, DataMatrix, MaxiCode };

struct Request {
    Symbology symbology;
    QString text;
    // TPDFEncoding, TMPDFEncoding, DataMatrixEncoding or the MaxiCode mode.
    int mode = 0;
    bool tilde = false;
    int columns = 10; // PDF417
};

struct Outcome {
    QString error;   // the engine's error; empty when a symbol was built
    QByteArray read; // what zxing reads from the symbol
    int rows = 0;    // PDF417 and MicroPDF417 rows
    int columns = 0; // MicroPDF417 data columns
};

// Data Matrix has no error text: no symbol is its refusal.
const QString kNoSymbol = QStringLiteral("<no symbol>");

QByteArray ReadPdf417(const PDF417Symbol& symbol)
{
    return ResultBytes(ReadSymbol(RenderModuleRows(PDF417ModuleRows(symbol, false)), ZXing::BarcodeFormat::PDF417));
}

// zxing-cpp reads no MicroPDF417. Its data codewords use the compactions of
// PDF417, so they are read back from a PDF417 symbol of their own: length
// descriptor, the same data codewords, padding, level 0 check words.
QByteArray ReadMicroPdf417Data(const std::vector<int>& codewords, int format)
{
    const int data = MicroPDF417FormatInfo(format)->dataWords();
    PDF417Symbol symbol;
    symbol.columns = 5;
    symbol.rows = std::max(3, (1 + data + 2 + symbol.columns - 1) / symbol.columns);
    const int beforeCheck = symbol.rows * symbol.columns - 2;
    symbol.codewords.push_back(beforeCheck);
    symbol.codewords.insert(symbol.codewords.end(), codewords.begin(), codewords.begin() + data);
    symbol.codewords.resize(static_cast<size_t>(beforeCheck), PDF417Pad);
    const std::vector<int> check = PDF417CheckWords(symbol.codewords, 2);
    symbol.codewords.insert(symbol.codewords.end(), check.begin(), check.end());
    return ReadPdf417(symbol);
}

Outcome Build(const Request& request)
{
    Outcome outcome;
    switch (request.symbology) {
    case Symbology::PDF417: {
        TPDF417 control;
        control.SetCodeText(request.text);
        control.PDFMode = static_cast<TPDFEncoding>(request.mode);
        control.PDFColumns = request.columns;
        control.BuildSymbol(nullptr);
        const PDF417Symbol& symbol = control.LastBuild();
        outcome.error = symbol.error;
        outcome.rows = symbol.rows;
        if (symbol.isValid())
            outcome.read = ReadPdf417(symbol);
        break;
    }
    case Symbology::MicroPDF417: {
        TMicroPDF417 control;
        control.SetCodeText(request.text);
        control.PDFMode = static_cast<TMPDFEncoding>(request.mode);
        control.preferredFormat = FORMAT_1X11; // from the smallest, as the reference encoder
        if (!control.BuildSymbol(nullptr)) {
            outcome.error = control.ErrorText();
            break;
        }
        outcome.rows = control.PDFRows();
        outcome.columns = control.PDFColumns();
        outcome.read = ReadMicroPdf417Data(control.LastCodewords(), control.LastFormat());
        break;
    }
    case Symbology::DataMatrix: {
        TDatamatrix control;
        control.SetCodeText(request.text);
        control.Encoding = static_cast<TEncoding>(request.mode);
        control.ProcessTilde = request.tilde;
        control.BuildSymbol();
        if (!control.SymbolBuilt()) {
            outcome.error = kNoSymbol;
            break;
        }
        const DataMatrixSymbol& symbol = control.Symbol();
        control.Display.Width = 2 * control.Margin + control.PixelsDot * symbol.columns + 1;
        control.Display.Height = 2 * control.Margin + control.PixelsDot * symbol.rows + 1;
        QImage image(control.Display.Width, control.Display.Height, QImage::Format_RGB32);
        QPainter painter(&image);
        control.paintBarcode(&painter);
        painter.end();
        outcome.read = ResultBytes(ReadSymbol(image, ZXing::BarcodeFormat::DataMatrix));
        break;
    }
    case Symbology::MaxiCode: {
        TMaxicode control;
        control.setDataText(request.text);
        control.mode = request.mode;
        control.processTilde = request.tilde;
        // A quiet zone of 20 pixels all round.
        QImage image(control.preferredWidth() + 40, control.preferredHeight() + 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setClipRect(20, 20, control.preferredWidth(), control.preferredHeight());
        painter.translate(20, 20);
        control.paintBarcode(painter);
        painter.end();
        outcome.error = control.Error();
        if (outcome.error.isEmpty())
            outcome.read = ResultBytes(ReadSymbol(image, ZXing::BarcodeFormat::MaxiCode, true));
        break;
    }
    }
    return outcome;
}

// The rows zint, the reference encoder, builds for the same data with the
// same number of data columns (PDF417 at error correction level 0).
int ZintRows(const Request& request, const QByteArray& data, int columns)
{
    std::unique_ptr<zint_symbol, decltype(&ZBarcode_Delete)> symbol(ZBarcode_Create(), &ZBarcode_Delete);
    symbol->symbology = request.symbology == Symbology::PDF417 ? BARCODE_PDF417 : BARCODE_MICROPDF417;
    symbol->option_1 = request.symbology == Symbology::PDF417 ? 0 : -1;
    symbol->option_2 = columns;
    symbol->input_mode = DATA_MODE;
    const int error = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(data.constData()),
                                      static_cast<int>(data.size()));
    return error >= ZINT_ERROR ? -1 : symbol->rows;
}

const QString kEmoji = QString::fromUtf8("A\xF0\x9F\x98\x80" "B"); // A, a grinning face, B

struct EdgeCase {
    const char* name;
    Request request;
    QString error;        // the refusal, or empty for a symbol read back as the text
    bool rowsAsZint = false;
};

TEST(TwoDimensionalEdgeData, RefusedWithTheEngineErrorOrReadBack)
{
    const QString lines = QStringLiteral("Line 1\r\nLine 2\tend");
    const QString capitals = QStringLiteral("A B C D E F G H");
    const EdgeCase cases[] = {
        {"PDF417 text with CR, LF and tab", {Symbology::PDF417, lines, PDF417_TEXT, false, 4}, {}},
        {"PDF417 blanks between capitals", {Symbology::PDF417, capitals, PDF417_TEXT, false, 1}, {}, true},
        {"PDF417 empty data", {Symbology::PDF417, {}, PDF417_BINARY}, "바코드 오류: 자료가 없습니다"},
        {"PDF417 outside code page 949", {Symbology::PDF417, kEmoji, PDF417_BINARY},
         "바코드 오류: 2번째 문자는 완성형 한글(코드 페이지 949)로 쓸 수 없습니다"},
        {"MicroPDF417 text with CR, LF and tab", {Symbology::MicroPDF417, lines, PDF_TEXT}, {}},
        {"MicroPDF417 blanks between capitals", {Symbology::MicroPDF417, capitals, PDF_TEXT}, {}, true},
        {"MicroPDF417 empty data", {Symbology::MicroPDF417, {}, PDF_BINARY}, "There is no data to encode"},
        {"MicroPDF417 outside code page 949", {Symbology::MicroPDF417, kEmoji, PDF_BINARY},
         "The data has a character code page 949 cannot hold"},
        {"Data Matrix escape of the byte 255", {Symbology::DataMatrix, "AB~d255", int(E_ASCII), true}, {}},
        {"Data Matrix escape above 255", {Symbology::DataMatrix, "AB~d256", int(E_ASCII), true}, kNoSymbol},
        {"Data Matrix outside code page 949", {Symbology::DataMatrix, kEmoji, int(E_AUTO)}, kNoSymbol},
        {"MaxiCode escape of the byte 255", {Symbology::MaxiCode, "A~255B", 4, true}, {}},
        {"MaxiCode escape above 255", {Symbology::MaxiCode, "A~300B", 4, true},
         "A tilde escape above ~255 names no byte"},
        {"MaxiCode empty data", {Symbology::MaxiCode, {}, 4}, "There is no data to encode"},
        {"MaxiCode outside code page 949", {Symbology::MaxiCode, kEmoji, 4},
         "The character at position 2 is not in code page 949"},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Build(c.request);
        EXPECT_EQ(outcome.error.toStdString(), c.error.toStdString());
        if (!c.error.isEmpty()) {
            EXPECT_TRUE(outcome.read.isEmpty());
            continue;
        }
        // The escapes stand for their bytes; everything else is plain
        // ASCII.
        QByteArray expected = c.request.text.toLatin1();
        expected.replace(c.request.symbology == Symbology::MaxiCode ? "~255" : "~d255", "\xFF");
        EXPECT_EQ(outcome.read.toHex().toStdString(), expected.toHex().toStdString());
        if (c.rowsAsZint) {
            const int columns = c.request.symbology == Symbology::PDF417 ? c.request.columns : outcome.columns;
            EXPECT_EQ(outcome.rows, ZintRows(c.request, expected, columns));
        }
    }
}

struct BeyondCase {
    const char* name;
    Request request;
    QString error;
};

// Far more data than any symbol holds (fifty thousand characters, a
// hundred thousand bytes for the Korean ones) ends in the engine's error,
// quickly and without touching memory it does not own.
TEST(TwoDimensionalEdgeData, DataFarBeyondEverySymbolIsRefused)
{
    const QString capitals(50000, QLatin1Char('A'));
    const QString digits(50000, QLatin1Char('7'));
    const QString hangul(50000, QChar(0xD55C)); // two bytes each in code page 949
    const QString tildes = QStringLiteral("~d065").repeated(10000);
    const QString pdfTooLong = QStringLiteral("바코드 오류: 자료가 너무 깁니다");
    const QString microTooLong = QStringLiteral("The data does not fit the MicroPDF417 format");
    const QString maxiTooLong = QStringLiteral("The data needs more than 144 codewords; a mode %1 symbol holds %2");
    const BeyondCase cases[] = {
        {"PDF417 text", {Symbology::PDF417, capitals, PDF417_TEXT, false, 30}, pdfTooLong},
        {"PDF417 bytes", {Symbology::PDF417, hangul, PDF417_BINARY, false, 30}, pdfTooLong},
        {"PDF417 digits", {Symbology::PDF417, digits, PDF417_NUMERIC, false, 30}, pdfTooLong},
        {"MicroPDF417 text", {Symbology::MicroPDF417, capitals, PDF_TEXT}, microTooLong},
        {"MicroPDF417 bytes", {Symbology::MicroPDF417, hangul, PDF_BINARY}, microTooLong},
        {"MicroPDF417 digits", {Symbology::MicroPDF417, digits, PDF_NUMERIC}, microTooLong},
        {"Data Matrix ASCII", {Symbology::DataMatrix, digits, int(E_ASCII)}, kNoSymbol},
        {"Data Matrix C40", {Symbology::DataMatrix, capitals, int(E_C40)}, kNoSymbol},
        {"Data Matrix Text", {Symbology::DataMatrix, capitals, int(E_TEXT)}, kNoSymbol},
        {"Data Matrix Base256", {Symbology::DataMatrix, hangul, int(E_BASE256)}, kNoSymbol},
        {"Data Matrix raw codewords", {Symbology::DataMatrix, capitals, int(E_NONE)}, kNoSymbol},
        {"Data Matrix automatic", {Symbology::DataMatrix, hangul, int(E_AUTO)}, kNoSymbol},
        {"Data Matrix tilde escapes", {Symbology::DataMatrix, tildes, int(E_AUTO), true}, kNoSymbol},
        {"MaxiCode mode 2", {Symbology::MaxiCode, "12345\x1d" "840\x1d" "001\x1d" + capitals, 2},
         maxiTooLong.arg(2).arg(84)},
        {"MaxiCode mode 4", {Symbology::MaxiCode, hangul, 4}, maxiTooLong.arg(4).arg(93)},
        {"MaxiCode mode 5", {Symbology::MaxiCode, digits, 5}, maxiTooLong.arg(5).arg(77)},
        {"MaxiCode tilde escapes", {Symbology::MaxiCode, tildes, 6, true}, maxiTooLong.arg(6).arg(93)},
    };
    for (const BeyondCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = Build(c.request);
        EXPECT_EQ(outcome.error.toStdString(), c.error.toStdString());
        EXPECT_TRUE(outcome.read.isEmpty());
    }
}

} // namespace
