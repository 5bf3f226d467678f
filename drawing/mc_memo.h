#pragma once

#include "mc_custom_label.h"

// A note on the canvas for the people designing the label; it never prints.
class TMCMemo : public TMCCustomLabel {
public:
    explicit TMCMemo(TMCGraphicHost& designer);

    // Records nothing: notes stay off the printed label.
    void Print(TmcCanvas&, long double, long double, long double, long double) const override {}
};
