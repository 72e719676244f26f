/*
 * Puts a version header around the AES ciphertext and leaves the disk to a plain file storage. The
 * header stays outside the cipher, so reading can check the length and then the version before it
 * decrypts.
 */
#include "framework/client/storage/encrypted_file_storage.h"

#include <boost/endian/conversion.hpp>

#include "platform/runtime/errors.h"
#include "platform/runtime/log.h"
#include "save_key.h"

namespace Quorvel {
namespace {

constexpr size_t HeaderSize = sizeof(EncryptedFileStorage::BinaryFormatVersion);

}  // namespace

EncryptedFileStorage::EncryptedFileStorage()
    : _context{.keyLength = KeyLength, .saltKey = SaveKey::Salt, .password = SaveKey::Password, .viKey = SaveKey::Iv} {}

void EncryptedFileStorage::Write(const std::filesystem::path& path, std::span<const uint8_t> bytes) const {
    Bytes file = AES::Encrypt(bytes, _context);
    // Makes room for the four bytes that the next line fills. Version 1 is stored as 1, 0, 0, 0 on
    // every processor.
    file.insert(file.begin(), HeaderSize, 0);
    boost::endian::store_little_s32(file.data(), BinaryFormatVersion);
    _file.Write(path, file);
}

Bytes EncryptedFileStorage::Read(const std::filesystem::path& path) const {
    const Bytes file = _file.Read(path);
    // Must come before the version is loaded, which reads four bytes. A file of just the header
    // passes, with an empty ciphertext.
    if (file.size() < HeaderSize) throw FormatError("The file is too short to be a save");

    const int32_t version = boost::endian::load_little_s32(file.data());
    if (version != BinaryFormatVersion) {
        Log::Error("{0}: File version mismatch: loadedVersion={1}, currentVersion={2}", path.string(), version,
                   BinaryFormatVersion);
        return {};
    }
    return AES::Decrypt(std::span(file).subspan(HeaderSize), _context);
}

}  // namespace Quorvel
