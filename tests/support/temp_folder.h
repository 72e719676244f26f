// Gives tests `TempFolder` among their other helpers.
#pragma once

#include "platform/runtime/temp_folder.h"

namespace Platform::Testing {

using Platform::TempFolder;

}  // namespace Platform::Testing
