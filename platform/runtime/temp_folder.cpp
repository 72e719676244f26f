#include "platform/runtime/temp_folder.h"

#include <cstdlib>

#include "platform/runtime/errors.h"

namespace Platform {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "purrbit-XXXXXX";
    if (!mkdtemp(pattern.data())) throw IoError("Cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace Platform
