#pragma once

// Test-only: a dialog's control found by its object name, failing the test
// when there is none, and what a list box offers.

#include <QComboBox>
#include <QObject>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

template <typename T>
T& child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

// Every item text of a combo box, in order.
inline QStringList ItemTexts(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}
