#include "screen_metrics.h"

#include "rounding.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {
int overridden = 0;
constexpr int fallbackPixelsPerInch = 96;
}  // namespace

int ScreenMetrics::pixelsPerInch()
{
    if (overridden > 0)
        return overridden;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* screen = QGuiApplication::primaryScreen()) {
            const auto ppi = static_cast<int>(roundHalfEven(screen->logicalDotsPerInchX()));
            if (ppi > 0)
                return ppi;
        }
    }
    return fallbackPixelsPerInch;
}

void ScreenMetrics::overridePixelsPerInch(int pixelsPerInch)
{
    overridden = pixelsPerInch;
}

void ScreenMetrics::clearOverride()
{
    overridden = 0;
}

}  // namespace platform
