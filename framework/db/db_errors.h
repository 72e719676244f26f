// The errors of the definition database. Messages begin with "[Class] " or "[Class.Member] " where those are given.
// One with an inner error is raised with `std::throw_with_nested`.
#pragma once

#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

class Object;
class TypeInfo;
struct MemberInfo;

struct DbFrameworkException : Error {
    using Error::Error;
};

/// A reference between tables cannot be filled.
struct DbBuilderException : DbFrameworkException {
    using DbFrameworkException::DbFrameworkException;
    DbBuilderException(const Object& row, std::string_view message);
    DbBuilderException(const Object& row, const MemberInfo& member, std::string_view message);
};

/// For checks of the definition data.
struct DbValidationException : DbFrameworkException {
    using DbFrameworkException::DbFrameworkException;
    DbValidationException(const Object& row, std::string_view message);
    DbValidationException(const Object& row, const MemberInfo& member, std::string_view message);
    DbValidationException(const TypeInfo& type, std::string_view message);
    DbValidationException(const TypeInfo& type, const MemberInfo& member, std::string_view message);
};

}  // namespace Quorvel
