#pragma once

// Test-only: a canvas with a small data file of three records for barcode
// objects, and the recorded pages read back as images.

#include "tests/designer/label_run.h"

#include "designer/mc_2d_barcode.h"
#include "designer/mc_barcode.h"
#include "designer/mc_designer.h"
#include "designer/mc_zip_barcode.h"
#include "drawing/field_data_link.h"
#include "drawing/mc_preview.h"
#include "drawing/page_device.h"
#include "drawing/page_objects.h"
#include "platform/dataset.h"
#include "platform/rounding.h"
#include "tests/support/scripted_messages.h"
#include "tests/support/scripted_modals.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

class BarcodeCanvas : public testing::Test {
protected:
    void SetUp() override
    {
        source.SetDataSet(&members);
        designer.SetDataSource(&source);
        UseTwoByEightSheet(designer);
        // No header rule may cross a symbol.
        preview.Header().SetVisible(false);
        preview.Footer().SetVisible(false);
    }
    void TearDown() override
    {
        designer.Design().DataSet = nullptr;
        designer.DeleteAllObjects();
    }

    template <typename Barcode>
    Barcode& Add(TObjectType kind, long double width, long double height)
    {
        auto& object = dynamic_cast<Barcode&>(designer.AttachObject(designer.CreateObject(kind)));
        object.SetObjectBounds(3, 3, width, height);
        return object;
    }

    // A 1-D barcode drawn black on white without readable text, which
    // decodes most plainly.
    TMCBarcode& AddLinear(TTypBarCode symbology, const QString& data)
    {
        // 268 x 129 picture pixels at a fifth of a millimetre each.
        TMCBarcode& barcode = Add<TMCBarcode>(otBarcode, 53.6L, 25.8L);
        barcode.Symbology = symbology;
        barcode.SetBarcodeData(data);
        barcode.LinesColor = clBlack;
        barcode.BackgroundColor = clWhite;
        barcode.ShowLabels = false;
        barcode.UpdatePicture();
        return barcode;
    }

    // Generates the design's pages: labels, or one per record of the data
    // set.
    void Generate(TPrintUnit unit, int labels = 1)
    {
        designer.Design().PrintUnit = unit;
        designer.Design().LabelCount = labels;
        designer.Design().PrintAllRecords = true;
        designer.Design().DataSet = &cursor;
        designer.GeneratePages(preview, false, false, false);
    }

    // The pictures recorded on page 1, in recording order.
    std::vector<const TmcGraphicObject*> Pictures()
    {
        std::vector<const TmcGraphicObject*> pictures;
        for (const auto& object : preview.GetPage(1).Objects())
            if (const auto* picture = dynamic_cast<const TmcGraphicObject*>(object.get()))
                pictures.push_back(picture);
        return pictures;
    }

    // Page 1 around a recorded picture, `margin` millimetres beyond its
    // box, drawn at `dpi` on white as the preview draws it for a printer.
    QImage PrintedArea(const TmcGraphicObject& picture, int dpi = 600, long double margin = 3)
    {
        const auto pixels = [dpi](long double hundredths) {
            return platform::roundHalfEvenToInt(dpi * hundredths / 2540.0L);
        };
        const long double edge = margin * 100;
        const QPoint origin(pixels(picture.Left - edge), pixels(picture.Top - edge));
        QImage image(pixels(picture.Right - picture.Left + 2 * edge), pixels(picture.Bottom - picture.Top + 2 * edge),
                     QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageDevice device(painter, dpi, origin);
        preview.DrawPage(device, preview.GetPage(1), false);
        return image;
    }

    ScriptedMessages messages;
    ScriptedModals modals;
    MemoryMemberTable table{QStringLiteral("barcode-objects-test"),
                            QStringLiteral("선택 BOOLEAN, 구성원일련번호 INTEGER PRIMARY KEY, 그룹일련번호 INTEGER, "
                                           "코드 TEXT, 우편번호 TEXT"),
                            QStringLiteral("(0, 1, 1, 'A-1001', '123-456'), (0, 2, 1, 'B-2002', '415-070'), "
                                           "(0, 3, 1, 'C-3003', '12')")};
    platform::DataSet& members = table.Members;
    DataSetCursor cursor{members};
    TDataSource source;
    TmcDesigner designer;
    TmcPreview preview;
};
