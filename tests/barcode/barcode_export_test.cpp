// Picture export of the 1-D barcode control: every file and clipboard form is
// read back the way another program would read it (image decoder, SVG
// renderer, raw bytes) and the bars are decoded, so a blank or garbled
// picture fails.

#include "barcode/barcode_control.h"

#include "pattern_decoding.h"
#include "picture_checks.h"
#include "platform/file_dialogs.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/write_failures.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

namespace {

using F = ZXing::BarcodeFormat;

// One export case: the control's symbology and optional data, the pixel size given to SetBounds,
// and the format and text the decoder must read back from every exported picture.
struct Symbol {
    const char* name;
    TTypBarCode symbology;
    const char* data;  // nullptr: the catalogue's sample
    QSize size;
    F format;
    std::string expected;
};

const std::vector<Symbol>& Symbols()
{
    // Built once on first call and shared by all tests. The second row uses exactly half the
    // sample's width and height (268 x 129 against 536 x 258), so a bitmap that ignores the
    // control's bounds fails the size checks.
    static const std::vector<Symbol> cases = {
        {"Code 128 sample", bcCode128, nullptr, QSize(536, 258), F::Code128, "Kestrin"},
        {"Code 128 digits, picture size", bcCode128, "0123456789", QSize(268, 129), F::Code128, "0123456789"},
        {"EAN 13 sample", bcEan13, nullptr, QSize(600, 240), F::EAN13, "9771210107001"},
    };
    return cases;
}

void Prepare(TCustomEAN& control, const Symbol& c)
{
    // From another symbology, so that the sample really loads.
    control.SetTypBarCode(c.symbology == bcPostNet ? bcEan13 : bcPostNet);
    // Only this second call selects the symbology under test; the first call exists just to make
    // this one a real change.
    control.SetTypBarCode(c.symbology);
    // With no data given, the sample that SetTypBarCode loaded stays in place, and `expected`
    // holds that sample's text.
    if (c.data != nullptr)
        control.SetBarCode(QByteArray(c.data));
    // Bounds are set last, after any data change, and the tests compare every exported picture's
    // size against these values.
    control.SetBounds(c.size.width(), c.size.height());
}

// Scripted file dialogs and message boxes for one case, so no case waits on
// a modal window: the dialogs answer cancelled unless told otherwise.
struct Quiet {
    // Each test that builds a Quiet fills these scripts before calling the control and reads back
    // what was shown afterwards.
    ScriptedDialogs dialogs;
    ScriptedMessages messages;

    // Keeps only the message texts, in the order they were shown, so a test can compare the whole
    // list at once.
    std::vector<QString> Texts() const
    {
        std::vector<QString> texts;
        for (const ShownMessage& shown : messages.Shown)
            texts.push_back(shown.Text);
        return texts;
    }
};

TEST(BarcodeExport, BitmapHasTheControlSizeAndDecodes)
{
    for (const Symbol& c : Symbols()) {
        // A fresh temporary folder per case, so one case's file can never satisfy the next case's
        // checks.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TCustomEAN control;
        Prepare(control, c);
        const QString path = dir.filePath(QStringLiteral("symbol.bmp"));
        EXPECT_TRUE(control.SaveBitmap(path)) << c.name;
        // "BM" is the BMP file signature, checked on the raw bytes before any image decoder sees
        // them.
        EXPECT_TRUE(ReadAll(path).startsWith("BM")) << c.name;
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), c.size) << c.name;
        // The image is passed through WithMargins before decoding.
        EXPECT_EQ(DecodeImage(WithMargins(image), c.format), c.expected) << c.name;
    }
}

