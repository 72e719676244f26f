// For tests of the exact text of an error: `EXPECT_EQ(MessageOfError<IndexError>([&] { ... }), "text")`.
#pragma once

#include <string>

namespace Platform::Testing {

/// Any other kind of error passes on, and fails the test.
template <class Expected, class Action>
std::string MessageOfError(Action action) {
    try {
        action();
    } catch (const Expected& error) {
        return error.what();
    }
    return "(no error)";
}

}  // namespace Platform::Testing
