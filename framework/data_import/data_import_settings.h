// Where the authoring tool finds the spreadsheet. A key that the file lacks is empty: there is no built-in password.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/assets/asset.h"

namespace Quorvel {

struct DataImportSettings {
    static constexpr std::string_view Folder = "config";
    static constexpr std::string_view Extension = ".json";

    std::string googleWebServiceUrl;
    std::string googleSpreadsheetKey;
    std::string googleSpreadsheetName;
    std::string googlePassword;

    static Asset<DataImportSettings> Load(const std::filesystem::path& file);
};

}  // namespace Quorvel