// Saved over a picture already there, a bitmap that does not fit under the
// file-size limit, or a folder the user may not write to, leaves that
// picture whole and nothing beside it, and SaveError says why in Korean;
// one that fits replaces it. (A 24-bit BMP of w x h pixels takes
// 54 + h * 4 * ceil(3w / 4) bytes.)
TEST(BarcodeExport, ABitmapThatCannotBeWrittenLeavesTheOldFileWhole)
{
    // `limit` goes to ChildLimits::For together with `readOnly`; the read-only row passes -1 and
    // relies on the folder permission alone.
    struct Row {
        const char* what;
        QSize size;
        qint64 limit;
        bool readOnly;
        QString why;  // empty when saved
    };
    // Worked from the formula above: 100 x 30 gives 54 + 30 * 4 * 75 = 9,054 bytes, which is under
    // 16,384. 200 x 60 gives 54 + 60 * 4 * 150 = 36,054 bytes, which is over it.
    const Row rows[] = {
        {"9,054 bytes under a 16 KB limit", {100, 30}, 16384, false, {}},
        {"36,054 bytes under a 16 KB limit", {200, 60}, 16384, false, QStringLiteral("파일 크기 제한을 넘었습니다.")},
        {"in a read-only folder", {100, 30}, -1, true, QStringLiteral("쓰기 권한이 없습니다.")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("symbol.bmp"));
        // A green 40 x 30 picture, a size no row exports, so its size alone shows whether the file
        // was replaced.
        QImage old(40, 30, QImage::Format_RGB32);
        old.fill(Qt::green);
        ASSERT_TRUE(old.save(path, "BMP"));
        TCustomEAN control;
        Prepare(control, {"EAN 13", bcEan13, nullptr, row.size, F::EAN13, "9771210107001"});
        // The save runs through RunInChild under the row's limits. The lambda reports "saved" on
        // success or the control's SaveError text on failure, so a single string carries either
        // outcome back.
        const ChildResult result =
            RunInChild(ChildLimits::For(row.limit, row.readOnly, dir.path()),
                       [&] { return control.SaveBitmap(path) ? QStringLiteral("saved") : control.SaveError(); });
        // Finished must be true before the text is trusted.
        ASSERT_TRUE(result.Finished);
        // A failure message is the file path followed by the row's reason, as in "'<path>' 파일을
        // 저장하지 못했습니다. 파일 크기 제한을 넘었습니다.".
        EXPECT_EQ(result.Text, row.why.isEmpty() ? QStringLiteral("saved")
                                                 : QStringLiteral("'%1' 파일을 저장하지 못했습니다. %2").arg(path, row.why));
        const QImage saved(path, "BMP");
        // The file must still load as a BMP in both outcomes: the new size when saved, the old 40
        // x 30 otherwise.
        EXPECT_EQ(saved.size(), row.why.isEmpty() ? row.size : old.size()) << "a readable picture";
        if (!row.why.isEmpty()) {
            // Converted to the old image's format so the comparison is pixel for pixel; a file
            // that is only partly written fails here.
            EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), old);
        }
        // The folder must hold only the target name, so a leftover file from the attempt fails the
        // case.
        EXPECT_EQ(FolderFiles(dir.path()), QStringList{QStringLiteral("symbol.bmp")});
    }
}

