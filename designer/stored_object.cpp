/*
 * Gives each object kind the name users see, and builds the placeholder object that carries a
 * stored record unchanged. The constructor reads the kind from the record's tag and sets both the
 * kind and that name. Paint draws a dotted grey frame with the name centred in it.
 */
#include "stored_object.h"

#include <QPainter>

QString KindDisplayName(TObjectType kind, const ObjectBody* body)
{
    switch (kind) {
    case otLabel: return QStringLiteral("문자열");
    case otMemo: return QStringLiteral("메모");
    case otFxLabel: return QStringLiteral("사용자정의 문자열");
    case otData: return QStringLiteral("필드");
    case otWordArt: return QStringLiteral("워드아트");
    case otRect: return QStringLiteral("사각형");
    case otGradRect: return QStringLiteral("그라데이션");
    case otLine: return QStringLiteral("선");
    case otEllipse: return QStringLiteral("원");
    case otTable: return QStringLiteral("표");
    case otBarcode: return QStringLiteral("바코드");
    case ot2DBarcode: return QStringLiteral("2차원 바코드");
    case otZipBarcode: return QStringLiteral("우편번호 바코드");
    case otImage: {
        // Only a picture record can mark clip art. A null body, or any other record alternative,
        // gives the plain image name.
        const auto* picture = body != nullptr ? std::get_if<PictureRecord>(body) : nullptr;
        return picture != nullptr && picture->ClipArt ? QStringLiteral("클립아트") : QStringLiteral("이미지");
    }
    // Kinds not listed here get an empty name.
    default: return {};
    }
}

TMCStoredObject::TMCStoredObject(TMCGraphicHost& designer, const ObjectBody& body) : TMCGraphic(designer), body_(body)
{
    const TObjectType kind = RecordTag(body);
    setObjectType(kind);
    setDisplayName(KindDisplayName(kind, &body));
}

// A faint outline with the kind's name shows where the object lies.
void TMCStoredObject::Paint(QPainter& painter) const
{
    painter.save();
    painter.setPen(QPen(Qt::gray, 0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // The frame is one pixel smaller in each direction, so its right and bottom lines fall inside
    // the Width by Height area.
    painter.drawRect(QRect(0, 0, Width(), Height()).adjusted(0, 0, -1, -1));
    painter.setPen(Qt::gray);
    // TextDontClip lets a name longer than a small object run past its frame.
    painter.drawText(QRect(0, 0, Width(), Height()), Qt::AlignCenter | Qt::TextDontClip, DisplayName());
    painter.restore();
}
