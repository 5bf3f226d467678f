#include "property_dialogs.h"

#include "grad_rect_info_dialog.h"
#include "shape_info_dialog.h"

#include "drawing/shape_properties.h"

void InstallPropertyDialogs()
{
    ShapeDialogs::SetShapeDialog(RunShapeDialog);
    ShapeDialogs::SetGradientDialog(RunGradientDialog);
}