TEST(BarcodeExport, GifIsTheHeaderOnlyByteForByte)
{
    // `background`, `lines` and `font` feed the colour table in that order, with the font colour
    // written twice.
    struct Case {
        const char* name;
        QSize size;
        TColor background;
        TColor lines;
        TColor font;
        QByteArray expected;
    };
    // Bytes worked out by hand: sizes little-endian, colours red, green,
    // blue, 0 (TColor keeps red in its low byte).
    const std::vector<Case> cases = {
        {"picture size, black on white, red text", QSize(268, 129), clWhite, clBlack, 0x0000FF,
         QByteArray::fromHex("474946383761"
                             "0c01" "8100" "f3" "00" "00"
                             "ffffff00" "00000000" "ff000000" "ff000000"
                             "2c" "0000" "0000" "0c01" "8100" "00"
                             "3b")},
        {"wide picture, mixed colours", QSize(654, 300), 0x563412, 0x0000AB, 0xCDEF01,
         QByteArray::fromHex("474946383761"
                             "8e02" "2c01" "f3" "00" "00"
                             "12345600" "ab000000" "01efcd00" "01efcd00"
                             "2c" "0000" "0000" "8e02" "2c01" "00"
                             "3b")},
    };
    // The expected bytes are 40 long: 6 for the signature, 7 for the screen descriptor, 16 for
    // four 4-byte colours, 10 for the image descriptor and 1 for the trailer. For example, 654 =
    // 0x028E is written "8e02".
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TCustomEAN control;
        Quiet quiet;
        // Prepare sets the sample's bounds, and the next line overrides them, so only the case's
        // size reaches the header.
        Prepare(control, Symbols().front());
        control.SetBounds(c.size.width(), c.size.height());
        control.SetBackgroundColor(c.background);
        control.SetLinesColor(c.lines);
        // 0xCDEF01 has red in its low byte, so its table entry reads "01efcd00"; likewise 0x563412
        // becomes "12345600".
        control.Font.Color = c.font;
        const QString path = dir.filePath(QStringLiteral("symbol.gif"));
        EXPECT_TRUE(control.SaveGif(path)) << c.name;
        EXPECT_EQ(ReadAll(path).toHex(), c.expected.toHex()) << c.name;
        EXPECT_EQ(ReadAll(path).size(), 40) << c.name;
        // SaveGif still reports success and writes the header, but it shows exactly one message,
        // the not-supported notice.
        EXPECT_EQ(quiet.Texts(), std::vector<QString>{QStringLiteral("Sorry, not supported.")}) << c.name;
    }
}

TEST(BarcodeExport, VectorFilesAreSvgThatRendersAndDecodes)
{
    using Save = std::function<bool(TCustomEAN&, const QString&)>;
    struct Case {
        const char* name;
        Save save;
        const char* fileName;
    };
    // Every vector export, whatever the extension (.svg, .EMF, .wmf, .emf), must produce SVG.
    const std::vector<Case> cases = {
        {"SaveMetafile .svg", [](TCustomEAN& c, const QString& f) { return c.SaveMetafile(f); }, "a.svg"},
        {"SaveMetafile .emf", [](TCustomEAN& c, const QString& f) { return c.SaveMetafile(f); }, "a.EMF"},
        {"SaveWmf", [](TCustomEAN& c, const QString& f) { return c.SaveWmf(f); }, "a.wmf"},
        {"SaveEmf", [](TCustomEAN& c, const QString& f) { return c.SaveEmf(f); }, "a.emf"},
    };
    // Every symbol is crossed with every save, so twelve files are written and checked here.
    for (const Symbol& symbol : Symbols()) {
        for (const Case& c : cases) {
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            TCustomEAN control;
            Prepare(control, symbol);
            const QString path = dir.filePath(QString::fromLatin1(c.fileName));
            EXPECT_TRUE(c.save(control, path)) << c.name << ' ' << symbol.name;
            const QByteArray svg = ReadAll(path);
            QSvgRenderer renderer(svg);
            ASSERT_TRUE(renderer.isValid()) << c.name << ' ' << symbol.name;
            // The view box starts at the origin and spans exactly the control's size in pixels.
            EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), symbol.size)) << c.name << ' ' << symbol.name;
            EXPECT_EQ(DecodeImage(RenderSvg(svg, 3), symbol.format), symbol.expected)
                << c.name << ' ' << symbol.name;
        }
    }
}

// What SaveToFile must write for a name: Nothing means it returns false and creates no file at
// all.
enum class Kind { Bitmap, Svg, Gif, Nothing };

