// How an authoring tool extends the import. It declares its classes in a module, with `Implements`.
#pragma once

#include <map>
#include <string>

#include "framework/data_import/import_options.h"

namespace Quorvel {

/// Reads the values of one type in place of the typed reading of cells. It is found by itself.
class ICustomImporter {
public:
    virtual ~ICustomImporter() = default;

    /// For parameters that are pointers or optionals, the type that they hold.
    virtual const TypeInfo& CustomType() const = 0;
    /// No value when the row holds none.
    virtual Object Import(const RowPtr& row, const std::string& column, const ImportOptions& options) = 0;
};

/// Is named by an `ImportValidatorAttribute`, and raises the row's error for arguments that it refuses.
class IImportValidator {
public:
    virtual ~IImportValidator() = default;

    virtual void ValidateValue(const std::map<std::string, Object>& arguments, const IRawTableRow& row) = 0;
};

}  // namespace Quorvel
