#pragma once

// Test-only: while one lives, the program runs as on a host that speaks
// English, whose own way of writing dates and numbers must not show where
// Korean users read them.

#include <QLocale>

class EnglishHost {
public:
    EnglishHost() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~EnglishHost() { QLocale::setDefault(host_); }
    EnglishHost(const EnglishHost&) = delete;
    EnglishHost& operator=(const EnglishHost&) = delete;

private:
    const QLocale host_;
};
