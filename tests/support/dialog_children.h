#pragma once

// Test-only: a dialog's control found by its object name, failing the test
// when there is none.

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

template <typename T>
T& child(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return *found;
}
