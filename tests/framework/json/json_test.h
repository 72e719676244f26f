// Writing and reading under the rules of saves.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/core/json/json_serializer.h"
#include "tests/support/error_message.h"

namespace Quorvel::JsonTesting {

using Platform::Testing::MessageOfError;

// Writes and reads values under one shared set of rules, compact output with an empty second
// argument, so text from Write can be fed back to Read and a failed Read can be checked by its
// message.
inline JsonSettings SaveRules() {
    return JsonSettings::Preset(JsonFormatting::Compact, {});
}

template <class T>
std::string Write(const T& value) {
    return JsonSerializer::Serialize(value, SaveRules());
}

template <class T>
T Read(std::string_view text) {
    return JsonSerializer::Deserialize<T>(text, SaveRules()).value();
}

template <class T, class Expected = JsonError>
std::string ReadError(std::string_view text) {
    return MessageOfError<Expected>([text] { Read<T>(text); });
}

}  // namespace Quorvel::JsonTesting
