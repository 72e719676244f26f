// One resolver for each way in which a member can refer to other tables (see db_attributes.h). A reference that cannot
// be filled raises `DbBuilderException`.
#pragma once

#include "framework/db/references/reference_builder.h"

namespace Quorvel {

/// Fills a list with the rows whose foreign key is the owner's id.
class DbCollectionRefResolver final : public IReferenceResolver {
public:
    bool CanResolve(const MemberInfo& member) const override;
    void Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const override;
};

/// Points a member to the row whose id another member holds. The empty id leaves it alone.
class DbEntityRefResolver final : public IReferenceResolver {
public:
    bool CanResolve(const MemberInfo& member) const override;
    void Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const override;
};

/// The same for a list of ids.
class DbEntityRefArrayResolver final : public IReferenceResolver {
public:
    bool CanResolve(const MemberInfo& member) const override;
    void Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const override;
};

/// Builds a member's value, or each of its elements, in turn.
class InnerClassReferenceResolver final : public IReferenceResolver {
public:
    bool CanResolve(const MemberInfo& member) const override;
    void Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const override;
};

}  // namespace Quorvel
