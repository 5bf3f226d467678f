#pragma once

#include <QString>

class TCustomEAN;

// What the barcode dialog tells the user about the data under its preview:
// why the control's data cannot be encoded (the validation error with its
// place and character), or what the control changed in the entered text to
// encode it (a check digit replaced or added, a completed form). Empty
// when the data encodes as entered.
struct BarcodeDataNotice {
    QString Text;
    bool Refused = false;
};

// The notice for `control`'s data, which came from `entered`. Validates the
// data again, so the control's LastPaintError then holds its validation.
BarcodeDataNotice DataNotice(TCustomEAN& control, const QString& entered);
