// Bytes as text and back, six bits to a character, in an alphabet of the caller's choice.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel {

class BaseEncoder {
public:
    static constexpr char PaddingChar = '=';

    /// Each character's value by its code, up to 'z'; 0 for those outside the alphabet.
    using Map = std::array<uint8_t, 'z' + 1>;

    /// Raises `IndexError` for a character beyond 'z'.
    static Map Create(std::string_view characterSet);

    BaseEncoder(std::string characterSet, bool paddingEnabled);

    const std::string& CharacterSet() const { return _characterSet; }
    bool PaddingEnabled() const { return _paddingEnabled; }

    /// Raises `IndexError` when the data holds a value for which a short alphabet has no character.
    std::string ToBase(std::span<const uint8_t> data) const;

    /// Reads padded and unpadded text alike. A character beyond 'z' raises `IndexError`; any other that is not in the
    /// alphabet counts as 0.
    Bytes FromBase(std::string_view data, size_t offset = 0) const;

private:
    Map _map;
    std::string _characterSet;
    bool _paddingEnabled;
};

// Alphabets of fewer than 64 characters, which serve only data whose six-bit groups are small enough.

struct Base7Encoder : BaseEncoder {
    Base7Encoder() : BaseEncoder("01234567", false) {}
};

struct Base10Encoder : BaseEncoder {
    Base10Encoder() : BaseEncoder("0123456789", false) {}
};

struct Base16Encoder : BaseEncoder {
    Base16Encoder() : BaseEncoder("0123456789ABCDEF", false) {}
};

struct Base52Encoder : BaseEncoder {
    Base52Encoder() : BaseEncoder("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", false) {}
};

struct Base62Encoder : BaseEncoder {
    Base62Encoder() : BaseEncoder(Base52Encoder().CharacterSet() + Base10Encoder().CharacterSet(), false) {}
};

}  // namespace Quorvel
