// The header of an LZF block: the data's size in four bytes, highest first, then 1 if the data is compressed.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/quorvel.h"

namespace Quorvel {

struct LZFPayload {
    static constexpr int PAYLOAD_DATA_SIZE = 5;  // NOLINT(readability-identifier-naming): the block format names it

    uint32_t uncompressedDataSize = 0;
    bool isDataCompressed = false;

    /// Refuses a size that no block can have.
    LZFPayload(uint32_t size, bool isCompressed);
    /// Reads the header at `bytesOffset` without judging its size, and sets `offset` to where the data begins.
    LZFPayload(std::span<const uint8_t> compressedData, int bytesOffset, int& offset);

    /// Writes the header at `bytesOffset`, and answers where the data begins.
    int Apply(std::span<uint8_t> buffer, int bytesOffset) const;
};

}  // namespace Quorvel
