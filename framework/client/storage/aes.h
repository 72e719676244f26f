// The cipher of the save: AES in CFB mode with 128-bit feedback, under a key from PBKDF2-HMAC-SHA1. The plaintext is
// padded with zeros to whole blocks, and comes back with them.
#pragma once

#include <iosfwd>
#include <span>
#include <string>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel::AES {

struct Context {
    /// In bits: 128, 192 or 256.
    int keyLength = 0;
    std::string saltKey;
    std::string password;
    /// Its first 16 bytes are the initialisation vector.
    std::string viKey;
};

Bytes Encrypt(std::span<const uint8_t> plaintext, const Context& context);
void Encrypt(std::span<const uint8_t> plaintext, std::ostream& output, const Context& context);

Bytes Decrypt(std::span<const uint8_t> ciphertext, const Context& context);
/// Takes `totalSize` bytes, or as many as come.
Bytes Decrypt(std::istream& input, size_t totalSize, const Context& context);

}  // namespace Quorvel::AES
