// Scans of the registered modules. All are linked into the program, so there is nothing to load but only to find.
#pragma once

#include "framework/core/reflection/module.h"

namespace Quorvel {

/// On a module: one of ours.
struct OwnAssemblyAttribute {
    std::string tag;
};

namespace AssemblyUtils {

/// An empty one accepts every module.
using ModuleFilter = std::function<bool(const Module*)>;

bool OwnAssemblies(const Module* module);

/// Raises `TypeLoadError` unless every module that is reached by references, through accepted modules, is registered.
void RecursiveLoadAssemblies(const Module& module, const ModuleFilter& moduleFilter);

std::vector<const TypeInfo*> GetAllTypes(const TypeFilter& typeFilter, const ModuleFilter& moduleFilter = {});

/// Those that are not abstract.
std::vector<const TypeInfo*> GetDerivedClasses(const TypeInfo& base, bool publicOnly, const ModuleFilter& moduleFilter);

template <class T>
std::vector<const TypeInfo*> GetDerivedClasses(bool publicOnly, const ModuleFilter& moduleFilter = {}) {
    return GetDerivedClasses(TypeOf<T>::Raw(), publicOnly, moduleFilter);
}

}  // namespace AssemblyUtils
}  // namespace Quorvel
