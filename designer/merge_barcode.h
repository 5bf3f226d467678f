#pragma once

#include "drawing/mc_canvas.h"
#include "drawing/mc_graphic.h"

#include <QString>

#include <cstdint>
#include <memory>

class TFieldDataLink;

namespace platform {
class DataSet;
}

// Where a barcode's data comes from; the ordinals are stored.
enum TmcDataGubun : std::uint8_t { dgFixed = 0, dgField = 1, dgSerial = 2 };
enum Tmc2DDataGubun : std::uint8_t { dg2DFixed = 0, dg2DField = 1, dg2DSerial = 2 };

// What the barcode kinds share: a field of the canvas's data source they
// can take their data from, so that every merged label carries its own
// record's value. While no field is bound (the data set is closed, or
// lacks the field) the barcode shows a placeholder and keeps its data, so
// a design opened and saved without its data file loses nothing.
class TMCMergeBarcode : public TMCGraphic {
public:
    ~TMCMergeBarcode() override;

    QString DataField() const { return dataField_; }
    // Stores the name and, while the data follows the field, binds it when
    // the data set has such a field and shows its value.
    void SetDataField(const QString& name);
    TFieldDataLink& FieldLink() const { return *fieldLink_; }
    TFieldDataLink* MergeLink() const override { return fieldLink_.get(); }

    // While the data follows the field: binds the field when the data set
    // has it and takes its value at the current record. Then shows the
    // data, or the placeholder when no field is bound.
    void UpdateFromField();
    // The same for a barcode just read from a record: its picture is only
    // marked out of date and rendered when first needed (painted, printed,
    // drawn as a thumbnail), so opening a design renders no barcode.
    void LoadFromField();
    // The data follows a field that is not bound: the placeholder shows.
    bool ShowsPlaceholder() const;

protected:
    explicit TMCMergeBarcode(TMCGraphicHost& designer);

    // Whether the data follows the field now.
    virtual bool FollowsField() const = 0;
    // The bound field's value becomes the data.
    virtual void TakeFieldValue(const QString& value) = 0;
    // Shows the data (or the placeholder) again.
    virtual void ShowData() = 0;
    // Marks the shown data out of date, to be shown when first needed.
    virtual void ShowDataLater() { ShowData(); }

    // The data set the dialogs list the fields of; none without a source.
    platform::DataSet* LinkedDataSet() const;

private:
    void DataChange();
    // While the data follows the field: binds it when the data set has it
    // and takes its value.
    void TakeFromField();

    QString dataField_;
    std::unique_ptr<TFieldDataLink> fieldLink_;
    // Binding reports a data change at once; UpdateFromField takes the
    // value itself, once.
    bool binding_ = false;
};

// A barcode's picture stretched over a box, modules kept hard-edged: a
// bitmap is scaled to the nearest pixel, a recorded picture drawn as
// vectors.
void DrawBarcodePicture(QPainter& painter, const TmcCanvasGraphic& picture, const QRect& box);
