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
