/*
 * Gives an `int` member that is marked as calculated the index of its row, boxed. `CanResolve`
 * looks only at the mark; `Resolve` also checks the kind and the member's type, and raises
 * `DbBuilderException` where they do not fit.
 */
#include "framework/db/references/calculated_property_resolver.h"

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/type_of.h"
#include "framework/db/db_attributes.h"
#include "framework/db/db_errors.h"

namespace Quorvel {

bool CalculatedPropertyResolver::CanResolve(const MemberInfo& property) const {
    return ReflectionExtensions::HasAttribute<CalculatedAttribute>(property);
}

Object CalculatedPropertyResolver::Resolve(const IDbEntity&, int index, const MemberInfo& property,
                                           const IDbContext&) const {
    const auto* mark = ReflectionExtensions::GetAttribute<CalculatedAttribute>(property);
    if (!mark) throw DbBuilderException("must have [Calculated(...)] attribute");
    if (mark->type != CalculatedType::Index)
        throw DbBuilderException(fmt::format("Unsupported calculated type {}", static_cast<int>(mark->type)));
    // The box holds an `int`, and the type is compared without unwrapping, so a wrapped `int` is
    // refused too.
    if (*property.type != TypeOf<int>::Raw())
        throw DbBuilderException("[Calculated(CalculatedType.Index)] expected 'int' property type!");
    return Object::Box(index);
}

}  // namespace Quorvel
