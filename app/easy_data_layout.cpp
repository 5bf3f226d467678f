#include "easy_data_layout.h"

#include "designer/mc_designer.h"
#include "drawing/mc_data.h"

namespace {

constexpr long double lineHeight = 6.88L;

}  // namespace

std::optional<EasyFieldBox> EasyFieldBounds(const QString& field, long double labelWidthMM)
{
    const long double w = labelWidthMM, h = lineHeight;
    if (field == QStringLiteral("이름"))
        return EasyFieldBox{w - (29.9L + 20), 2 * h + 6, 29.9L, h};
    if (field == QStringLiteral("존칭"))
        return EasyFieldBox{w - 14.82L, 2 * h + 6, 14.82L, h};
    if (field == QStringLiteral("우편번호"))
        return EasyFieldBox{w - 28.84L, 3 * h + 8, 28.84L, h};
    if (field == QStringLiteral("주소"))
        return EasyFieldBox{2, 2, w - 4, h};
    if (field == QStringLiteral("상세주소"))
        return EasyFieldBox{2, h + 4, w - 4, h};
    return std::nullopt;
}

void PlaceEasyDataFields(TmcDesigner& designer, const QStringList& fields)
{
    if (!designer.Sheet().Visible())
        return;
    const long double labelWidth = designer.Sheet().LabelWidthMM();
    designer.AttachNewObjects = true;
    for (const QString& field : fields) {
        const std::optional<EasyFieldBox> box = EasyFieldBounds(field, labelWidth);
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
        data.SetAlignment(field == QStringLiteral("이름") ? taRightJustify : taLeftJustify);
        data.SetObjectBounds(box->Left, box->Top, box->Width, box->Height);
        data.WrapLines();
        designer.AttachObject(std::move(object));
    }
}
