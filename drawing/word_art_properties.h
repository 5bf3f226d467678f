#pragma once

#include "dialog_seam.h"
#include "shape_styles.h"

#include "platform/font.h"
#include "platform/tcolor.h"

#include <QString>

#include <cstdint>

// What the word-art dialog shows and gives back after OK. The angles and
// the step count come back as the spins hold them; the object keeps their
// whole numbers.
struct WordArtProperties {
    QString Caption;
    QString Text;
    std::uint8_t WordartType = wtLine;  // 0 "일반", 1 "원형(CD라벨)"
    TFont Font;
    int Alignment = 0;  // hidden radio group: 0 left, 1 centre, 2 right
    double Angle = 0, RotateAngle = 0;
    bool Clockwise = true;  // "시계방향", else "반시계방향"
    bool ShowGuide = false;
    bool ShowShadow = false;
    TColor ShadowColor = clSilver;
    double ShadowAngle = 0;
    long double ShadowDistance = 1;
    bool Shadow3D = false;
    TColor Shadow3DColor = clBlack;
    double Total3DStep = 100;
};
using WordArtDialog = DialogSeam<WordArtProperties>;
