/*
 * Translates between the numbers of an enumeration and the names of its members. Values are held
 * as 32 bits zero-extended to 64, so a member declared as -1 is 4294967295 here, and numbers in
 * text are signed 32-bit integers that are converted at the border. The members are sorted once in
 * the constructor, and the lookups and the splitting of flags build on that order.
 */
#include "framework/core/enums/enums.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/text/numbers.h"
#include "framework/core/text/string_extensions.h"
#include "framework/core/text/unicode.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

EnumType::EnumType(std::string name, bool isFlags, std::vector<Member> members)
    : _name(std::move(name)), _isFlags(isFlags), _members(std::move(members)) {
    // `IsDefined` searches by halves and needs this order. The sort is stable so that among
    // members of one value the first declared is found first.
    std::ranges::stable_sort(_members, {}, &Member::value);
}

bool EnumType::IsDefined(int64_t value) const {
    return std::ranges::binary_search(_members, value, {}, &Member::value);
}

std::string EnumType::ToString(int64_t value) const {
    // Comes first so that a zero member, or one made of several bits, is given by its own name.
    const auto exact = std::ranges::find(_members, value, &Member::value);
    if (exact != _members.end()) return std::string(exact->name);

    // The largest members go first, so that one made of several bits stands for them all.
    std::vector<std::string_view> names;
    int64_t unnamed = value;
    // With A = 1, B = 2, AB = 3 and C = 4, the value 7 gives up C, then AB, and nothing is left
    // for B or A. Names go in at the front, so the text is "AB, C".
    for (auto member = _members.rbegin(); _isFlags && member != _members.rend(); ++member) {
        if (member->value == 0 || (unnamed & member->value) != member->value) continue;
        names.insert(names.begin(), member->name);
        unnamed &= ~member->value;
    }
    // Bits that no member covers make the whole value a number, not a mix of names and number. It
    // is written signed, so that `TryParse` can read it back.
    if (names.empty() || unnamed != 0) return std::to_string(static_cast<int32_t>(value));
    return fmt::to_string(fmt::join(names, ", "));
}

std::optional<int64_t> EnumType::TryParse(std::string_view text, bool ignoreCase) const {
    // "-1" becomes 4294967295, the form that member values have. The number need not belong to a
    // member.
    if (const auto number = Numbers::TryParse<int>(text)) return static_cast<uint32_t>(*number);

    int64_t combination = 0;
    for (const std::string_view name : StringExtensions::Split(text, ',')) {
        const auto value = FindValue(StringExtensions::Trim(name), ignoreCase);
        if (!value) return std::nullopt;
        // Names are combined whether or not the type is marked as flags.
        combination |= *value;
    }
    return combination;
}

void EnumType::ThrowUnknown(std::string_view text) const {
    throw StateError(fmt::format("Unknown enum ({}) value: '{}'", _name, text));
}

std::optional<int64_t> EnumType::FindValue(std::string_view name, bool ignoreCase) const {
    // An exact match goes first, so members that differ only in case can still be told apart.
    auto found = std::ranges::find(_members, name, &Member::name);
    if (found == _members.end() && ignoreCase) {
        found = std::ranges::find_if(
            _members, [name](const Member& member) { return Unicode::EqualsIgnoreCase(member.name, name); });
    }
    return found == _members.end() ? std::nullopt : std::optional(found->value);
}

int64_t Enums::ToEnum(const EnumType& type, std::string_view text, bool ignoreCase) {
    const auto value = type.TryParse(text, ignoreCase);
    if (!value) type.ThrowUnknown(text);
    return *value;
}

}  // namespace Quorvel
