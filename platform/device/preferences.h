// The typed key/value store for settings and flags. Reach it with `Prefs()`.
//
// It reaches the disk on `Save`, at a pause and at the quit. In an engine with no data folder it lives in memory.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/runtime/handle.h"

namespace Platform {

class Preferences final : public Tracked {
public:
    /// On "preferences.json" in the data folder.
    Preferences();
    /// A file that cannot be understood is logged and set aside, and the store starts empty.
    explicit Preferences(std::filesystem::path file);

    /// An entry of another type counts as absent.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// These raise `ArgumentError` for what the file could not hold: text that is not UTF-8, or a float not finite.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const { return _entries.contains(key); }
    /// Whether the file was there and could not be read, so that the store began empty: what it held is not known to
    /// be absent, only lost.
    bool WasUnreadable() const { return _unreadable; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged and answers false; the next save tries again.
    bool Save();

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, const T& fallback) const;
    void Set(std::string_view key, Value value);
    void Load();

    std::filesystem::path _file;
    std::map<std::string, Value, std::less<>> _entries;
    bool _changed = false;
    bool _unreadable = false;
};

Preferences& Prefs();

}  // namespace Platform
