// Message boxes in a program that has no widgets application, as a
// command-line reader runs: a program of its own, since every other test
// program runs in a widgets application.

#include "platform/message_helpers.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct ConsoleCase {
    const char* name;
    MessageButtons buttons;
    MessageAnswer answer;
};

void PrintTo(const ConsoleCase& c, std::ostream* out)
{
    *out << c.name;
}

class ConsoleMessagesTest : public testing::TestWithParam<ConsoleCase> {};

// Nothing is shown (a box would end the program here), and a question
// counts as declined.
TEST_P(ConsoleMessagesTest, ShowNothingAndAnswerWithoutAsking)
{
    ASSERT_FALSE(CanShowWindows());
    const ConsoleCase& c = GetParam();
    for (const MessageIcon icon :
         {MessageIcon::Information, MessageIcon::Question, MessageIcon::Warning, MessageIcon::Error}) {
        SCOPED_TRACE(static_cast<int>(icon));
        EXPECT_EQ(Messages().Show(nullptr, QStringLiteral("caption"), QStringLiteral("text"), icon, c.buttons),
                  c.answer);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, ConsoleMessagesTest,
                         testing::Values(ConsoleCase{"Ok", MessageButtons::Ok, MessageAnswer::Ok},
                                         ConsoleCase{"YesNo", MessageButtons::YesNo, MessageAnswer::Cancel},
                                         ConsoleCase{"YesNoCancel", MessageButtons::YesNoCancel,
                                                     MessageAnswer::Cancel}),
                         [](const testing::TestParamInfo<ConsoleCase>& info) { return info.param.name; });

TEST(ConsoleMessages, QuestionsThroughTheHelpersCountAsDeclined)
{
    EXPECT_FALSE(AskYesNo(nullptr, QStringLiteral("Overwrite?")));
    EXPECT_EQ(AskYesNoCancel(nullptr, QStringLiteral("Save?")), 3);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
