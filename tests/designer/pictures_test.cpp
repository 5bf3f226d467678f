// Pictures and clip art, word art and tables on a design: made by the
// factory, placed from picture files, saved, reopened and printed.

#include "tests/qt_printers.h"
#include "tests/designer/label_run.h"
#include "tests/support/scripted_messages.h"

#include "designer/mc_designer.h"
#include "designer/record_mapping.h"
#include "drawing/mc_image.h"
#include "drawing/mc_preview.h"
#include "drawing/mc_rect.h"
#include "drawing/mc_table.h"
#include "drawing/mc_word_art.h"

#include <QBuffer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString picture(const char* name)
{
    return QStringLiteral(QUILL_FIXTURES "/pictures/") + QLatin1String(name);
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(PictureFactory, MakesTheKindsAndOffersTheToolsWhoseDialogsExist)
{
    TmcDesigner designer;
    const struct {
        TObjectType tool;
        TObjectType reported;
        const char* name;
        bool offered;
    } cases[] = {
        {otImage, otImage, "이미지", true}, {otClipArt, otImage, "클립아트", true},
        {otWordArt, otWordArt, "워드아트", true}, {otTable, otTable, "표", true},
    };
    for (const auto& c : cases) {
        const auto object = designer.CreateObject(c.tool);
        ASSERT_NE(object, nullptr) << int(c.tool);
        EXPECT_EQ(object->ObjectType(), c.reported);
        EXPECT_EQ(object->DisplayName(), QString::fromUtf8(c.name));
        EXPECT_EQ(TmcDesigner::CanCreate(c.tool), c.offered) << c.name;
    }
    EXPECT_TRUE(dynamic_cast<TMCImage&>(*designer.CreateObject(otClipArt)).ClipArt());
}

class PictureDesignTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        presenter.Told = [this](const QString& caption, const QString& text) { messages << caption + u'|' + text; };
        UseOneLabelSheet(designer);
    }

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    // Saves the design, reopens it into `reopened` and saves that again;
    // the bytes of both files.
    std::pair<QByteArray, QByteArray> saveReopenSave(TmcDesigner& reopened)
    {
        EXPECT_TRUE(designer.SaveDesignFile(path("first.dgn")));
        EXPECT_TRUE(reopened.LoadDesignFile(path("first.dgn"))) << messages.join('\n').toStdString();
        EXPECT_TRUE(reopened.SaveDesignFile(path("second.dgn")));
        return {bytesOf(path("first.dgn")), bytesOf(path("second.dgn"))};
    }

    QTemporaryDir folder;
    MessageHooks presenter;
    QStringList messages;
    TmcDesigner designer;
};

TEST_F(PictureDesignTest, EveryKindIsPlacedSavedAndReopenedWithItsBytesUnchanged)
{
    const char* files[] = {"halves.bmp", "magenta.ico", "picture.emf", "picture.wmf",
                           "halves.jpg", "halves_progressive.jpg", "halves.gif"};
    int left = 0;
    for (const char* file : files) {
        TMCGraphic& placed = designer.InsertImageFile(picture(file), isFreeBox, left, 10, 20, 10);
        left += 80;
        EXPECT_EQ(dynamic_cast<TMCImage&>(placed).Picture().Bytes(), bytesOf(picture(file))) << file;
    }
    EXPECT_TRUE(designer.Modified());
    TmcDesigner reopened;
    const auto [first, second] = saveReopenSave(reopened);
    EXPECT_EQ(second, first) << "written back byte for byte";
    ASSERT_EQ(reopened.GetObjectCount(), int(std::size(files)));
    for (int i = 0; i < reopened.GetObjectCount(); ++i) {
        const auto& image = dynamic_cast<const TMCImage&>(reopened.Object(i));
        EXPECT_EQ(image.Picture().Bytes(), bytesOf(picture(files[i]))) << files[i];
        EXPECT_FALSE(image.Picture().NaturalSize().isEmpty()) << files[i];
        EXPECT_EQ(RecordOf(image), RecordOf(designer.Object(i))) << files[i];
    }
}

