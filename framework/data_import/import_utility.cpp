/*
 * Keeps two shared instances in the engine: the path of the types under import, pushed and popped
 * by ImportStack, and a table of custom importers by type. TryImport asks the table, and
 * RethrowFor logs an error and raises it as the row's.
 */
#include "framework/data_import/import_utility.h"

#include "framework/core/reflection/assembly_utils.h"
#include "framework/data_import/import_contracts.h"
#include "platform/runtime/engine.h"

namespace Quorvel::ImportUtility {
namespace {

struct Path {
    std::vector<std::string> locations;
};

class Importers {
public:
    Importers() {
        for (const TypeInfo* type : AssemblyUtils::GetDerivedClasses<ICustomImporter>(false)) {
            const auto importer = type->Create().AsShared<ICustomImporter>();
            // The key is the address of what CustomType() returns, taken as it is. Find unwraps
            // the type it looks for, so an importer that returned a wrapped type would never
            // match.
            if (!_byType.emplace(&importer->CustomType(), importer).second)
                throw ArgumentError(fmt::format("Two importers read {}.", importer->CustomType().fullName));
        }
    }

    ICustomImporter* Find(const TypeInfo& type) const {
        const auto found = _byType.find(&type.Unwrapped());
        return found == _byType.end() ? nullptr : found->second.get();
    }

private:
    std::map<const TypeInfo*, std::shared_ptr<ICustomImporter>> _byType;
};

}  // namespace

std::string CurrentStack() {
    return fmt::to_string(fmt::join(Engine::Instance<Path>().locations, "/"));
}

void PushLocation(std::string location) {
    Engine::Instance<Path>().locations.push_back(std::move(location));
}

void PopLocation() {
    auto& locations = Engine::Instance<Path>().locations;
    if (!locations.empty()) locations.pop_back();
}

bool HasImporter(const TypeInfo& type) {
    return Engine::Instance<Importers>().Find(type) != nullptr;
}

std::optional<Object> TryImport(const TypeInfo& type, const RowPtr& row, const std::string& column,
                                const ImportOptions& options) {
    ICustomImporter* importer = Engine::Instance<Importers>().Find(type);
    // An importer's empty result stays distinct from nullopt, so LoadValue can tell 'no value
    // found' from 'no importer'.
    return importer ? std::optional(importer->Import(row, column, options).Unwrapped()) : std::nullopt;
}

void RethrowFor(const IRawTableRow& row, const std::exception& error, std::string_view prefix) {
    const std::string message = std::string(prefix) + error.what();
    if (!prefix.empty()) Log::Error(message);
    Log::Error(error.what());
    throw row.MakeError(message);
}

}  // namespace Quorvel::ImportUtility