TEST(BarcodeExport, SaveToFileDispatchesByTheUpperCaseExtension)
{
    struct Case {
        const char* fileName;
        Kind kind;
    };
    // The extension is matched without regard to case and only after the last dot. "a.bmp.txt", a
    // bare "bmp" and a trailing dot in "a.gif." all match nothing, .png is not handled, and .wmf
    // and .Emf are written as SVG.
    const std::vector<Case> cases = {
        {"a.bmp", Kind::Bitmap}, {"a.BmP", Kind::Bitmap}, {"a.svg", Kind::Svg},     {"a.SVG", Kind::Svg},
        {"a.wmf", Kind::Svg},    {"a.Emf", Kind::Svg},    {"a.gif", Kind::Gif},     {"a.GIF", Kind::Gif},
        {"a.png", Kind::Nothing}, {"a.bmp.txt", Kind::Nothing}, {"bmp", Kind::Nothing}, {"a.gif.", Kind::Nothing},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TCustomEAN control;
        Quiet quiet;
        Prepare(control, Symbols().front());
        const QString path = dir.filePath(QString::fromLatin1(c.fileName));
        EXPECT_EQ(control.SaveToFile(path), c.kind != Kind::Nothing) << c.fileName;
        const QByteArray bytes = ReadAll(path);
        switch (c.kind) {
        case Kind::Bitmap:
            EXPECT_TRUE(bytes.startsWith("BM")) << c.fileName;
            break;
        case Kind::Svg:
            EXPECT_TRUE(QSvgRenderer(bytes).isValid()) << c.fileName;
            break;
        case Kind::Gif:
            EXPECT_TRUE(bytes.startsWith("GIF87a")) << c.fileName;
            EXPECT_EQ(bytes.size(), 40) << c.fileName;
            break;
        case Kind::Nothing:
            // An empty folder proves that not even an empty file was created for an unhandled
            // name.
            EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.fileName;
            break;
        }
        // Only the GIF route shows a message (the not-supported notice); every other route,
        // including a refused name, stays silent.
        EXPECT_EQ(quiet.messages.Shown.size(), c.kind == Kind::Gif ? 1U : 0U) << c.fileName;
    }
}

using Operation = std::function<bool(TCustomEAN&)>;

// `answer` is a bare file name, joined to each case's temporary folder when it is used. `suffix`
// is the default suffix the dialog must be given.
struct Asking {
    const char* name;
    Operation operation;
    QString filter;
    QString suffix;
    const char* answer;  // the name the dialog returns
    Kind kind;
};

const std::vector<Asking>& AskingCases()
{
    static const std::vector<Asking> cases = {
        {"SaveBitmap", [](TCustomEAN& c) { return c.SaveBitmap(QString()); }, "Bitmap file (*.bmp)", "bmp",
         "x.bmp", Kind::Bitmap},
        {"SaveWmf", [](TCustomEAN& c) { return c.SaveWmf(QString()); }, "SVG file (*.svg)", "svg", "x.svg",
         Kind::Svg},
        {"SaveEmf", [](TCustomEAN& c) { return c.SaveEmf(QString()); }, "SVG file (*.svg)", "svg", "x.svg",
         Kind::Svg},
        {"SaveGif", [](TCustomEAN& c) { return c.SaveGif(QString()); }, "GIF file (*.gif)", "gif", "x.gif",
         Kind::Gif},
        {"SaveToFile", [](TCustomEAN& c) { return c.SaveToFile(QString()); },
         "Bitmap file (*.bmp);;SVG file (*.svg);;GIF file (*.gif)", "bmp", "x.gif", Kind::Gif},
        {"SaveToFile, SVG chosen", [](TCustomEAN& c) { return c.SaveToFile(QString()); },
         "Bitmap file (*.bmp);;SVG file (*.svg);;GIF file (*.gif)", "bmp", "x.svg", Kind::Svg},
    };
    return cases;
}

