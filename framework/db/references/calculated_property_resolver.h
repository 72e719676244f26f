// Computes the value of a member from its row's place in the database. The database itself uses none of these.
#pragma once

#include "framework/core/reflection/member_info.h"
#include "framework/db/db_context.h"

namespace Quorvel {

class IContextResolver {
public:
    virtual ~IContextResolver() = default;

    virtual bool CanResolve(const MemberInfo& property) const = 0;
    /// The value for the caller to store. `index` is the row's position in its table.
    virtual Object Resolve(const IDbEntity& row, int index, const MemberInfo& property,
                           const IDbContext& context) const = 0;
};

class CalculatedPropertyResolver final : public IContextResolver {
public:
    bool CanResolve(const MemberInfo& property) const override;
    Object Resolve(const IDbEntity& row, int index, const MemberInfo& property,
                   const IDbContext& context) const override;
};

}  // namespace Quorvel
