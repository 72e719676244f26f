// The settings of the engine that are made once, at start-up.
#pragma once

#include <string>

#include "framework/core/quorvel.h"
#include "platform/runtime/log.h"

namespace Quorvel::SystemEnvironment {

/// Reads the version, and sets the frame rate and the tweens' capacity. From here on the log drops information.
void Initialize();

/// Logs a warning of the tweens as an error. Answers whether the tweens are to log the message themselves.
bool OnWillTweenLog(LogLevel level, const std::string& message);

}  // namespace Quorvel::SystemEnvironment
