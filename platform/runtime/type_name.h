// Readable names of C++ types, for messages. They depend on the compiler, so they are never stored.
#pragma once

#include <string>
#include <typeindex>

namespace Platform {

/// With its namespaces: "Platform::SceneObject".
std::string TypeName(std::type_index type);

/// Without namespaces, enclosing classes and template arguments: "SceneObject".
std::string ShortTypeName(std::type_index type);

}  // namespace Platform
