/*
 * Turns bytes into text and back in groups of 24 bits, three bytes against four characters.
 * Encoding looks characters up in the alphabet string by value, and decoding looks values up in a
 * table by character code; the constructor makes the table from the string, so the two agree. A
 * last group that is not full is filled with zero bits in both directions, and the surplus is then
 * left out of the result.
 */
#include "framework/core/encoding/base_encoder.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

// A group is 24 bits: three bytes, or four characters.
constexpr size_t GroupBytes = 3;
constexpr size_t GroupCharacters = 4;
constexpr size_t ByteBits = 8;
constexpr size_t CharacterBits = 6;
constexpr uint32_t CharacterMask = (1U << CharacterBits) - 1;

// Goes through `uint8_t` so that a byte above 127 keeps its code of 128 to 255 where `char` is
// signed, and the message names that code.
size_t CodeOf(char character) {
    const size_t code = static_cast<uint8_t>(character);
    if (code >= std::tuple_size_v<BaseEncoder::Map>)
        throw IndexError(fmt::format("The character with the code {} cannot be in an alphabet.", code));
    return code;
}

/// How many bytes the last group lacks.
size_t CountMissingBytes(std::string_view text) {
    // Padding tells the number directly: "/w==" lacks two bytes, and a text ending in a single '='
    // lacks one.
    if (text.size() >= 3 && text[text.size() - 2] == BaseEncoder::PaddingChar) return 2;
    if (text.size() >= 2 && text.back() == BaseEncoder::PaddingChar) return 1;
    // Without padding the length tells it: 2 characters over lack 2 bytes, 3 lack 1. A single one
    // over lacks 3, so it yields no byte at all.
    return (GroupCharacters - text.size() % GroupCharacters) % GroupCharacters;
}

}  // namespace

BaseEncoder::Map BaseEncoder::Create(std::string_view characterSet) {
    Map map{};
    // A character that occurs twice keeps its last place.
    for (size_t value = 0; value < characterSet.size(); ++value)
        map[CodeOf(characterSet[value])] = static_cast<uint8_t>(value);
    return map;
}

// `_map` is declared before `_characterSet`, so the table is made before the string is moved away.
// Changing the order of the members would break this.
BaseEncoder::BaseEncoder(std::string characterSet, bool paddingEnabled)
    : _map(Create(characterSet)), _characterSet(std::move(characterSet)), _paddingEnabled(paddingEnabled) {}

std::string BaseEncoder::ToBase(std::span<const uint8_t> data) const {
    std::string text;
    for (size_t start = 0; start < data.size(); start += GroupBytes) {
        const size_t count = std::min(GroupBytes, data.size() - start);
        uint32_t group = 0;
        for (size_t i = 0; i < GroupBytes; ++i) group = group << ByteBits | (i < count ? data[start + i] : 0U);

        // The bytes present need one character more than their number. The single byte 0xFF makes
        // the group 0xFF0000, whose first two values are 63 and 48: "/w" in the default alphabet,
        // then "==" as padding.
        for (size_t i = 0; i <= count; ++i) {
            const uint32_t value = group >> (GroupCharacters - 1 - i) * CharacterBits & CharacterMask;
            if (value >= _characterSet.size())
                throw IndexError(fmt::format("The alphabet has no character for the value {}.", value));
            text += _characterSet[value];
        }
        if (_paddingEnabled) text.append(GroupBytes - count, PaddingChar);
    }
    return text;
}

Bytes BaseEncoder::FromBase(std::string_view data, size_t offset) const {
    // An offset past the end gives an empty result, where `substr` alone would throw.
    const std::string_view text = data.substr(std::min(offset, data.size()));
    Bytes bytes;
    for (size_t start = 0; start < text.size(); start += GroupCharacters) {
        uint32_t group = 0;
        for (size_t i = start; i < start + GroupCharacters; ++i)
            group = group << CharacterBits | (i < text.size() ? _map[CodeOf(text[i])] : 0U);
        for (size_t i = 0; i < GroupBytes; ++i)
            bytes.push_back(static_cast<uint8_t>(group >> (GroupBytes - 1 - i) * ByteBits));
    }
    // A text that is not empty has given at least three bytes by now and at most three are taken
    // off, so the size cannot fall below zero.
    bytes.resize(bytes.size() - CountMissingBytes(text));
    return bytes;
}

}  // namespace Quorvel
