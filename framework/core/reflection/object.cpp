#include "framework/core/reflection/object.h"

#include <fmt/format.h>

#include "framework/core/reflection/type_info.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

void* FindPart(const TypeInfo& type, void* address, const TypeInfo& wanted) {
    if (type == wanted) return address;
    for (const TypeInfo::Base& base : type.bases) {
        if (void* part = FindPart(*base.type, base.cast(address), wanted)) return part;
    }
    return nullptr;
}

}  // namespace

Object Object::At(const TypeInfo& type, const void* address) {
    return {type, std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(address))};
}

Object Object::FromInteger(const TypeInfo& type, int64_t integer) {
    const Object value = type.Create();
    type.operations.fromInteger(value.Address(), integer);
    return value;
}

const TypeInfo& Object::Type() const {
    if (!_value) throw NullError("There is no value.");
    return *_type;
}

void* Object::AddressAs(const TypeInfo& type) const {
    void* part = FindPart(Type(), Address(), type);
    if (!part) throw CastError(fmt::format("Cannot cast '{}' to '{}'.", _type->fullName, type.fullName));
    return part;
}

Object Object::ConvertTo(const TypeInfo& type) const {
    if (_value && *_type == type) return *this;
    const Object value = Unwrapped();
    if (!value) return type.Create();
    if (!type.Is(TypeKind::Nullable)) return At(type, value.AddressAs(type)).KeptAliveBy(value._value);

    const Object nullable = type.Create();
    nullable.Add(value);
    return nullable;
}

int64_t Object::ToInteger() const {
    return Type().operations.toInteger(Address());
}

std::vector<Object> Object::Contents() const {
    std::vector<Object> contents;
    Type().operations.listContents(Address(), contents);
    return contents;
}

void Object::Add(const Object& element, const Object& key) const {
    Type().operations.add(Address(), element, key);
}

Object Object::Unwrapped() const {
    if (!_value || !_type->Is(TypeKind::Nullable)) return *this;
    const std::vector<Object> target = Contents();
    if (target.empty()) return {};
    const bool isShared = target.front()._value.use_count() > 0;
    return isShared ? target.front() : target.front().KeptAliveBy(_value);
}

const TypeInfo& Object::DynamicType(const std::type_info& type) {
    return TypeInfo::Of(type);
}

Object Object::KeptAliveBy(const std::shared_ptr<const void>& owner) const {
    return {*_type, std::shared_ptr<void>(owner, Address())};
}

}  // namespace Quorvel
