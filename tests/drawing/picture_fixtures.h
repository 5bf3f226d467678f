#pragma once

// The hand-made picture files of tests/fixtures/pictures (see
// tests/fixtures/make_picture_fixtures.py).

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline QString PicturePath(const char* name)
{
    return QStringLiteral(QUILL_FIXTURES "/pictures/") + QLatin1String(name);
}

inline QByteArray PictureBytes(const char* name)
{
    QFile file(PicturePath(name));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << name;
    return file.readAll();
}

// Calls `use` with every copy of `whole` that has one byte set to 0xFF,
// 0x00, 0x7F or 0x80, and the place of that byte: the sizes, counts and
// kinds a damaged byte can misstate.
template <class Use>
void ForEachOneByteDamage(const QByteArray& whole, Use use)
{
    for (qsizetype i = 0; i < whole.size(); ++i) {
        for (const char value : {'\xFF', '\x00', '\x7F', '\x80'}) {
            QByteArray damaged = whole;
            damaged[i] = value;
            use(damaged, i);
        }
    }
}
