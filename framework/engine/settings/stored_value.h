// One typed setting in the preference store: loaded by the first read, and stored by every write that changes it.
//
//     StoredValue<float> _musicVolume{"SoundService._musicVolume", 1};
//
// An `int`, a `float` and a text are entries of their own kind, a `bool` is 1 or 0, and an enumeration is its member's
// name. Anything else is JSON under the plain rules, with "$null" for a null pointer or an empty optional.
#pragma once

#include <concepts>
#include <string>

#include "framework/core/enums/enums.h"
#include "framework/core/json/json_serializer.h"
#include "platform/device/preferences.h"
#include "platform/runtime/log.h"

namespace Quorvel {

template <class T>
class StoredValue {
public:
    /// Reads nothing yet. Dictionaries and `Object` are refused.
    StoredValue(std::string keyName, T defaultValue)
        : _keyName(std::move(keyName)), _defaultValue(std::move(defaultValue)) {
        if constexpr (requires { typename T::mapped_type; } || std::same_as<T, Object>)
            throw ArgumentError("Unsupported type " + TypeName(typeid(T)));
    }

    /// An entry that cannot be read is logged and raises `FormatError`, each time until it is written or cleared.
    const T& Value() const {
        if (!_value) LoadValue();
        return *_value;
    }

    /// A failure to store is only logged: the value still holds for this run.
    void SetValue(T value) {
        if constexpr (IsComparedByValue) {
            if (_value == value) return;
        }
        _value.emplace(std::move(value));
        SaveValue();
    }

    /// Deletes the entry, so that the next read gives the default.
    void Clear() {
        _value.reset();
        Prefs().DeleteKey(_keyName);
    }

private:
    static constexpr std::string_view NullText = "$null";
    static constexpr bool IsNullable = Detail::SharedPointer<T> || Detail::Optional<T>;
    static constexpr bool IsComparedByValue = !IsNullable && !Detail::Collection<T> && std::equality_comparable<T>;

    void LoadValue() const {
        try {
            _value.emplace(Read());
        } catch (const std::exception& error) {
            Log::Error(error.what());
            throw FormatError(fmt::format("Error loading prefs '{}': {}", _keyName, error.what()));
        }
    }

    void SaveValue() const {
        try {
            Write(*_value);
        } catch (const std::exception& error) {
            Log::Error("Error saving prefs '{}': {}", _keyName, error.what());
        }
    }

    T Read() const {
        if constexpr (std::same_as<T, int>) {
            return Prefs().GetInt(_keyName, _defaultValue);
        } else if constexpr (std::is_enum_v<T>) {
            return ToEnum(Prefs().GetString(_keyName, Enums::ToString(_defaultValue)));
        } else if constexpr (std::same_as<T, bool>) {
            return Prefs().GetInt(_keyName, _defaultValue ? 1 : 0) == 1;
        } else if constexpr (std::same_as<T, float>) {
            return Prefs().GetFloat(_keyName, _defaultValue);
        } else if constexpr (std::same_as<T, std::string>) {
            return Prefs().GetString(_keyName, _defaultValue);
        } else {
            const std::string text = Prefs().GetString(_keyName);
            return text.empty() ? _defaultValue : FromJson(text);
        }
    }

    void Write(const T& value) const {
        if constexpr (std::same_as<T, int> || std::same_as<T, bool>) {
            Prefs().SetInt(_keyName, value);
        } else if constexpr (std::is_enum_v<T>) {
            Prefs().SetString(_keyName, Enums::ToString(value));
        } else if constexpr (std::same_as<T, float>) {
            Prefs().SetFloat(_keyName, value);
        } else if constexpr (std::same_as<T, std::string>) {
            Prefs().SetString(_keyName, value);
        } else if constexpr (IsNullable) {
            Prefs().SetString(_keyName, value ? JsonSerializer::Serialize(*value) : std::string(NullText));
        } else {
            Prefs().SetString(_keyName, JsonSerializer::Serialize(value));
        }
    }

    /// Stricter than `Enums::ToEnum`: only a member will do, not any number or combination.
    static T ToEnum(std::string_view text) {
        const EnumType& type = Enums::TypeOf<T>();
        const int64_t value = Enums::ToEnum(type, text);
        if (!type.IsDefined(value)) type.ThrowUnknown(text);
        return Enums::ToEnum<T>(value);
    }

    static T FromJson(std::string_view text) {
        if (text != NullText) {
            if (auto value = JsonSerializer::Deserialize<T>(text)) return std::move(*value);
        }
        if constexpr (IsNullable || Detail::Collection<T>) {
            return T();
        } else {
            throw NullError(TypeName(typeid(T)) + " cannot be null.");
        }
    }

    std::string _keyName;
    T _defaultValue;
    /// None until it is loaded or written.
    mutable std::optional<T> _value;
};

}  // namespace Quorvel