// A JPEG cut short is refused when dropped as a file, but one a design
// already holds opens and saves back byte for byte, drawn as far as it goes.
TEST_F(PictureDesignTest, AJpegCutShortIsRefusedAsAFileAndKeptInADesign)
{
    EXPECT_THROW(designer.InsertImageFile(picture("cut_short.jpg"), isFreeBox, 10, 10, 20, 20), PictureFileError);
    EXPECT_EQ(designer.GetObjectCount(), 0);

    const QByteArray cutShort = bytesOf(picture("cut_short.jpg"));
    auto& image = dynamic_cast<TMCImage&>(designer.AttachObject(designer.CreateObject(otImage)));
    image.SetPicture(TmcPicture::FromStored(gkJpeg, cutShort));
    image.SetObjectBounds(10, 10, 20, 20);
    TmcDesigner reopened;
    const auto [first, second] = saveReopenSave(reopened);
    EXPECT_EQ(second, first) << "written back byte for byte";
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    ASSERT_EQ(reopened.GetObjectCount(), 1);
    const TmcPicture& kept = dynamic_cast<const TMCImage&>(reopened.Object(0)).Picture();
    EXPECT_EQ(kept.Bytes(), cutShort);
    EXPECT_EQ(kept.NaturalSize(), QSize(64, 64));
}

TEST_F(PictureDesignTest, ADroppedPictureTakesTheDefaultSizeInItsProportionsAtThePoint)
{
    TMCGraphic& placed = designer.InsertImageFile(picture("halves.bmp"), isKeepAspect, -1, 37.9L, -1, -1);
    // 50 mm is 189 pixels at 96 ppi; the picture is twice as wide as high.
    EXPECT_EQ(placed.BoundsRect(), QRect(10, 37, 189, 94));
    EXPECT_TRUE(placed.Visible());
    ASSERT_EQ(designer.Selection().size(), 1u);
    EXPECT_EQ(designer.Selection().front().Object, &placed);
}

TEST_F(PictureDesignTest, ABitmapWithBytesAfterItIsStoredWithoutThemAndWhatFollowsReadsBackIntact)
{
    designer.InsertImageFile(picture("loose.bmp"), isFreeBox, 10, 10, 20, 20);
    auto& after = dynamic_cast<TMCRect&>(designer.AttachObject(designer.CreateObject(otRect)));
    after.SetObjectBounds(40, 5, 12.5L, 7.25L);
    after.SetBrush({clRed, bsSolid});
    TmcDesigner reopened;
    saveReopenSave(reopened);
    ASSERT_EQ(reopened.GetObjectCount(), 2);
    const auto& image = dynamic_cast<const TMCImage&>(reopened.Object(0));
    EXPECT_EQ(image.Picture().Bytes().size(), 14 + 40 + 48);
    EXPECT_EQ(image.Picture().Image().pixelColor(2, 2), QColor(Qt::yellow));
    EXPECT_EQ(RecordOf(reopened.Object(1)), RecordOf(after));
}

TEST_F(PictureDesignTest, AFileThatIsNoPictureLeavesNoObject)
{
    QFile png(path("photo.bmp"));  // named like a bitmap, but a PNG inside
    ASSERT_TRUE(png.open(QIODevice::WriteOnly));
    QImage(8, 8, QImage::Format_RGB32).save(&png, "PNG");
    png.close();
    designer.SetModified(false);
    for (const QString& file : {path("photo.bmp"), path("missing.gif")})
        EXPECT_THROW(designer.InsertImageFile(file, isKeepAspect, 0, 0, -1, -1), PictureFileError);
    EXPECT_EQ(designer.GetObjectCount(), 0);
    EXPECT_FALSE(designer.Modified());
}

