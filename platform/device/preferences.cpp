/*
 * Keeps the entries in a map in memory and mirrors them to one JSON file. The constructor
 * subscribes `Save` to the engine's flushing and loads the file if there is one; after that the
 * getters read the map alone. Setters and deletions change the map and raise `_changed`, which
 * `Save` checks first and clears once the file is written. What JSON could not hold is refused on
 * the way in, not when saving.
 */
#include "platform/device/preferences.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>
#include <utf8.h>

#include "platform/device/device.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"

namespace Platform {
namespace {

using Json = nlohmann::json;

void RequireUtf8(std::string_view text) {
    if (!utf8::is_valid(text.begin(), text.end())) throw ArgumentError("A preference must be UTF-8 text.");
}

// Compares as doubles, so a number too large for T is refused before `get<T>` would narrow it:
// 2147483648 does not fit an int.
template <class T>
bool Fits(const Json& number) {
    // `lowest` and not `min`, which for a float is the smallest positive normal number and would
    // refuse every negative one.
    return number.get<double>() >= std::numeric_limits<T>::lowest() &&
           number.get<double>() <= std::numeric_limits<T>::max();
}

}  // namespace

Preferences::Preferences() : Preferences(Device::DataFile("preferences.json")) {}

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file)) {
    Engine::Current().Flushing.Subscribe(this, [this] { Save(); });
    try {
        if (std::filesystem::exists(_file)) Load();
    } catch (const std::exception& error) {
        // `Load` fills the map as it reads, so a failure halfway leaves the entries before it.
        _entries.clear();
        _unreadable = true;
        Log::Error("The preferences in {} cannot be read, and are set aside: {}", _file.string(), error.what());
        RunGuarded([this] { Files::SetAside(_file); });
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) throw ArgumentError("A preference must be a finite number.");
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    RequireUtf8(value);
    Set(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key) {
    // `erase` gives the number removed, so deleting an absent key causes no write, and `|=` keeps
    // a change noted earlier.
    _changed |= _entries.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    // Must look before the clearing, after which the map is empty either way.
    _changed |= !_entries.empty();
    _entries.clear();
}

bool Preferences::Save() {
    if (!_changed || _file.empty()) return true;

    // JSON keeps the three types apart by itself: a float is always written with a point or an exponent.
    Json json = Json::object();
    for (const auto& [key, value] : _entries) {
        json[key] = std::visit([](const auto& typed) { return Json(typed); }, value);
    }
    try {
        Files::Write(_file, json.dump(2) + "\n");
        // Reached only when the write has not thrown, so a failed one leaves the flag up.
        _changed = false;
    } catch (const IoError& error) {
        Log::Error("The preferences were not saved: {}", error.what());
    }
    return !_changed;
}

template <class T>
T Preferences::Get(std::string_view key, const T& fallback) const {
    const auto entry = _entries.find(key);
    // `get_if` gives null for another type: `GetInt` on a stored 2.0f returns the fallback and
    // converts nothing.
    const T* value = entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

void Preferences::Set(std::string_view key, Value value) {
    RequireUtf8(key);
    // A new key starts with a default Value, the int 0. Setting 0 under a new key would therefore
    // compare equal, and only `added` marks it as a change.
    const auto [entry, added] = _entries.try_emplace(std::string(key));
    _changed |= added || entry->second != value;
    entry->second = std::move(value);
}

// Writes to the map directly and not through `Set`, so that a freshly loaded store does not count
// as changed.
void Preferences::Load() {
    const Json json = Json::parse(Files::ReadText(_file, Files::MostStoredBytes));
    if (!json.is_object()) throw FormatError("It holds no JSON object.");
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            _entries[key] = value.get<std::string>();
        } else if (value.is_number_integer() && Fits<int>(value)) {
            _entries[key] = value.get<int>();
        } else if (value.is_number_float() && Fits<float>(value)) {
            _entries[key] = value.get<float>();
        } else {
            // One unusable entry, such as true, null or an integer beyond int, rejects the whole
            // file, since the constructor catches this and drops the rest too.
            throw FormatError("'" + key + "' is not an integer, a float or a text.");
        }
    }
}

Preferences& Prefs() {
    return Engine::Instance<Preferences>();
}

}  // namespace Platform
