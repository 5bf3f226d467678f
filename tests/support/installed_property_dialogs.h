#pragma once

// Test-only: the objects' property dialogs installed for one test and taken
// away after it, so that later tests of the same program meet no dialog.

#include "designer/property_dialogs.h"
#include "drawing/image_properties.h"
#include "drawing/mc_data.h"
#include "drawing/mc_fx_label.h"
#include "drawing/mc_label.h"
#include "drawing/shape_properties.h"
#include "drawing/table_properties.h"
#include "drawing/word_art_properties.h"

class InstalledPropertyDialogs {
public:
    InstalledPropertyDialogs() { InstallPropertyDialogs(); }
    ~InstalledPropertyDialogs()
    {
        ShapeDialogs::SetShapeDialog({});
        ShapeDialogs::SetGradientDialog({});
        TableDialog::Set({});
        TMCLabel::SetPropertyDialog({});
        TMCFxLabel::SetPropertyDialog({});
        TMCData::SetPropertyDialog({});
        WordArtDialog::Set({});
        OpenPictureDialog::Set({});
        ImageDialog::Set({});
    }
    InstalledPropertyDialogs(const InstalledPropertyDialogs&) = delete;
    InstalledPropertyDialogs& operator=(const InstalledPropertyDialogs&) = delete;
};
