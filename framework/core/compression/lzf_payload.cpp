#include "framework/core/compression/lzf_payload.h"

#include <boost/endian/conversion.hpp>
#include <fmt/format.h>

#include "framework/core/compression/lzf.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

constexpr size_t FlagPosition = sizeof(uint32_t);

template <class Byte>
std::span<Byte> HeaderAt(std::span<Byte> buffer, int offset) {
    if (offset < 0 || std::ssize(buffer) - offset < LZFPayload::PAYLOAD_DATA_SIZE)
        throw Error(fmt::format("Invalid buffer size {}", buffer.size()));
    return buffer.subspan(offset, LZFPayload::PAYLOAD_DATA_SIZE);
}

}  // namespace

LZFPayload::LZFPayload(uint32_t size, bool isCompressed) : uncompressedDataSize(size), isDataCompressed(isCompressed) {
    if (size >= LZF::MAX_UNCOMPRESSED_DATA_SIZE) throw Error(fmt::format("Invalid uncompressed data size: {}", size));
}

LZFPayload::LZFPayload(std::span<const uint8_t> compressedData, int bytesOffset, int& offset) {
    const auto header = HeaderAt(compressedData, bytesOffset);
    uncompressedDataSize = boost::endian::load_big_u32(header.data());
    isDataCompressed = header[FlagPosition] == 1;
    offset = bytesOffset + PAYLOAD_DATA_SIZE;
}

int LZFPayload::Apply(std::span<uint8_t> buffer, int bytesOffset) const {
    const auto header = HeaderAt(buffer, bytesOffset);
    boost::endian::store_big_u32(header.data(), uncompressedDataSize);
    header[FlagPosition] = isDataCompressed ? 1 : 0;
    return bytesOffset + PAYLOAD_DATA_SIZE;
}

}  // namespace Quorvel
