// Checks that bad content is refused with a message that says where the fault is.
//
//     EXPECT_THAT([&] { Rig::Load(file); }, FailsNaming("saw.json: bones[1].parent"));
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "platform/runtime/errors.h"

namespace Platform::Testing {

inline auto FailsNaming(const std::string& text) {
    return ::testing::ThrowsMessage<ContentError>(::testing::HasSubstr(text));
}

}  // namespace Platform::Testing
