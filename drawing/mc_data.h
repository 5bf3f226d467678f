#pragma once

#include "mc_custom_label.h"

#include <functional>
#include <memory>

class TFieldDataLink;

// The merge field: shows one field of the current record of the canvas's
// data source, so that a run by data records prints each record's value.
// While no data set is open it shows the field name in square brackets, and
// with a data set lacking the field the same followed by " ERROR !!".
class TMCData : public TMCCustomLabel {
public:
    explicit TMCData(TMCGraphicHost& designer);
    ~TMCData() override;

    QString GetDataField() const { return dataField_; }
    // Stores the name, then binds it and shows its value (or the bracket
    // text) at once.
    void SetDataField(const QString& name);
    TFieldDataLink& FieldLink() const { return *fieldLink_; }
    TFieldDataLink* MergeLink() const override { return fieldLink_.get(); }

    // Only while a data set is open: the property dialog, true whether OK or
    // Cancel; false with no data set open (a new merge field is dropped).
    bool EditProperties(TEditMode mode) override;
    // The caption, the field's value at the current record, as a text box.
    void Print(TmcCanvas& canvas, long double offsetX, long double offsetY, long double clipAdjustX,
               long double clipAdjustY) const override;
    void Loaded() override;

    // The property dialog belongs to the designer's dialogs, which build on
    // this library; it applies what the user chose (the field through
    // SetDataField) and answers OK (true) or Cancel (false). Without one, an
    // open data set keeps a new merge field with no field bound.
    using PropertyDialog = std::function<bool(TMCData& field, TEditMode mode)>;
    static void SetPropertyDialog(PropertyDialog dialog);

private:
    void ActiveChange();
    void DataChange();

    QString dataField_;
    std::unique_ptr<TFieldDataLink> fieldLink_;
};
