/*
 * Fills the marked members of a row from the other tables of the context. The three resolvers that
 * read tables check the member's type by reflection, find the ids or the foreign key, look for the
 * rows and then store them. `IsList` keeps lists and single values apart, so the same
 * `KeyValueAttribute` leads to two different resolvers. The inner-class resolver reads no table
 * itself but goes back into `ReferenceBuilder::Build`, which offers the members of the inner
 * object to the resolvers in turn.
 */
#include "framework/db/references/reference_resolvers.h"

#include "framework/core/reflection/reflection_extensions.h"
#include "framework/core/reflection/reflection_utils.h"
#include "framework/db/db_attributes.h"
#include "framework/db/db_errors.h"

namespace Quorvel {
namespace {

using namespace ReflectionExtensions;

bool IsList(const MemberInfo& member) {
    return member.type->Unwrapped().Is(TypeKind::List);
}

bool IsRowClass(const TypeInfo& type) {
    return IsConcreteClassOf(type, TypeOf<IDbEntity>::Raw());
}

// The element type is unwrapped as well, so the result is the row class itself, by whose id the
// context is asked for the table.
const TypeInfo& RowClassOfList(const Object& row, const MemberInfo& member) {
    const TypeInfo& rowClass = member.type->Unwrapped().ElementType().Unwrapped();
    if (!IsRowClass(rowClass))
        throw DbBuilderException(row, "must have type: array from IDbEntity derived non-abstract class");
    return rowClass;
}

// The first marked member wins if the child class has several keys to this parent. The key must
// name the parent's own class: one that names a base class of it does not match.
const MemberInfo& ForeignKeyTo(const Object& parent, const TypeInfo& childClass) {
    for (const MemberInfo* member : GetInstanceFieldsAndProperties(childClass, true)) {
        const auto* key = GetAttribute<ForeignKeyAttribute>(*member);
        if (key && key->parentEntityType == parent.Type().id) return *member;
    }
    throw DbBuilderException(parent, fmt::format("Cannot find FK property in ref type '{}' with [ForeignKey({})]",
                                                 childClass.fullName, parent.Type().fullName));
}

/// The value of the field that the member's mark names.
template <class Ids>
Ids ReadIds(const Object& row, const MemberInfo& member, std::string_view idsTypeName) {
    // The mark sits on the reference and names another member of the same row: a member `door`
    // marked with "doorId" gets its id from `doorId`.
    const auto* mark = GetAttribute<KeyValueAttribute>(member);
    if (!mark) throw DbBuilderException(row, R"(must have [ValueField("_memberName")] attribute)");

    const MemberInfo* field = ReflectionUtils::FindFieldOrProperty(mark->valueName, row.Type(), true);
    if (!field) {
        throw DbBuilderException(
            row, fmt::format("Cannot find field in type '{}' with name '{}'", row.Type().fullName, mark->valueName));
    }
    // Has to come before `To<Ids>`, which reads the value as exactly this type.
    if (field->type->Unwrapped() != TypeOf<Ids>::Raw())
        throw DbBuilderException(row,
                                 fmt::format("ValueRef field '{}' must be of type '{}'", field->name, idsTypeName));
    return field->GetValue(row).To<Ids>();
}

// Not through the table's own look-up, which refuses a table that repeats an id: here the first such row wins.
Object FindTarget(const Object& row, const TypeInfo& rowClass, const DbEntityId& id, const IDbContext& context) {
    // Walks the table from its start for each id, so 10 ids in a table of 500 rows can take 5000
    // comparisons.
    for (const auto& candidate : context.All(rowClass.id).GetItems()) {
        if (candidate->Id() == id) return Object::Share(candidate);
    }
    throw DbBuilderException(row, fmt::format("Cannot find '{}' item with id='{}'", rowClass.name, id));
}

}  // namespace

// A marked member that is no list is declined here without an error.
bool DbCollectionRefResolver::CanResolve(const MemberInfo& member) const {
    return HasAttribute<TableReferenceAttribute>(member) && IsList(member);
}

void DbCollectionRefResolver::Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const {
    // The object may be an inner one that `InnerClassReferenceResolver` has passed on. Without an
    // id of its own it has nothing for a foreign key to match.
    if (!TypeOf<IDbEntity>::Raw().IsAssignableFrom(row.Type()))
        throw DbBuilderException(row.Type().fullName + " must be derived from IDbEntity to use this attributes");
    const TypeInfo& childClass = RowClassOfList(row, member);
    if (!GetAttribute<TableReferenceAttribute>(member))
        throw DbBuilderException(row, "must have [TableReference] attribute");
    // Found before the loop, so a child class without the key is an error even while its table is
    // empty.
    const MemberInfo& key = ForeignKeyTo(row, childClass);

    const Object children = member.type->Unwrapped().Create();
    // Children keep the order of their table: for the owner "hall" and keys "hall", "attic",
    // "hall", the list gets the first and the third row. Without a match the member still gets a
    // new, empty list.
    for (const auto& candidate : builder.Context().All(childClass.id).GetItems()) {
        const Object child = Object::Share(candidate);
        if (key.GetValue(child).To<DbEntityId>() == row.As<IDbEntity>().Id()) children.Add(child);
    }
    member.SetValue(row, children);
}

bool DbEntityRefResolver::CanResolve(const MemberInfo& member) const {
    return HasAttribute<KeyValueAttribute>(member) && !IsList(member);
}

void DbEntityRefResolver::Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const {
    const TypeInfo& rowClass = member.type->Unwrapped();
    if (!IsRowClass(rowClass)) throw DbBuilderException(row, "must have type: IDbEntity derived non-abstract class");
    // The class and the id field are checked before the id is looked at, so a wrong declaration
    // fails even in a row that refers to nothing.
    const auto id = ReadIds<DbEntityId>(row, member, "DbEntityId");
    if (!id.IsEmpty()) member.SetValue(row, FindTarget(row, rowClass, id, builder.Context()));
}

bool DbEntityRefArrayResolver::CanResolve(const MemberInfo& member) const {
    return HasAttribute<KeyValueAttribute>(member) && IsList(member);
}

void DbEntityRefArrayResolver::Resolve(const Object& row, const MemberInfo& member, ReferenceBuilder& builder) const {
    const TypeInfo& rowClass = RowClassOfList(row, member);
    const Object targets = member.type->Unwrapped().Create();
    // Order and repeats are kept: the ids a, b, a give the rows a, b, a. An empty id is not
    // skipped as in the single reference, but looked up like the others.
    for (const DbEntityId& id : ReadIds<std::vector<DbEntityId>>(row, member, "DbEntityId[]"))
        targets.Add(FindTarget(row, rowClass, id, builder.Context()));
    // Reached only when every id has been found, so a failed look-up leaves the member as it was.
    member.SetValue(row, targets);
}

bool InnerClassReferenceResolver::CanResolve(const MemberInfo& member) const {
    return HasAttribute<ResolveReferencesAttribute>(member);
}

void InnerClassReferenceResolver::Resolve(const Object& row, const MemberInfo& member,
                                          ReferenceBuilder& builder) const {
    const Object value = member.GetValue(row).Unwrapped();
    if (!value) return;
    // A single value goes through the same loop as a list of one. Empty elements need no check
    // here, because `Build` returns at once for them.
    for (const Object& inner : IsList(member) ? value.Contents() : std::vector{value}) builder.Build(inner.Unwrapped());
    // A property has handed out a copy.
    if (member.isProperty) member.SetValue(row, value);
}

}  // namespace Quorvel