TEST(BarcodeExport, EmptyNameAsksWithTheOperationsFilterAndSuffix)
{
    for (const Asking& c : AskingCases()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TCustomEAN control;
        Quiet quiet;
        Prepare(control, Symbols().front());
        const QString answer = dir.filePath(QString::fromLatin1(c.answer));
        // A single scripted answer, so a second dialog would find none.
        quiet.dialogs.Answers = {answer};
        EXPECT_TRUE(c.operation(control)) << c.name;
        // Exactly one dialog, and its spec is the one checked below.
        ASSERT_EQ(quiet.dialogs.Specs.size(), 1U) << c.name;
        // The filter as the dialog shows it.
        EXPECT_EQ(QtFilter(quiet.dialogs.Specs.front().Filter), c.filter) << c.name;
        EXPECT_EQ(quiet.dialogs.Specs.front().DefaultSuffix, c.suffix) << c.name;
        const QByteArray bytes = ReadAll(answer);
        // The written type is judged by the file's own bytes, not by its name.
        if (c.kind == Kind::Bitmap)
            EXPECT_TRUE(bytes.startsWith("BM")) << c.name;
        else if (c.kind == Kind::Gif)
            EXPECT_TRUE(bytes.startsWith("GIF87a")) << c.name;
        else
            EXPECT_TRUE(QSvgRenderer(bytes).isValid()) << c.name;
    }
}

TEST(BarcodeExport, CancelledQuestionWritesNothing)
{
    for (const Asking& c : AskingCases()) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        TCustomEAN control;
        Quiet quiet;
        Prepare(control, Symbols().front());
        // No answers are scripted, so the dialog cancels, and every operation must then return
        // false.
        EXPECT_FALSE(c.operation(control)) << c.name;
        EXPECT_EQ(quiet.dialogs.Shown.size(), 1) << c.name;
        EXPECT_TRUE(QDir(dir.path()).isEmpty()) << c.name;
    }
}

// The save dialog leaves overwriting to the export: a chosen file that exists
// is replaced only after a Yes, anything else brings the dialog back. A name
// the caller gives, or one that does not exist yet, is written unasked.
TEST(BarcodeExport, AnExistingFileIsReplacedOnlyAfterTheUserAgrees)
{
    using Save = std::function<bool(TCustomEAN&, const QString& taken)>;
    // Ignores the taken name and passes an empty one, so the save must ask through the dialog.
    const Save askBitmap = [](TCustomEAN& c, const QString&) { return c.SaveBitmap(QString()); };
    struct Case {
        const char* name;
        Save save;
        std::vector<const char*> chosen; // the dialog's answers, in the folder
        std::vector<MessageAnswer> replies;
        bool saved;
        // `dialogs` and `questions` count the save dialogs and the overwrite questions shown.
        int dialogs;
        int questions;
        bool takenReplaced;
        bool newWritten;
    };
    // With no scripted reply left (an empty list, or after "No" is used up), the second dialog
    // cancels. A closed question counts as not Yes and brings the dialog back, and a name given by
    // the caller is written without any dialog or question.
    const std::vector<Case> cases = {
        {"Yes replaces", askBitmap, {"taken.bmp"}, {MessageAnswer::Yes}, true, 1, 1, true, false},
        {"No, then cancel", askBitmap, {"taken.bmp"}, {MessageAnswer::No}, false, 2, 1, false, false},
        {"No, then a new name", askBitmap, {"taken.bmp", "new.bmp"}, {MessageAnswer::No}, true, 2, 1, false, true},
        {"question closed, then cancel", askBitmap, {"taken.bmp"}, {}, false, 2, 1, false, false},
        {"SaveToFile asks once", [](TCustomEAN& c, const QString&) { return c.SaveToFile(QString()); },
         {"taken.bmp"}, {MessageAnswer::Yes}, true, 1, 1, true, false},
        {"a new name", askBitmap, {"new.bmp"}, {}, true, 1, 0, false, true},
        {"a given name", [](TCustomEAN& c, const QString& taken) { return c.SaveBitmap(taken); }, {}, {}, true, 0, 0,
         true, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Three plain bytes, "old", not a BMP, so the checks below can tell a replaced file from
        // an untouched one.
        const QString taken = dir.filePath(QStringLiteral("taken.bmp"));
        {
            // The inner scope closes the file before the control reads or replaces it.
            QFile file(taken);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("old");
        }
        TCustomEAN control;
        Quiet quiet;
        Prepare(control, Symbols().front());
        for (const char* chosen : c.chosen)
            quiet.dialogs.Answers.push_back(dir.filePath(QString::fromLatin1(chosen)));
        quiet.messages.Answers.assign(c.replies.begin(), c.replies.end());

        EXPECT_EQ(c.save(control, taken), c.saved) << c.name;
        EXPECT_EQ(quiet.dialogs.Shown.size(), c.dialogs) << c.name;
        // An ASSERT, so the loop below only runs when the number of questions is exactly right.
        ASSERT_EQ(quiet.messages.Shown.size(), static_cast<size_t>(c.questions)) << c.name;
        for (const ShownMessage& question : quiet.messages.Shown) {
            EXPECT_EQ(question.Caption, kCaptionQuestion) << c.name;
            EXPECT_EQ(question.Text, QStringLiteral("이미 '%1' 파일이 있습니다.  기존 파일을 이 파일로 바꾸시겠습니까?")
                                         .arg(taken))
                << c.name;
            EXPECT_EQ(question.Buttons, MessageButtons::YesNo) << c.name;
        }
        // Replaced means the file now starts with "BM"; untouched means it still reads exactly
        // "old"; anything else fails one of the two checks.
        const QByteArray old = ReadAll(taken);
        EXPECT_EQ(old.startsWith("BM"), c.takenReplaced) << c.name;
        EXPECT_EQ(old == "old", !c.takenReplaced) << c.name;
        // new.bmp must be a bitmap only in the rows whose dialog chose it.
        EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("new.bmp"))).startsWith("BM"), c.newWritten) << c.name;
    }
}

