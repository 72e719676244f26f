/*
 * Holds the process-wide registry of modules and the index of full type names. Register runs a
 * declaring function against its module, ReserveTypeName fills the index, and the look-ups read
 * both, so they find only what has been registered by then.
 */
#include "framework/core/reflection/types.h"

#include <deque>
#include <set>

#include <fmt/format.h>

#include "framework/core/reflection/module.h"
#include "framework/core/reflection/type_name_info.h"
#include "framework/core/text/unicode.h"

namespace Quorvel::Types {
namespace {

// A deque leaves its elements in place when it grows at the end, which matters because pointers to
// modules are handed out and kept in type descriptions.
struct Registry {
    std::deque<Module> modules;
    std::set<void (*)(Module&)> declarations;
    IgnoreCaseMap<const TypeInfo*> byFullName;
};

// Built on first use, so modules can register during static initialisation in any order.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

Module* Find(std::string_view name) {
    for (Module& module : TheRegistry().modules) {
        if (Unicode::EqualsIgnoreCase(module.Name(), name)) return &module;
    }
    return nullptr;
}

}  // namespace

void Register(std::string_view moduleName, void (*declare)(Module&)) {
    // The function is marked before it runs, so a repeated registration returns here, even one
    // made from inside the function.
    if (!TheRegistry().declarations.insert(declare).second) return;
    Module* module = Find(moduleName);
    // Several functions may add to one module. Names are compared without case, so "Game" and
    // "game" lead to the same one.
    declare(module ? *module : TheRegistry().modules.emplace_back(moduleName));
}

std::vector<const Module*> Modules() {
    std::vector<const Module*> modules;
    for (const Module& module : TheRegistry().modules) modules.push_back(&module);
    return modules;
}

const Module* FindModule(std::string_view name) {
    return Find(name);
}

const std::string& NameOf(std::type_index type) {
    return TypeInfo::Of(type).name;
}

// Goes through Of and not TypeOf, so it looks the type up without describing it. A type not yet
// named by either TypeOf or a module gives its C++ name.
const std::string& FullNameOf(std::type_index type) {
    return TypeInfo::Of(type).fullName;
}

const TypeInfo* GetType(std::string_view typeName) {
    const TypeNameInfo name = TypeNameInfo::From(typeName);
    const auto found = TheRegistry().byFullName.find(name.fullTypeName);
    if (found == TheRegistry().byFullName.end()) return nullptr;
    const std::string moduleName = name.ModuleName();
    // For "A.B, M" the index is asked for "A.B", and the result counts only if its module is M.
    // Without a module part the full name is enough.
    return moduleName.empty() || found->second->module == Find(moduleName) ? found->second : nullptr;
}

const TypeInfo& GetExistingType(std::string_view typeName) {
    const TypeInfo* type = GetType(typeName);
    if (!type) throw TypeLoadError(fmt::format("Cannot find type '{}'", typeName));
    return *type;
}

std::vector<const TypeInfo*> EnumerateAll(const TypeFilter& filter) {
    // An empty filter is refused, not read as a wish for all types.
    if (!filter) throw ArgumentError("filter");
    std::vector<const TypeInfo*> types;
    for (const Module& module : TheRegistry().modules) {
        for (const TypeInfo* type : module.GetTypes()) {
            if (filter(*type)) types.push_back(type);
        }
    }
    return types;
}

}  // namespace Quorvel::Types

// The first type keeps the name when a second one claims it. Names that differ only in case
// collide.
void Quorvel::Detail::ReserveTypeName(const TypeInfo& type, std::string_view fullName) {
    if (!Types::TheRegistry().byFullName.emplace(fullName, &type).second)
        throw ArgumentError(fmt::format("Two types are named '{}'.", fullName));
}
