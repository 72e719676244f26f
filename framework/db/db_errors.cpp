/*
 * Puts the origin of a failure in front of its message, so that a log line names the row class
 * and, where given, the member. Of a row only the class is used, not its id. The row constructors
 * of `DbValidationException` hand over to those that take a type, while the inherited constructors
 * take a message as it is and add no prefix.
 */
#include "framework/db/db_errors.h"

#include <fmt/format.h>

#include "framework/core/reflection/type_info.h"

namespace Quorvel {
namespace {

std::string About(const TypeInfo& type, std::string_view message) {
    return fmt::format("[{}] {}", type.name, message);
}

// A type named `Door` and a member named `key` give "[Door.key] " before the message.
std::string About(const TypeInfo& type, const MemberInfo& member, std::string_view message) {
    return fmt::format("[{}.{}] {}", type.name, member.name, message);
}

}  // namespace

DbBuilderException::DbBuilderException(const Object& row, std::string_view message)
    : DbFrameworkException(About(row.Type(), message)) {}

DbBuilderException::DbBuilderException(const Object& row, const MemberInfo& member, std::string_view message)
    : DbFrameworkException(About(row.Type(), member, message)) {}

DbValidationException::DbValidationException(const Object& row, std::string_view message)
    : DbValidationException(row.Type(), message) {}

DbValidationException::DbValidationException(const Object& row, const MemberInfo& member, std::string_view message)
    : DbValidationException(row.Type(), member, message) {}

DbValidationException::DbValidationException(const TypeInfo& type, std::string_view message)
    : DbFrameworkException(About(type, message)) {}

DbValidationException::DbValidationException(const TypeInfo& type, const MemberInfo& member, std::string_view message)
    : DbFrameworkException(About(type, member, message)) {}

}  // namespace Quorvel
