// The base of identifiers that are one text. They compare exactly, and are plain strings in JSON.
//
//     struct BankCategory : TextId<BankCategory> {
//         static constexpr std::string_view FullName = "Quorvel.Client.Finance.Types.BankCategory";
//         using TextId::TextId;
//     };
#pragma once

#include <compare>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "framework/core/quorvel.h"

namespace Quorvel {

class TypeInfo;

namespace Detail {

std::string RequireIdText(std::string_view id);
void DescribeTextId(TypeInfo& type, std::string_view fullName, std::string& (*textOf)(void* id));

}  // namespace Detail

template <class Id>
class TextId {
public:
    /// The empty id, which orders before every other.
    TextId() = default;
    /// An empty text raises `ArgumentError`.
    explicit TextId(std::string_view id) : _id(Detail::RequireIdText(id)) {}

    bool IsEmpty() const { return _id.empty(); }
    const std::string& ToString() const { return _id; }

    bool operator==(const TextId&) const = default;
    std::strong_ordering operator<=>(const TextId&) const = default;
    bool operator==(std::string_view text) const { return _id == text; }

    /// Called by `TypeOf`, so that an id type needs no declaring.
    static void Describe(TypeInfo& type) {
        Detail::DescribeTextId(type, Id::FullName, [](void* id) -> std::string& { return static_cast<Id*>(id)->_id; });
    }

private:
    std::string _id;
};

template <class T>
concept IsTextId = std::derived_from<T, TextId<T>>;

}  // namespace Quorvel

template <Quorvel::IsTextId Id>
struct std::hash<Id> {
    size_t operator()(const Id& id) const { return id.IsEmpty() ? 0 : std::hash<std::string>()(id.ToString()); }
};

template <Quorvel::IsTextId Id>
struct fmt::formatter<Id> : fmt::formatter<std::string_view> {
    auto format(const Id& id, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(id.ToString(), context);
    }
};
