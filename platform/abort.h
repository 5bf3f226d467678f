#pragma once

#include <exception>

namespace platform {

// The silent abort: a handler that refuses an operation (often after asking
// the user) throws it, and the application swallows it without a message.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace platform
