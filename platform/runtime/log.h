// The engine's log, for the main thread. Write with the functions of `Log`; listen and filter through `Logger`.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "platform/runtime/event.h"

namespace Platform {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    /// Set at the level `Exception`.
    std::exception_ptr error;
};

class Logger {
public:
    /// Every entry, ahead of the filter.
    Event<const LogEntry&> Tap;
    /// The entries that pass the filter, which exceptions always do.
    Event<const LogEntry&> Written;

    LogLevel Filter() const { return _filter; }
    /// Drops entries below `lowest` from now on.
    void SetFilter(LogLevel lowest) { _filter = lowest; }

    void Write(const LogEntry& entry);

private:
    LogLevel _filter = LogLevel::Info;
    bool _writing = false;
};

/// One line for a console or a file: "[error] text".
std::string ToString(const LogEntry& entry);

/// Without an engine these write to standard error.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Exception(const std::exception_ptr& error);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

}  // namespace Log

/// Runs a callback so that an exception ends only that callback, and is logged.
template <class Callback>
void RunGuarded(Callback&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

}  // namespace Platform
