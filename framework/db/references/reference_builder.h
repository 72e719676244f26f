// Walks the declared members of a row, and lets resolvers fill those that refer to other tables.
#pragma once

#include <vector>

#include "framework/core/reflection/member_info.h"
#include "framework/db/db_context.h"

namespace Quorvel {

class ReferenceBuilder;

class IReferenceResolver {
public:
    virtual ~IReferenceResolver() = default;

    virtual bool CanResolve(const MemberInfo& member) const = 0;
    virtual void Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const = 0;
};

class ReferenceBuilder {
public:
    /// A member goes to the first resolver that takes it.
    ReferenceBuilder(const IDbContext& context, std::vector<const IReferenceResolver*> resolvers)
        : _context(context), _resolvers(std::move(resolvers)) {}

    const IDbContext& Context() const { return _context; }

    /// Properties first, then fields. Does nothing for no value, or for an object that is already being built.
    void Build(const Object& object);

private:
    void Process(const Object& object, const MemberInfo& member);

    const IDbContext& _context;
    std::vector<const IReferenceResolver*> _resolvers;
    std::vector<Object> _building;
};

}  // namespace Quorvel
