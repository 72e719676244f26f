/*
 * Each blob is one Base64 string in the preference store. Reading, writing and deleting all build
 * its key with KeyOf, so they agree on where it lies, and the class holds no state of its own.
 */
#include "framework/client/storage/preferences_storage_location.h"

#include <fmt/format.h>

#include "framework/core/encoding/base64_encoder.h"
#include "platform/device/preferences.h"

namespace Quorvel {
namespace {

std::string KeyOf(const std::string& name) {
    return "Storage_" + name;
}

std::string FreeAsideKey(const std::string& name) {
    // Counts up from 1: while "damaged-1.Storage_Profile" exists, "Profile" gets
    // "damaged-2.Storage_Profile".
    for (int number = 1;; ++number) {
        std::string key = fmt::format("damaged-{}.{}", number, KeyOf(name));
        if (!Prefs().HasKey(key)) return key;
    }
}

}  // namespace

StorageReadResult PreferencesStorageLocation::Read(const std::string& name) {
    LogReading(name, name);
    return {Base64Encoder::FromBase64String(Prefs().GetString(KeyOf(name)))};
}

void PreferencesStorageLocation::Write(const std::string& name, std::span<const uint8_t> bytes) {
    Prefs().SetString(KeyOf(name), Base64Encoder::ToBase64String(bytes));
}

void PreferencesStorageLocation::SetAside(const std::string& name) {
    // Copied as text, without decoding, so a value that is not valid Base64 is kept too. The copy
    // must come before the delete.
    Prefs().SetString(FreeAsideKey(name), Prefs().GetString(KeyOf(name)));
    DeleteAllVersions(name);
}

void PreferencesStorageLocation::DeleteAllVersions(const std::string& name) {
    Prefs().DeleteKey(KeyOf(name));
}

Sequence<std::string> PreferencesStorageLocation::GetAllVersions(const std::string& name) const {
    return Lazily([name] { return Prefs().HasKey(KeyOf(name)) ? std::vector{name} : std::vector<std::string>(); });
}

}  // namespace Quorvel
