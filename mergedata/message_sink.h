#pragma once

#include <QString>

// Where the data module's boxes go: error boxes captioned "오류", warnings
// captioned "주의" and yes/no questions captioned "질의". The program shows
// message boxes; tests record what would have been shown.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void Error(const QString& text) = 0;
    virtual void Warning(const QString& text) = 0;
    virtual bool Question(const QString& text) = 0;  // true for yes
};

// Message boxes over the active window (none at start-up, before the main
// window exists).
class MessageBoxSink final : public MessageSink {
public:
    void Error(const QString& text) override;
    void Warning(const QString& text) override;
    bool Question(const QString& text) override;
};
