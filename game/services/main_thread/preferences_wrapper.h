// Settings in the preference store that reach the disk as soon as they are set.
#pragma once

#include <string>
#include <string_view>

#include "game/shell/purrbit.h"

namespace Purrbit {

// Callers depend on this interface rather than on the store. Keys are shared by the three kinds of
// value, and a boolean has no storage of its own in the implementation below.
class IGameSettings {
public:
    virtual ~IGameSettings() = default;

    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key, int fallback) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual bool GetBool(std::string_view key, bool fallback) const = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
};

// Holds no fields. A row of calls to the setters costs one save each.
class PreferencesWrapper final : public IGameSettings {
public:
    static IGameSettings& Instance();

    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override;
    // Any stored integer but 0 reads as true. A fallback of true goes down as 1, and comes back as
    // 1 != 0, which is true.
    bool GetBool(std::string_view key, bool fallback) const override { return GetInt(key, fallback ? 1 : 0) != 0; }
    // Saved by `SetInt`.
    void SetBool(std::string_view key, bool value) override { SetInt(key, value ? 1 : 0); }
};

}  // namespace Purrbit
