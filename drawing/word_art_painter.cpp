#include "word_art_painter.h"

#include "gradient_fill.h"
#include "page_device.h"

#include "platform/rounding.h"

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr long double pi = std::numbers::pi_v<long double>;

// How far round its circle arc text is drawn, in tenths of a degree, each
// character counting at least one. Past a few turns every further
// character only falls on characters already drawn, and a text of any
// length must draw in bounded time.
constexpr long long MostArcTenths = 4 * 3600;

long double radians(long double degrees)
{
    return degrees * pi / 180.0L;
}


// Escapements repeat every full turn; keeping them within one turn keeps
// them in range however long the text runs round its circle.
int turn(long long tenths)
{
    return static_cast<int>(tenths % 3600);
}

// One character at a time, as code page 949 counts them: a Hangul syllable
// or a double-byte symbol is one character (one UTF-16 unit); a surrogate
// pair, which that code page cannot hold, stays whole.
QStringList characters(const QString& text)
{
    QStringList result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate() ? 2 : 1;
        result.append(text.mid(i, length));
        i += length - 1;
    }
    return result;
}

class WordArtDrawer {
public:
    WordArtDrawer(PageDevice& device, const QRect& box, TColor color, const WordArtStyle& style,
                  const WordArtLength& pixels)
        : device_(device), box_(box), color_(color), style_(style), pixels_(pixels)
    {
    }

    // Shadows of `text` at `point`, the text turned by `escapement`; the
    // shadow falls towards `shadowTenths` (tenths of a degree).
    void shadows(QPoint point, int escapement, long double shadowTenths, const QString& text, bool clipFlat)
    {
        if (!style_.ShowShadow)
            return;
        const long double phi = radians(shadowTenths / 10.0L);
        if (style_.Shadow3D) {
            const int steps = std::clamp(style_.Total3DStep, 0, MaxShadowSteps) - 1;
            QPoint last(0, 0);
            for (int k = steps; k >= 1; --k) {
                const long double d = pixels_(style_.ShadowDistance / steps * k);
                const QPoint at = shifted(point, d, phi);
                if (at == last)
                    continue;
                device_.SetTextColor(BlendColor(style_.Shadow3DColor, style_.ShadowColor, steps, k));
                device_.TextOutTurned(at.x(), at.y(), escapement, text, &box_);
                last = at;
            }
        } else {
            const QPoint at = shifted(point, pixels_(style_.ShadowDistance), phi);
            device_.SetTextColor(style_.ShadowColor);
            device_.TextOutTurned(at.x(), at.y(), escapement, text, clipFlat ? &box_ : nullptr);
        }
    }

    void text(QPoint point, int escapement, const QString& text)
    {
        device_.SetTextColor(color_);
        device_.TextOutTurned(point.x(), point.y(), escapement, text, &box_);
    }

    void straight(const QString& caption)
    {
        const QPoint origin =
            StraightWordArtOrigin(box_, device_.TextWidth(caption), device_.TextHeight(caption), style_.Angle);
        const int escapement = turn(static_cast<long long>(style_.Angle) * 10);
        // The flat shadow of straight text may fall outside the box.
        shadows(origin, escapement, (style_.Angle + static_cast<long double>(style_.ShadowAngle)) * 10, caption, false);
        text(origin, escapement, caption);
    }

    void arc(const QString& caption)
    {
        const int tw = device_.TextWidth(caption);
        const int th = device_.TextHeight(caption);
        const int r = std::min(box_.width(), box_.height()) / 2;
        const int rIn = r - th;
        const QPoint centre(box_.left() + r, box_.top() + r);
        // Length of the band's middle circle; a circle too small for one
        // line of text has no band to write on.
        const long double c = (r - th / 2.0L) * 2 * pi;
        if (!(c > 0))
            return;
        // Tenths of a degree; the text starts half its arc before the top.
        long long a = static_cast<long long>(style_.RotateAngle) * 10 + platform::roundHalfEven(tw * 3600.0L / c * 0.5L);
        a += 900;
        const QStringList pieces = characters(caption);
        const auto place = [&](const QString& piece, int radius, long long escapement) {
            const long double angle = radians(a / 10.0L);
            const QPoint point(centre.x() + platform::roundHalfEvenToInt(radius * std::cos(angle)),
                               centre.y() - platform::roundHalfEvenToInt(radius * std::sin(angle)));
            shadows(point, turn(escapement), escapement + style_.ShadowAngle * 10.0L, piece, true);
            text(point, turn(escapement), piece);
        };
        long long wound = 0;
        const auto goesOn = [&wound](long long advance) {
            wound += std::max(advance, 1LL);
            return wound <= MostArcTenths;
        };
        if (style_.ArcDirection == adCW) {
            for (const QString& piece : pieces) {
                const int cw = device_.TextWidth(piece);
                const long long advance = platform::roundHalfEven(cw * 3600.0L / c);
                place(piece, r, a - platform::roundHalfEven(cw * 1800.0L / c) - 900);
                a -= advance;
                if (!goesOn(advance))
                    break;
            }
        } else {
            for (qsizetype i = pieces.size() - 1; i >= 0; --i) {
                const int cw = device_.TextWidth(pieces[i]);
                const long long advance = platform::roundHalfEven(cw * 3600.0L / c);
                a -= advance;
                place(pieces[i], rIn, a + platform::roundHalfEven(cw * 1800.0L / c) - 2700);
                if (!goesOn(advance))
                    break;
            }
        }
    }

private:
    static QPoint shifted(QPoint point, long double distance, long double phi)
    {
        return QPoint(point.x() + platform::roundHalfEvenToInt(distance * std::cos(phi)), point.y() - platform::roundHalfEvenToInt(distance * std::sin(phi)));
    }

    PageDevice& device_;
    QRect box_;
    TColor color_;
    const WordArtStyle& style_;
    const WordArtLength& pixels_;
};

}  // namespace

QPoint StraightWordArtOrigin(const QRect& box, int textWidth, int textHeight, int angle)
{
    const long double theta = radians(angle);
    const long double across = (box.width() - textWidth * std::cos(theta) - textHeight * std::sin(theta)) / 2;
    const long double down = (textWidth * std::sin(theta) + box.height() - textHeight * std::cos(theta)) / 2;
    return QPoint(box.left() + static_cast<int>(std::trunc(across)), box.top() + static_cast<int>(std::trunc(down)));
}

void DrawWordArt(PageDevice& device, const QRect& box, const QString& text, TColor color, const WordArtStyle& style,
                 const WordArtLength& pixels)
{
    const WordArtLength devicePixels = [&device](long double mm) { return device.LengthMM(mm); };
    WordArtDrawer drawer(device, box, color, style, pixels ? pixels : devicePixels);
    if (style.Type == wtLine)
        drawer.straight(text);
    else if (style.Type == wtArc)
        drawer.arc(text);
}
