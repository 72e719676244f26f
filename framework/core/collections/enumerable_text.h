// Lists as text, and lists of numbers from text.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "framework/core/collections/enumerable_extensions.h"
#include "platform/runtime/type_name.h"

namespace Quorvel::EnumerableExtensions {

/// A pointer, an optional, or anything else that may be empty and otherwise stands for a target.
template <class T>
concept Pointing = requires(const T& item) {
    static_cast<bool>(item);
    *item;
};

/// What `fmt` makes of the item, or its `ToString()`. A pointer or an optional stands for its target, or for no text.
template <class T>
std::string TextOf(const T& item) {
    if constexpr (std::is_convertible_v<T, const char*>) {
        return item ? item : "";
    } else if constexpr (Pointing<T>) {
        return item ? TextOf(*item) : "";
    } else if constexpr (requires { item.ToString(); }) {
        return item.ToString();
    } else {
        return fmt::to_string(item);
    }
}

std::string JoinToString(std::ranges::range auto&& items, std::string_view separator = ",") {
    std::vector<std::string> texts;
    std::ranges::transform(items, std::back_inserter(texts), [](const auto& item) { return TextOf(item); });
    return fmt::to_string(fmt::join(texts, separator));
}

/// "[Cat,Dog]": the classes of what a sequence of pointers or handles points to.
std::string DumpTypes(const std::ranges::range auto& items) {
    std::vector<std::string> names;
    for (const auto& item : items) {
        if (!item) throw NullError("An item is null.");
        const auto& target = *item;
        names.push_back(ShortTypeName(typeid(target)));
    }
    return "[" + JoinToString(names) + "]";
}

// These drop empty parts, and give no numbers at all when any part is not one.

std::vector<int> SplitIntArray(std::string_view numbers, char separator = ',');
std::vector<int64_t> SplitLongArray(std::string_view numbers, char separator = ',');
/// A comma within a part is a decimal point.
std::vector<float> SplitFloatArray(std::string_view numbers, char separator = ',');

}  // namespace Quorvel::EnumerableExtensions
