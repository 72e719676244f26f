/*
 * Turns the profile document into compact JSON bytes and back, with one set of settings for both
 * directions.
 */
#include "framework/client/profile/json_profile_config.h"

#include "framework/core/json/json_serializer.h"
#include "framework/engine/json/engine_converters.h"
#include "platform/runtime/log.h"

namespace Quorvel {

JsonSettings JsonProfileConfig::CreateSettings(const std::vector<JsonConverter*>& converters) {
    JsonConverters borrowed;
    // The empty owner makes a pointer that neither counts nor deletes, so the converters stay with
    // whoever made them.
    for (const JsonConverter* converter : converters) borrowed.emplace_back(std::shared_ptr<void>(), converter);
    return JsonSettings::Preset(JsonFormatting::Compact, EngineConverters(), borrowed);
}

Bytes JsonProfileConfig::Encode(const ProfileStorage& document) const {
    return ToBytes(JsonSerializer::Serialize(document, _settings));
}

std::optional<ProfileStorage> JsonProfileConfig::Decode(std::span<const uint8_t> bytes) const {
    try {
        auto document = JsonSerializer::Deserialize<ProfileStorage>(ToText(bytes), _settings);
        // A null in the segment list is dropped here, so a decoded document holds real segments
        // only.
        if (document) std::erase(document->segments, nullptr);
        return document;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

}  // namespace Quorvel
