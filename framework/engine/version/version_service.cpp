/*
 * Loads the version asset, parses it as JSON and keeps the result in one record per engine. Every
 * getter goes through `Storage`, which triggers the first read, so callers need no set-up. A
 * failed read fills the record too, and is therefore not tried again until a forced `Initialize`.
 */
#include "framework/engine/version/version_service.h"

#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "framework/core/text/numbers.h"
#include "framework/core/text/unicode.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/scope_exit.h"

namespace Quorvel::VersionService {
namespace {

struct VersionStorage {
    std::string versionString;
    int16_t versionCode = 0;
};

// Empty until the first read has succeeded or failed.
std::optional<VersionStorage>& Held() {
    return Engine::Instance<std::optional<VersionStorage>>();
}

/// A number may be written as text, and a text as a number.
std::string TextOf(const nlohmann::ordered_json& value) {
    if (value.is_structured())
        throw FormatError("Expected a text or a number, but found " + std::string(value.type_name()));
    if (value.is_null()) return {};
    // `dump` turns the number 37 into "37".
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int16_t ToCode(const std::string& text) {
    const auto code = Numbers::TryParse<int>(text);
    // Parsed as `int` first, so that 40000 is refused instead of wrapping into a negative code.
    if (!code || !std::in_range<int16_t>(*code))
        throw FormatError("The version code '" + text + "' is no 16-bit integer.");
    return static_cast<int16_t>(*code);
}

VersionStorage Read() {
    // Not kept in the catalog, so that a forced read sees the file anew.
    const auto load = Assets().Load<TextAsset>(VersionFileName);
    // Also runs when parsing throws, so the asset is released on every way out.
    const ScopeExit release([&load] { Assets().Release(load.handle); });

    const auto root = nlohmann::ordered_json::parse(load.task.Result()->text);
    if (!root.is_object()) throw FormatError("The text is not a JSON object.");

    VersionStorage version;
    for (const auto& [key, value] : root.items()) {
        // Names match in any case, and of two spellings the later wins. Other members are ignored,
        // and a missing one leaves its default.
        if (Unicode::EqualsIgnoreCase(key, "versionString")) version.versionString = TextOf(value);
        if (Unicode::EqualsIgnoreCase(key, "versionCode")) version.versionCode = ToCode(TextOf(value));
    }
    return version;
}

const VersionStorage& Storage() {
    Initialize(false);
    return *Held();
}

}  // namespace

void Initialize(bool force) {
    if (Held() && !force) return;
    try {
        Held() = Read();
        // Has to follow the assignment: `FullVersionString` comes back into `Initialize`, which
        // returns early only because the record is filled.
        Log::Info("Game version: {}", FullVersionString());
    } catch (const std::exception& error) {
        // After a failed forced read this replaces the version that was held before.
        Held() = VersionStorage{"n/a", 0};
        Log::Error("Error loading version from {}: {}", VersionFileName, error.what());
    }
}

std::string VersionString() {
    return Storage().versionString;
}

int16_t VersionCode() {
    return Storage().versionCode;
}

std::string FullVersionString() {
    return fmt::format("{0} ({1})", VersionString(), VersionCode());
}

}  // namespace Quorvel::VersionService
