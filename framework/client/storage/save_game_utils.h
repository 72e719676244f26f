// The save's ways out of the game and into it: as the attachment of a support mail, and from a plain profile.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel::SaveGameUtils {

inline constexpr std::string_view Ext = "maildata";

/// The attachment's name: "Profile-012.maildata".
std::string GetFileName();
/// The attachment's body: a signature, then the bytes from last to first.
Bytes GetEncodedData(std::span<const uint8_t> bytes);

/// For tools: makes the text this build's local save, unchecked. It needs only an engine with a data folder, and
/// raises `IoError`.
void WriteLocalSave(std::string_view profileJson);

}  // namespace Quorvel::SaveGameUtils
