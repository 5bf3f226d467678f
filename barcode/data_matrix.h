#pragma once

#include <QByteArray>
#include <QColor>
#include <QPoint>
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

class QPainter;

// Data Matrix ECC 200 (ISO/IEC 16022): encodation of a byte string into
// codewords, the choice of symbol size, padding, Reed-Solomon blocks and the
// placement of the codeword bits into a matrix of square modules.

// Values as stored in label files, so the numbers must not change.
enum class DataMatrixEncoding { Ascii = 0, C40 = 1, Text = 2, Base256 = 3, None = 4, Auto = 5 };

// Auto, then the squares in growing order, then the rectangles (1 to 30).
enum class DataMatrixFormat {
    Auto = 0,
    C10X10, C12X12, C14X14, C16X16, C18X18, C20X20, C22X22, C24X24, C26X26,
    C32X32, C36X36, C40X40, C44X44, C48X48, C52X52, C64X64, C72X72, C80X80,
    C88X88, C96X96, C104X104, C120X120, C132X132, C144X144,
    C8X18, C8X32, C12X26, C12X36, C16X36, C16X48,
};
inline constexpr int DataMatrixFormatCount = 30;

struct DataMatrixAttributes {
    int rows, columns;
    int regionRows, regionColumns; // one data region, finder and clock excluded
    int regions;
    int mappingRows, mappingColumns;
    int dataWords, checkWords;
    int dataPerBlock, checkPerBlock, blocks;
};

// The attributes of a size; Auto (or anything out of range) gives C10X10's.
const DataMatrixAttributes& DataMatrixSymbolAttributes(DataMatrixFormat format);

// One character of the working text. `special` is a codeword the tilde
// escapes ask for (232 FNC1, 233 structured append, 234 reader programming,
// 236/237 macros, 241 ECI; 0 for an ordinary character), `attached` the
// codewords that follow it. Only ASCII and automatic encodation honour
// specials; the other modes encode `code`, which for a special is its
// codeword value.
struct DataMatrixChar {
    int code = 0;
    int special = 0;
    std::vector<int> attached;
};

// The working text of `data` with the "~" escapes resolved; empty when a
// "~d" escape asks for a byte above 255, which refuses the data.
std::vector<DataMatrixChar> DataMatrixProcessTilde(const QByteArray& data);

// Data codewords in the given encodation (Auto: the mode switching by the
// weighted look-ahead).
std::vector<int> DataMatrixEncode(const std::vector<DataMatrixChar>& chars, DataMatrixEncoding encoding);
std::vector<int> DataMatrixEncode(const QByteArray& data, DataMatrixEncoding encoding);

// The preferred size when its capacity holds `dataCount` codewords, else the
// first size from C10X10 on that holds them (squares before rectangles);
// Auto when none does.
DataMatrixFormat DataMatrixChooseFormat(int dataCount, DataMatrixFormat preferred);

// The data codewords padded to the size's capacity, followed by the
// interleaved check codewords: the full codeword stream of the symbol.
// Empty when `data` does not fit.
std::vector<int> DataMatrixCodewordStream(std::vector<int> data, DataMatrixFormat format);

// The built symbol: rows x columns modules, row by row, true = dark.
struct DataMatrixSymbol {
    DataMatrixFormat format = DataMatrixFormat::Auto;
    int rows = 0;
    int columns = 0;
    std::vector<std::uint8_t> modules; // 1 dark, 0 light

    bool isEmpty() const { return modules.empty(); }
    bool dark(int row, int column) const { return modules[static_cast<size_t>(row * columns + column)] != 0; }
};

// The module matrix of a full codeword stream in the given size (finder and
// clock patterns included).
DataMatrixSymbol DataMatrixPlace(const std::vector<int>& codewords, DataMatrixFormat format);

// The data codewords and the size they go into: the preferred size when it
// holds them, else the first from C10X10 on. A closing C40/Text unlatch that
// is one codeword too many is dropped; one that exactly fills the size
// (nothing left over) becomes 129. Format Auto and no words when no size
// holds the data, or when raw (None) codewords fall outside 1..255.
struct DataMatrixFittedData {
    DataMatrixFormat format = DataMatrixFormat::Auto;
    std::vector<int> words;
};
DataMatrixFittedData DataMatrixFitData(const std::vector<DataMatrixChar>& chars, DataMatrixEncoding encoding,
                                       DataMatrixFormat preferred);

// Encodes and builds; empty data, a refused tilde escape or data that fits
// no size gives an empty symbol.
DataMatrixSymbol BuildDataMatrix(const QByteArray& data, DataMatrixEncoding encoding = DataMatrixEncoding::Ascii,
                                 DataMatrixFormat preferred = DataMatrixFormat::Auto, bool processTilde = false);

struct DataMatrixLook {
    int pixelsDot = 4;
    int margin = 30;
    int offsetX = 0;
    int offsetY = 0;
    QColor barColor = Qt::black;
    QColor backColor = Qt::white;
};

// Fills (offsetX, offsetY, area) with the back colour, then draws every
// module as a square of pixelsDot + 1 pixels (each overlapping its right
// and lower neighbour by one pixel, so neighbours leave no seams) at
// margin + offset. Returns the right and bottom edge of the symbol
// (CurrentX, CurrentY): pixelsDot x modules + margin + offset.
QPoint PaintDataMatrix(QPainter& painter, const DataMatrixSymbol& symbol, const DataMatrixLook& look, QSize area);
