// The registry of declared types. What it holds is a fact of the program rather than the state of a run, so unlike
// other static instances it outlives the engine.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/errors.h"

namespace Quorvel {

class Module;
class TypeInfo;

/// No type has the name that was asked for.
struct TypeLoadError : Error {
    using Error::Error;
};

using TypeFilter = std::function<bool(const TypeInfo&)>;

namespace Types {

/// Lets `declare` add its types to the module of that name (see module.h). Giving the same function again does nothing.
void Register(std::string_view moduleName, void (*declare)(Module&));

/// In the order in which they were first registered.
std::vector<const Module*> Modules();
const Module* FindModule(std::string_view name);

/// The declared names, "CatStorage" and "Client.Core.Model.Storage.CatStorage", or else the C++ ones.
const std::string& NameOf(std::type_index type);
const std::string& FullNameOf(std::type_index type);

/// By full name, ignoring case, or null. "Name, Module" looks in that module only.
const TypeInfo* GetType(std::string_view typeName);
const TypeInfo& GetExistingType(std::string_view typeName);

std::vector<const TypeInfo*> EnumerateAll(const TypeFilter& filter);

}  // namespace Types
}  // namespace Quorvel
