// The build's version, from the text asset "version". It is read when first needed; if that fails, the failure is
// logged and the version is "n/a" with the code 0.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/quorvel.h"

namespace Quorvel::VersionService {

inline constexpr const char* VersionFileName = "version";

/// Reads the version now, unless it has been read and `force` is false.
void Initialize(bool force);

std::string VersionString();
/// Save files are named and stamped with it.
int16_t VersionCode();
/// "1.4.2 (37)"
std::string FullVersionString();

}  // namespace Quorvel::VersionService
