// Copies the engine's log to "game.log" in the data folder, each line with its UTC time.
#pragma once

#include "platform/device/line_file.h"
#include "platform/runtime/handle.h"

namespace Platform {

class LogFile final : public Tracked {
public:
    LogFile();

private:
    LineFile _file;
};

}  // namespace Platform