TEST_F(PictureDesignTest, WordArtAndTablesSurviveSavingAndReopening)
{
    auto& art = dynamic_cast<TMCWordArt&>(designer.AttachObject(designer.CreateObject(otWordArt)));
    art.SetObjectBounds(10, 10, 50, 50);
    art.SetWordartType(wtArc);
    art.SetCaption(QStringLiteral("원형 라벨"));
    art.SetRotateAngle(45);
    art.SetArcDirection(adCCW);
    art.SetShowShadow(true);
    art.SetShadow3D(true);
    art.SetTotal3DStep(40);
    art.SetShadowDistance(1.5L);
    auto& table = dynamic_cast<TMCTable&>(designer.AttachObject(designer.CreateObject(otTable)));
    table.SetObjectBounds(70, 10, 80, 40);
    table.SetRowCount(4);
    table.SetColCount(2);
    table.Lines.Row(0) = {true, 12.5L, false, clYellow};
    table.Lines.Col(1) = {false, 0, false, clAqua};
    TmcDesigner reopened;
    const auto [first, second] = saveReopenSave(reopened);
    EXPECT_EQ(second, first);
    ASSERT_EQ(reopened.GetObjectCount(), 2);
    EXPECT_EQ(RecordOf(reopened.Object(0)), RecordOf(art));
    EXPECT_EQ(RecordOf(reopened.Object(1)), RecordOf(table));
    EXPECT_EQ(dynamic_cast<const TMCTable&>(reopened.Object(1)).Lines, table.Lines);
    EXPECT_EQ(dynamic_cast<const TMCWordArt&>(reopened.Object(0)).Style().Total3DStep, 40);
}

TEST_F(PictureDesignTest, APrintedPageShowsPicturesWordArtAndTablesInPlace)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    designer.InsertImageFile(picture("picture.emf"), isFreeBox, 0, 0, 80, 40);   // (0, 0)-(80, 40) mm
    designer.InsertImageFile(picture("halves.jpg"), isFreeBox, 378, 0, 40, 20);  // from 100 mm across
    auto& table = dynamic_cast<TMCTable&>(designer.AttachObject(designer.CreateObject(otTable)));
    table.SetObjectBounds(0, 50, 90, 30);
    table.Lines.Row(1) = {false, 0, false, clRed};
    auto& art = dynamic_cast<TMCWordArt&>(designer.AttachObject(designer.CreateObject(otWordArt)));
    art.SetObjectBounds(100, 50, 80, 30);
    art.SetAngle(0);
    art.SetFontSize(28);
    art.SetFontColor(clBlue);
    art.SetCaption(QStringLiteral("가나다"));

    const QImage page = PrintedLabelPage(designer, path("pictures.pdf"), 600);
    ASSERT_FALSE(page.isNull());
    const auto at = [&](double x, double y) {
        return page.pixelColor(qRound((10 + x) * 96 / 25.4), qRound((10 + y) * 96 / 25.4));
    };
    const auto near = [](const QColor& c, QColor w) {
        return std::abs(c.red() - w.red()) < 50 && std::abs(c.green() - w.green()) < 50 &&
               std::abs(c.blue() - w.blue()) < 50;
    };
    EXPECT_TRUE(near(at(20, 10), Qt::red)) << "the clip art's rectangle";
    EXPECT_TRUE(near(at(50, 10), Qt::blue)) << "its first square";
    EXPECT_TRUE(near(at(60, 30), Qt::green)) << "its bitmap";
    EXPECT_TRUE(near(at(105, 10), Qt::red)) << "the JPEG's left half";
    EXPECT_TRUE(near(at(135, 10), Qt::blue)) << "its right half";
    EXPECT_TRUE(near(at(45, 65), Qt::red)) << "the table's red middle row";
    EXPECT_TRUE(near(at(45, 55), Qt::white)) << "its clear first row";
    int blue = 0;
    for (int y = 55; y < 75; ++y) {
        for (int x = 100; x < 180; ++x)
            blue += near(at(x, y), Qt::blue) ? 1 : 0;
    }
    EXPECT_GT(blue, 10) << "the word art in its box";
    EXPECT_TRUE(near(at(140, 52), Qt::white) && near(at(140, 78), Qt::white)) << "centred in it";
}

}  // namespace
