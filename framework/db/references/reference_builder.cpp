/*
 * Offers each member of an object to the resolvers, which fill the references. A resolver may call
 * `Build` again for an inner object, and the stack of objects in progress ends that recursion.
 */
#include "framework/db/references/reference_builder.h"

#include <algorithm>

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/db/db_errors.h"
#include "platform/runtime/scope_exit.h"

namespace Quorvel {

void ReferenceBuilder::Build(const Object& object) {
    if (!object || std::ranges::count(_building, object) > 0) return;
    _building.push_back(object);
    // Also runs when a resolver throws, so the object does not stay marked as being built.
    const ScopeExit built([this] { _building.pop_back(); });

    for (const auto* member : ReflectionExtensions::GetInstanceProperties(object.Type(), true))
        Process(object, *member);
    for (const auto* member : ReflectionExtensions::GetInstanceFields(object.Type(), true)) Process(object, *member);
}

void ReferenceBuilder::Process(const Object& object, const MemberInfo& member) {
    const auto resolver = std::ranges::find_if(_resolvers, [&](const auto* each) { return each->CanResolve(member); });
    if (resolver == _resolvers.end()) return;
    // Checked only once a resolver has taken the member, so unmarked read-only members are no
    // error.
    if (!member.CanRead() || !member.CanWrite())
        throw DbBuilderException(object, member, "Property must have 'get' and 'set' accessors");
    (*resolver)->Resolve(object, member, *this);
}

}  // namespace Quorvel
