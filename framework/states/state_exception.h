// What a state machine raises when it cannot find or enter a state.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

struct StateException : Error {
    explicit StateException(const std::string& message = "The state could not be changed.",
                            std::exception_ptr cause = nullptr)
        : Error(message), inner(std::move(cause)) {}

    std::exception_ptr inner;
};

}  // namespace Quorvel
