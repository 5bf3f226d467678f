/*
 * Places the easy address fields as data objects on the label, in millimetres. On rectangles the
 * boxes are anchored to the label's width; on ellipses they are stacked rows fitted into the
 * circle. PlaceEasyDataFields creates and styles one object per field and stops at the first field
 * that has no box.
 */
#include "easy_data_layout.h"

#include "designer/mc_designer.h"
#include "drawing/mc_data.h"

namespace {

constexpr long double lineHeight = 6.88L;
// The name box, the gap and the honorific box on their shared line.
constexpr long double nameWidth = 29.9L, honorificWidth = 14.82L, nameLineWidth = 29.9L + 20;
constexpr long double postalCodeWidth = 28.84L;

// The rows start at tops 2, h+4, 2h+6 and 3h+8, so there is a 2 mm gap under each line. For w=90,
// the name is at left 40.1 and top 19.76, the honorific at left 75.18, and the postal code at left
// 61.16 and top 28.64.
std::optional<LabelBox> RectangleBounds(const QString& field, long double w)
{
    const long double h = lineHeight;
    if (field == QStringLiteral("이름"))
        return LabelBox{w - nameLineWidth, 2 * h + 6, nameWidth, h};
    if (field == QStringLiteral("존칭"))
        return LabelBox{w - honorificWidth, 2 * h + 6, honorificWidth, h};
    if (field == QStringLiteral("우편번호"))
        return LabelBox{w - postalCodeWidth, 3 * h + 8, postalCodeWidth, h};
    if (field == QStringLiteral("주소"))
        return LabelBox{2, 2, w - 4, h};
    if (field == QStringLiteral("상세주소"))
        return LabelBox{2, h + 4, w - 4, h};
    // Any other field name gets no box.
    return std::nullopt;
}

std::optional<LabelBox> RoundBounds(const QString& field, const LabelShape& label)
{
    const struct {
        QStringList fields;
        long double width;
    } lines[] = {
        {{QStringLiteral("주소")}, label.Width - 4},
        {{QStringLiteral("상세주소")}, label.Width - 4},
        {{QStringLiteral("이름"), QStringLiteral("존칭")}, nameLineWidth},
        {{QStringLiteral("우편번호")}, postalCodeWidth},
    };
    // Each row is fitted below the previous fitted row. Once one row fails, every later field gets
    // no box, even if it alone would fit.
    long double top = 2;
    for (const auto& line : lines) {
        const std::optional<LabelBox> box = FitOnRoundLabel(label, line.width, lineHeight, top, 2);
        if (!box)
            return std::nullopt;
        if (line.fields.contains(field)) {
            if (line.fields.size() == 1)
                return box;
            // Name and honorific keep their shares of a narrowed line.
            const long double scale = box->Width / nameLineWidth;
            if (field == QStringLiteral("이름"))
                return LabelBox{box->Left, box->Top, nameWidth * scale, lineHeight};
            return LabelBox{box->Left + box->Width - honorificWidth * scale, box->Top, honorificWidth * scale,
                            lineHeight};
        }
        top = box->Top + lineHeight + 2;
    }
    return std::nullopt;
}

}  // namespace

std::optional<LabelBox> EasyFieldBounds(const QString& field, const LabelShape& label)
{
    // Only stEllipse labels use the round layout; every other style uses the rectangle layout.
    if (label.Style == stEllipse)
        return RoundBounds(field, label);
    return RectangleBounds(field, label.Width);
}

void PlaceEasyDataFields(TmcDesigner& designer, const QStringList& fields)
{
    // Without a visible sheet there is no label to measure, so no field is placed.
    if (!designer.Sheet().Visible())
        return;
    const LabelShape label = designer.Sheet().Shape();
    designer.AttachNewObjects = true;
    for (const QString& field : fields) {
        const std::optional<LabelBox> box = EasyFieldBounds(field, label);
        // Fields placed before this one stay on the canvas.
        if (!box)
            return;
        auto object = designer.CreateObject(otData);
        auto& data = dynamic_cast<TMCData&>(*object);
        data.SetDataField(field);
        data.SetAutoSize(false);
        data.SetWordWrap(false);
        TFont font = data.Font();
        font.Name = QStringLiteral("굴림체");
        font.Size = 12;
        data.SetFont(font);
        // The name is right-aligned so it ends next to the honorific; the other fields are
        // left-aligned.
        data.SetAlignment(field == QStringLiteral("이름") ? taRightJustify : taLeftJustify);
        data.SetObjectBounds(box->Left, box->Top, box->Width, box->Height);
        data.WrapLines();
        designer.AttachObject(std::move(object));
    }
}
