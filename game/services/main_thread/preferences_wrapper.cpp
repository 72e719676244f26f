/*
 * Passes reads and writes straight to the device's preference store and follows each write with a
 * save. No value is cached here, so a read sees whatever the store holds at that moment, including
 * changes made through `Prefs()` directly.
 */
#include "game/services/main_thread/preferences_wrapper.h"

#include "platform/device/preferences.h"
#include "platform/runtime/engine.h"

namespace Purrbit {

IGameSettings& PreferencesWrapper::Instance() {
    return Engine::Instance<PreferencesWrapper>();
}

std::string PreferencesWrapper::GetString(std::string_view key, std::string_view fallback) const {
    return Prefs().GetString(key, fallback);
}

void PreferencesWrapper::SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
    Prefs().Save();
}

int PreferencesWrapper::GetInt(std::string_view key, int fallback) const {
    return Prefs().GetInt(key, fallback);
}

void PreferencesWrapper::SetInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
    Prefs().Save();
}

}  // namespace Purrbit
