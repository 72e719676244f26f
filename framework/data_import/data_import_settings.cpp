/*
 * Builds shared, read-only settings by giving ReadContent a function that maps four text keys to
 * the struct's fields.
 */
#include "framework/data_import/data_import_settings.h"

#include "platform/assets/asset_catalog.h"

namespace Quorvel {
namespace {

// The braces fill the fields in declaration order; all are strings, so a swapped pair would still
// compile.
DataImportSettings Read(const ContentNode& root) {
    return {root.Text("Google_WebServiceURL", ""), root.Text("Google_SpreadsheetKey", ""),
            root.Text("Google_SpreadsheetName", ""), root.Text("Google_Password", "")};
}

}  // namespace

Asset<DataImportSettings> DataImportSettings::Load(const std::filesystem::path& file) {
    return std::make_shared<const DataImportSettings>(ReadContent(file, Read));
}

}  // namespace Quorvel
