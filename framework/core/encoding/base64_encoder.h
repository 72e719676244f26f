// Base64: the letters, the digits and two characters more. `Default` is the padded form of RFC 4648.
#pragma once

#include "framework/core/encoding/base_encoder.h"

namespace Quorvel {

class Base64Encoder : public BaseEncoder {
public:
    static constexpr std::string_view CharacterSetBase =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

    // These are built at run time, before `main`, so the static initializers of other source files
    // must not rely on them: the order between source files is not fixed.
    static const Base64Encoder Default;
    static const Base64Encoder DefaultNoPadding;
    static const Base64Encoder UrlEncoding;
    static const Base64Encoder XmlEncoding;
    static const Base64Encoder RegExEncoding;
    static const Base64Encoder FileEncoding;

    static std::string ToBase64String(std::span<const uint8_t> data) { return Default.ToBase(data); }
    static Bytes FromBase64String(std::string_view data) { return Default.FromBase(data); }

    Base64Encoder(char plusChar, char slashChar, bool paddingEnabled);

    // The letters and digits take the values 0 to 61, so this character stands at index 62.
    char PlusChar() const { return CharacterSet()[CharacterSetBase.size()]; }
    // The last of the 64 characters, with the value 63.
    char SlashChar() const { return CharacterSet().back(); }
};

}  // namespace Quorvel
