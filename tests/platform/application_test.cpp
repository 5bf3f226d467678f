/*
 * Checks how exceptions thrown while an event is handled reach the user. ThrowingObject runs its
 * action on a User event; deliver posts and dispatches that event at once, and MessageHooks
 * records each message's caption and text in shown instead of displaying it. Abort produces no
 * message; any other exception is shown under one caption, with its text ended by
 * exceptionMessageText.
 */
#include "tests/qt_printers.h"
#include "platform/abort.h"
#include "platform/application.h"
#include "tests/support/scripted_messages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

class ThrowingObject : public QObject {
public:
    std::function<void()> action;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::User)
            action();
        return QObject::event(e);
    }
};

struct Shown {
    QString caption;
    QString message;
};

class ApplicationExceptions : public testing::Test {
protected:
    void SetUp() override
    {
        presenter.Told = [this](const QString& caption, const QString& message) {
            shown.push_back({caption, message});
        };
    }

    void deliver(std::function<void()> action)
    {
        ThrowingObject target;
        target.action = std::move(action);
        // The target lives on the stack, so sendPostedEvents must dispatch the event before
        // deliver returns and the target is destroyed.
        QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
        QCoreApplication::sendPostedEvents(&target, QEvent::User);
    }

    MessageHooks presenter;
    std::vector<Shown> shown;
};

TEST_F(ApplicationExceptions, AbortIsSwallowedSilently)
{
    deliver([] { throw platform::Abort(); });
    EXPECT_TRUE(shown.empty());
}

TEST_F(ApplicationExceptions, OtherExceptionsAreShownWithTheTitle)
{
    deliver([] { throw std::runtime_error("파일을 열 수 없습니다"); });
    deliver([] { throw std::runtime_error("Stream read error."); });
    // A thrown value that is no exception class still gets a message, "Unknown exception.".
    deliver([] { throw 42; });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, QStringLiteral("Quill Test"));
    EXPECT_EQ(shown[0].message, QStringLiteral("파일을 열 수 없습니다."));
    EXPECT_EQ(shown[1].message, QStringLiteral("Stream read error."));
    EXPECT_EQ(shown[2].message, QStringLiteral("Unknown exception."));
}

TEST(ExceptionMessageText, AddsAFullStopAfterCharactersAboveIt)
{
    // A full stop is added only after a final character above it: "?" gets one, while ")" and a
    // space, below it, and "." itself do not; an empty text stays empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("abc"), QStringLiteral("abc.")},   {QStringLiteral("abc."), QStringLiteral("abc.")},
        {QStringLiteral("왜?"), QStringLiteral("왜?.")},    {QStringLiteral("(1)"), QStringLiteral("(1)")},
        {QStringLiteral("a b "), QStringLiteral("a b ")}, {QString(), QString()},
    };
    for (const auto& [message, shown] : cases)
        EXPECT_EQ(platform::exceptionMessageText(message), shown) << message.toStdString();
}

}  // namespace
