/*
 * Subscribes to the engine's logger and appends each entry to a `LineFile` of at most 1 MiB;
 * without a data folder the path is empty and nothing is written.
 */
#include "platform/device/log_file.h"

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"

namespace Platform {
namespace {

constexpr uintmax_t MostBytes = 1 << 20;

}  // namespace

LogFile::LogFile() : _file(Device::DataFile("game.log"), MostBytes) {
    Engine::Current().GetLogger().Written.Subscribe(
        this, [this](const LogEntry& entry) { _file.Append(Time::UtcNow().ToString() + "Z " + ToString(entry)); });
}

}  // namespace Platform
