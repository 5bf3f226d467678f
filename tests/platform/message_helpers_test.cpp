#include "platform/message_helpers.h"

#include <gtest/gtest.h>

namespace {

// Every test program runs in a widgets application, so the default
// presenter would show its boxes; console_messages_test.cpp covers the
// program without one.
TEST(MessageHelpers, AWidgetsApplicationCanShowWindows)
{
    EXPECT_TRUE(CanShowWindows());
}

}  // namespace
