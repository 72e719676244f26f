// Aids for a developer at work: a log line for the running function, lists as text, and named stopwatches.
#pragma once

#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/collections/enumerable_text.h"
#include "platform/scene/scene_object.h"

/// Logs the function in which it stands, with the parameters that it is given: "Door.Open( name = 'back', speed = 3 )".
#define QUORVEL_TRACE(...) \
    ::Quorvel::TraceLog::Print({__PRETTY_FUNCTION__, __func__, #__VA_ARGS__} __VA_OPT__(, ) __VA_ARGS__)

namespace Quorvel::TraceLog {

struct CallSite {
    std::string_view signature;
    std::string_view function;
    /// Separated by commas.
    std::string_view parameterNames;
};

namespace Detail {

void PrintCall(const CallSite& site, const std::vector<std::string>& arguments);

std::string Bracket(const std::ranges::range auto& items, const auto& formatter, std::string_view separator) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(EnumerableExtensions::TextOf(std::invoke(formatter, item)));
    return "[" + EnumerableExtensions::JoinToString(texts, separator) + "]";
}

}  // namespace Detail

/// "[a, b, c]"
template <std::ranges::range Items, class Formatter = std::identity>
std::string Print(const Items& items, Formatter formatter = {}) {
    return Detail::Bracket(items, formatter, ", ");
}

/// "[a,b,c]", for items of the type that is named: `Print<int>(numbers)`.
template <class T, std::ranges::range Items, class Formatter = std::identity>
    requires std::same_as<T, std::ranges::range_value_t<Items>>
std::string Print(const Items& items, Formatter formatter = {}) {
    return Detail::Bracket(items, formatter, ",");
}

/// A text in single quotes, a scene object's name, a sequence's items, or else the value's own text.
template <class T>
std::string ArgumentToString(const T& argument) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return "'" + EnumerableExtensions::TextOf(argument) + "'";
    } else if constexpr (std::same_as<T, SceneObject>) {
        return argument.Name();
    } else if constexpr (std::ranges::range<T>) {
        return Print(argument);
    } else if constexpr (EnumerableExtensions::Pointing<T>) {
        return argument ? ArgumentToString(*argument) : "";
    } else {
        return EnumerableExtensions::TextOf(argument);
    }
}

/// Called through `QUORVEL_TRACE`.
void Print(const CallSite& site, const auto&... arguments) {
    Detail::PrintCall(site, {ArgumentToString(arguments)...});
}

/// A paused stopwatch goes on from the time that it has.
void Start(const std::string& message);
void Pause(const std::string& message);
/// Logs the whole milliseconds, and removes the stopwatch.
void Stop(const std::string& message);

}  // namespace Quorvel::TraceLog
