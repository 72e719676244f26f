// The JSON form of the profile, which the local save and the cloud copy share.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "framework/client/profile/profile_storage.h"
#include "framework/core/json/json_converter.h"
#include "framework/core/json/json_settings.h"
#include "platform/runtime/files.h"

namespace Quorvel {

class JsonProfileConfig {
public:
    /// The converters are tried after the standard ones, and outlive the settings.
    static JsonSettings CreateSettings(const std::vector<JsonConverter*>& converters);

    explicit JsonProfileConfig(const std::vector<JsonConverter*>& converters) : _settings(CreateSettings(converters)) {}

    const JsonSettings& Settings() const { return _settings; }

    Bytes Encode(const ProfileStorage& document) const;
    /// None for a blank text or a JSON null; and, with an error in the log, for one that does not parse.
    std::optional<ProfileStorage> Decode(std::span<const uint8_t> bytes) const;

private:
    JsonSettings _settings;
};

}  // namespace Quorvel
