#pragma once

// Lets GoogleTest print Qt values, and the fonts designs store, readably
// in failure messages.

#include "platform/font.h"

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QVariant>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << "hex " << bytes.toHex(' ').toStdString();
}

inline void PrintTo(const QColor& color, std::ostream* out)
{
    *out << color.name(QColor::HexArgb).toStdString();
}

inline void PrintTo(const QVariant& value, std::ostream* out)
{
    const char* type = value.metaType().isValid() ? value.typeName() : "invalid";
    if (value.isNull())
        *out << "null " << type;
    else
        *out << type << ' ' << value.toString().toStdString();
}

inline void PrintTo(const TFont& font, std::ostream* out)
{
    *out << '"' << font.Name.toStdString() << "\" " << font.Size << " pt, colour " << font.Color << ", style "
         << int(font.StyleBits);
}
