/*
 * Carries each message from the `Log` functions to the engine's logger, or to standard error while
 * no engine exists. The logger raises `Tap` first and `Written` after it, each guarded, so a
 * failing listener of one does not keep the other from being raised.
 */
#include "platform/runtime/log.h"

#include <array>
#include <cstdio>

#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"

namespace Platform {
namespace {

void WriteToConsole(const LogEntry& entry) {
    std::fputs((ToString(entry) + '\n').c_str(), stderr);
}

void Write(LogLevel level, std::string_view message, const std::exception_ptr& error = nullptr) {
    const LogEntry entry{level, std::string(message), error};
    if (Engine::Exists()) {
        Engine::Current().GetLogger().Write(entry);
    } else {
        WriteToConsole(entry);
    }
}

}  // namespace

void Logger::Write(const LogEntry& entry) {
    // A listener that logs, or fails, must not set off the listeners again.
    if (std::exchange(_writing, true)) return WriteToConsole(entry);
    // If a listener throws, `RunGuarded` logs the exception while `_writing` is still set, so that
    // entry goes to the console. Nothing escapes, and the flag is always reset below.
    RunGuarded([&] { Tap.Raise(entry); });
    // `Exception` is the highest level, so no filter holds it back.
    if (entry.level >= _filter) RunGuarded([&] { Written.Raise(entry); });
    _writing = false;
}

std::string ToString(const LogEntry& entry) {
    constexpr std::array LevelNames{"info", "warning", "error", "exception"};
    return fmt::format("[{}] {}", LevelNames.at(static_cast<size_t>(entry.level)), entry.message);
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}

void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Exception(const std::exception_ptr& error) {
    Write(LogLevel::Exception, MessageOf(error), error);
}

}  // namespace Platform