TEST(BarcodeExport, ClipboardCopiesHoldTheSymbol)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    for (const Symbol& c : Symbols()) {
        TCustomEAN control;
        Prepare(control, c);

        // Text is put on the clipboard first, so a copy that leaves the clipboard unchanged yields
        // no image and fails.
        clipboard->setText(QStringLiteral("before"));
        control.CopyBitmapToClipboard();
        const QImage image = clipboard->image();
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), c.size) << c.name;
        EXPECT_EQ(DecodeImage(WithMargins(image), c.format), c.expected) << c.name;

        using Copy = std::function<void(TCustomEAN&)>;
        // SaveMetafile with an empty name must put the same SVG and bitmap on the clipboard as
        // CopyMetafileToClipboard.
        const std::vector<std::pair<const char*, Copy>> copies = {
            {"CopyMetafileToClipboard", [](TCustomEAN& e) { e.CopyMetafileToClipboard(); }},
            {"SaveMetafile without a name", [](TCustomEAN& e) { e.SaveMetafile(QString()); }},
        };
        for (const auto& [name, copy] : copies) {
            clipboard->setText(QStringLiteral("before"));
            copy(control);
            // One clipboard entry must carry both forms: SVG under image/svg+xml, and an image at
            // the control's size.
            const QMimeData* data = clipboard->mimeData();
            ASSERT_NE(data, nullptr) << name << ' ' << c.name;
            ASSERT_TRUE(data->hasFormat(QStringLiteral("image/svg+xml"))) << name << ' ' << c.name;
            const QByteArray svg = data->data(QStringLiteral("image/svg+xml"));
            EXPECT_TRUE(QSvgRenderer(svg).isValid()) << name << ' ' << c.name;
            EXPECT_EQ(DecodeImage(RenderSvg(svg, 3), c.format), c.expected) << name << ' ' << c.name;
            // Beside it a bitmap for programs that paste no SVG.
            ASSERT_TRUE(data->hasImage()) << name << ' ' << c.name;
            const QImage beside = qvariant_cast<QImage>(data->imageData());
            EXPECT_EQ(beside.size(), c.size) << name << ' ' << c.name;
            EXPECT_EQ(DecodeImage(WithMargins(beside), c.format), c.expected) << name << ' ' << c.name;
        }
    }
}

}  // namespace
