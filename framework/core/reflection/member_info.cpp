#include "framework/core/reflection/member_info.h"

#include <fmt/format.h>

#include "framework/core/reflection/type_info.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

Object MemberInfo::GetValue(const Object& owner) const {
    if (!getter) throw StateError(fmt::format("{}.{} cannot be read.", declaringType->fullName, name));
    return getter(owner.AddressAs(*declaringType));
}

void MemberInfo::SetValue(const Object& owner, const Object& value) const {
    if (!setter) throw StateError(fmt::format("{}.{} cannot be written.", declaringType->fullName, name));
    setter(owner.AddressAs(*declaringType), value);
}

}  // namespace Quorvel
