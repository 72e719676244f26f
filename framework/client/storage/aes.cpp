/*
 * Encrypts and decrypts byte blocks with OpenSSL. Each overload ends in `Transform`, which derives
 * the key anew, sets up the cipher and runs it over the data in place. Only encryption pads;
 * decryption leaves the zeros on.
 */
#include "framework/client/storage/aes.h"

#include <istream>
#include <memory>
#include <ostream>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/runtime/errors.h"

namespace Quorvel::AES {
namespace {

constexpr size_t BlockSize = 16;
// Part of the save's format: another count derives another key, and existing files no longer
// decrypt.
constexpr int KeyIterations = 1000;

/// As OpenSSL numbers them.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool succeeded) {
    if (!succeeded) throw StateError("The cipher failed");
}

// The same password, salt and size give the same key, so the key itself need not be stored.
Bytes DeriveKey(const Context& context, int keySize) {
    const Bytes salt = ToBytes(context.saltKey);
    Bytes key(keySize);
    Require(PKCS5_PBKDF2_HMAC_SHA1(context.password.data(), static_cast<int>(context.password.size()), salt.data(),
                                   static_cast<int>(salt.size()), KeyIterations, keySize, key.data()) == 1);
    return key;
}

/// CFB gives a byte for a byte, so the data is changed in place and there is no final block.
Bytes Transform(Bytes data, const Context& context, Direction direction) {
    // The lookup also checks the length: 128 asks for "AES-128-CFB", while 0 or 100 finds no
    // cipher and throws below.
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("AES-{}-CFB", context.keyLength).c_str());
    if (!cipher) throw ArgumentError(fmt::format("AES has no key of {} bits", context.keyLength));
    // OpenSSL takes the vector as a bare pointer and reads 16 bytes from it, so a shorter one
    // would be read past its end.
    if (context.viKey.size() < BlockSize) throw ArgumentError("The initialisation vector is shorter than a block");

    const Bytes key = DeriveKey(context, EVP_CIPHER_key_length(cipher));
    const Bytes iv = ToBytes(context.viKey);
    // The deleter frees the cipher's state also when a `Require` below throws.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> state(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    Require(state != nullptr);
    Require(EVP_CipherInit_ex(state.get(), cipher, nullptr, key.data(), iv.data(), static_cast<int>(direction)) == 1);
    int written = 0;
    Require(EVP_CipherUpdate(state.get(), data.data(), &written, data.data(), static_cast<int>(data.size())) == 1);
    return data;
}

}  // namespace

Bytes Encrypt(std::span<const uint8_t> plaintext, const Context& context) {
    Bytes padded(plaintext.begin(), plaintext.end());
    // Rounds up to whole blocks, and `resize` fills with zeros: 20 bytes become 35 / 16 * 16 = 32,
    // while 16 stay 16 and 0 stay 0.
    padded.resize((padded.size() + BlockSize - 1) / BlockSize * BlockSize);
    return Transform(std::move(padded), context, Direction::Encrypt);
}

void Encrypt(std::span<const uint8_t> plaintext, std::ostream& output, const Context& context) {
    output << ToText(Encrypt(plaintext, context));
}

Bytes Decrypt(std::span<const uint8_t> ciphertext, const Context& context) {
    return Transform({ciphertext.begin(), ciphertext.end()}, context, Direction::Decrypt);
}

Bytes Decrypt(std::istream& input, size_t totalSize, const Context& context) {
    std::string ciphertext(totalSize, '\0');
    input.read(ciphertext.data(), static_cast<std::streamsize>(totalSize));
    // Drops the part that the stream could not fill. CFB needs no whole blocks, so a shortened
    // ciphertext still goes through.
    ciphertext.resize(input.gcount());
    return Decrypt(ToBytes(ciphertext), context);
}

}  // namespace Quorvel::AES
