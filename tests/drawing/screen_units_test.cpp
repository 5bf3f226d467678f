/*
 * Checks the conversions between millimetres, screen pixels and ruler units. Pixels per millimetre
 * follow the screen's pixels per inch scaled by zoom over 100. Millimetres round to the nearest
 * whole pixel, with exact halves going to the even pixel, and pixels convert back so that every
 * whole pixel survives the round trip. Tests that need another resolution set it through a
 * PixelsPerInch guard, which puts 96 back when it leaves scope.
 */
#include "tests/qt_printers.h"
#include "drawing/screen_units.h"

#include "platform/screen_metrics.h"

#include <gtest/gtest.h>

namespace {

// Pins the screen to another resolution for one test; the rest of the suite
// expects 96 pixels per inch.
class PixelsPerInch {
public:
    explicit PixelsPerInch(int ppi) { platform::ScreenMetrics::overridePixelsPerInch(ppi); }
    // Restores 96 rather than whatever was in force before, so a guard nested in another leaves 96
    // behind, not the outer resolution.
    ~PixelsPerInch() { platform::ScreenMetrics::overridePixelsPerInch(96); }
    // Copying is deleted so that one override is undone by exactly one destructor.
    PixelsPerInch(const PixelsPerInch&) = delete;
    PixelsPerInch& operator=(const PixelsPerInch&) = delete;
};

// ---------------------------------------------------------------------------
// Screen scale

TEST(ScreenPixelsPerMM, FollowsResolutionAndZoom)
{
    EXPECT_NEAR(static_cast<double>(screenPixelsPerMM(100)), 96 / 25.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(screenPixelsPerMM(50)), 48 / 25.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(screenPixelsPerMM(200)), 192 / 25.4, 1e-12);

    // 127 pixels per inch over 25.4 mm is exactly 5 pixels per millimetre, so the results below
    // can be compared without a tolerance.
    PixelsPerInch exact(127);
    EXPECT_EQ(screenPixelsPerMM(100), 5.0L);
    EXPECT_EQ(screenPixelsPerMM(50), 2.5L);
    EXPECT_EQ(screenPixelsPerMM(200), 10.0L);
}

struct ToPixelsCase {
    int pixelsPerInch;
    int zoom;
    long double mm;
    int expected;
};

TEST(MMToScreenPixels, RoundsToTheNearestPixel)
{
    const ToPixelsCase cases[] = {
        {96, 100, 25.4L, 96},
        {96, 100, 0.2L, 1},     // 0.756 px: the default outline is one pixel
        {96, 50, 0.2L, 0},      // 0.378 px
        {96, 50, 25.4L, 48},
        {96, 200, 25.4L, 192},
        {96, 100, 10.0L, 38},   // 37.795 px
        {96, 100, 1.27L, 5},    // 4.8 px
        {96, 100, 0.0L, 0},
        {96, 100, -25.4L, -96}, // left of the label
        {96, 100, -10.0L, -38},
        {120, 100, 25.4L, 120},
        {72, 100, 25.4L, 72},
    };
    // Each pass builds its own guard, so the case's resolution holds only for that one call and 96
    // returns before the next case.
    for (const auto& c : cases) {
        PixelsPerInch ppi(c.pixelsPerInch);
        EXPECT_EQ(mmToScreenPixels(c.mm, c.zoom), c.expected)
            << static_cast<double>(c.mm) << " mm at " << c.pixelsPerInch << " ppi, zoom " << c.zoom;
    }
}

TEST(MMToScreenPixels, ExactHalvesGoToTheEvenPixel)
{
    // 127 pixels per inch is exactly 5 pixels per millimetre at zoom 100.
    PixelsPerInch exact(127);
    // Traced at 5 px/mm: 0.5 mm is 2.5 px and goes to 2, 3.5 mm is 17.5 px and goes to 18, and
    // -0.5 mm goes to -2. At zoom 50 the scale is 2.5 px/mm, so 1.0 mm is 2.5 px and gives 2.
    const ToPixelsCase cases[] = {
        {127, 100, 0.5L, 2},   {127, 100, 3.5L, 18},  {127, 100, 1.5L, 8},   {127, 100, 2.5L, 12},
        {127, 100, -0.5L, -2}, {127, 100, -1.5L, -8}, {127, 50, 1.0L, 2},    {127, 50, 3.0L, 8},
        {127, 200, 0.25L, 2},  {127, 200, 0.75L, 8},  {127, 100, 0.51L, 3},  {127, 100, 0.49L, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(mmToScreenPixels(c.mm, c.zoom), c.expected)
            << static_cast<double>(c.mm) << " mm at zoom " << c.zoom;
}

TEST(ScreenPixelsToMM, IsTheInverseScale)
{
    EXPECT_NEAR(static_cast<double>(screenPixelsToMM(96, 100)), 25.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(screenPixelsToMM(48, 50)), 25.4, 1e-12);
    EXPECT_NEAR(static_cast<double>(screenPixelsToMM(1, 100)), 25.4 / 96, 1e-15);
    EXPECT_NEAR(static_cast<double>(screenPixelsToMM(-96, 100)), -25.4, 1e-12);
    EXPECT_EQ(screenPixelsToMM(0, 100), 0.0L);

    PixelsPerInch exact(127);
    EXPECT_EQ(screenPixelsToMM(5, 100), 1.0L);
    EXPECT_EQ(screenPixelsToMM(5, 50), 2.0L);
    EXPECT_EQ(screenPixelsToMM(3, 200), 0.3L);
}

// A gesture stores millimetres computed from pixels; showing them again at the
// same zoom must give back the very same pixels, or objects would creep.
TEST(ScreenPixelsToMM, WholePixelsSurviveTheRoundTrip)
{
    // Covers 4 resolutions, 7 zooms and 3301 pixel values each. The assertion stops at the first
    // pixel that drifts instead of reporting thousands.
    for (int ppi : {96, 120, 127, 144}) {
        PixelsPerInch screen(ppi);
        for (int zoom : {25, 50, 75, 100, 150, 200, 400})
            for (int pixels = -300; pixels <= 3000; ++pixels)
                ASSERT_EQ(mmToScreenPixels(screenPixelsToMM(pixels, zoom), zoom), pixels)
                    << ppi << " ppi, zoom " << zoom;
    }
}

// ---------------------------------------------------------------------------
// Ruler units

TEST(RulerUnit, InchesAreTwentyFivePointFourMillimetres)
{
    EXPECT_EQ(mmToRulerUnit(25.4L, ruInch), 1.0L);
    EXPECT_EQ(mmToRulerUnit(12.7L, ruInch), 0.5L);
    EXPECT_EQ(mmToRulerUnit(0.0L, ruInch), 0.0L);
    EXPECT_EQ(rulerUnitToMM(1.0L, ruInch), 25.4L);
    EXPECT_EQ(rulerUnitToMM(2.0L, ruInch), 50.8L);
    // 0.2 / 25.4 has no exact binary value, so only closeness is checked here.
    EXPECT_NEAR(static_cast<double>(mmToRulerUnit(0.2L, ruInch)), 0.2 / 25.4, 1e-15);
}

TEST(RulerUnit, MillimetresPassUnchanged)
{
    for (long double mm : {0.0L, 0.2L, 25.4L, -3.75L, 123.456L}) {
        EXPECT_EQ(mmToRulerUnit(mm, ruMM), mm);
        EXPECT_EQ(rulerUnitToMM(mm, ruMM), mm);
    }
}

TEST(RulerUnit, InchRoundTripKeepsTheMillimetres)
{
    // Dividing by 25.4 and multiplying back need not return the identical long double, hence the
    // tolerance.
    for (long double mm : {0.2L, 1.0L, 25.4L, 99.9L, -7.3L})
        EXPECT_NEAR(static_cast<double>(rulerUnitToMM(mmToRulerUnit(mm, ruInch), ruInch)), static_cast<double>(mm),
                    1e-12);
}

}  // namespace
