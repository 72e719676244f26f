// What all imports share: the custom importers, and the path of the objects under way, for messages.
#pragma once

#include <optional>
#include <string>

#include "framework/data_import/import_options.h"

namespace Quorvel {
namespace ImportUtility {

/// "BankItemDefinition/PackReward"
std::string CurrentStack();
void PushLocation(std::string location);
void PopLocation();

/// Two importers of one type raise `ArgumentError`.
bool HasImporter(const TypeInfo& type);
/// None when the type has no importer; else that one's result, which may be no value.
std::optional<Object> TryImport(const TypeInfo& type, const RowPtr& row, const std::string& column,
                                const ImportOptions& options);

/// Logs the error, and raises it again as one of that row.
[[noreturn]] void RethrowFor(const IRawTableRow& row, const std::exception& error, std::string_view prefix = "");

}  // namespace ImportUtility

/// Keeps a location on the path for as long as it lives.
class ImportStack {
public:
    explicit ImportStack(std::string location) { ImportUtility::PushLocation(std::move(location)); }
    ImportStack(const ImportStack&) = delete;
    ImportStack& operator=(const ImportStack&) = delete;
    ~ImportStack() { ImportUtility::PopLocation(); }
};

}  // namespace Quorvel
