#include "framework/core/reflection/assembly_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/reflection/reflection_extensions.h"

namespace Quorvel::AssemblyUtils {

bool OwnAssemblies(const Module* module) {
    return module && std::ranges::any_of(module->GetAttributes(), [](const std::any& attribute) {
               return attribute.type() == typeid(OwnAssemblyAttribute);
           });
}

void RecursiveLoadAssemblies(const Module& module, const ModuleFilter& moduleFilter) {
    if (moduleFilter && !moduleFilter(&module)) return;
    for (const std::string& name : module.References()) {
        const Module* referenced = Types::FindModule(name);
        if (!referenced) throw TypeLoadError(fmt::format("Cannot find module '{}'", name));
        RecursiveLoadAssemblies(*referenced, moduleFilter);
    }
}

std::vector<const TypeInfo*> GetAllTypes(const TypeFilter& typeFilter, const ModuleFilter& moduleFilter) {
    return Types::EnumerateAll([&](const TypeInfo& type) {
        return (!moduleFilter || moduleFilter(type.module)) && (!typeFilter || typeFilter(type));
    });
}

std::vector<const TypeInfo*> GetDerivedClasses(const TypeInfo& base, bool publicOnly,
                                               const ModuleFilter& moduleFilter) {
    const auto isDerived = [&](const TypeInfo& type) {
        return ReflectionExtensions::IsConcreteClassOf(type, base) && (type.isPublic || !publicOnly);
    };
    return GetAllTypes(isDerived, moduleFilter);
}

}  // namespace Quorvel::AssemblyUtils
