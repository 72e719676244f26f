// The contract of a block compressor. A failure gives an empty array, or 0.
#pragma once

#include <span>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel {

class ICompressor {
public:
    virtual ~ICompressor() = default;

    virtual Bytes Compress(std::span<const uint8_t> bytes) = 0;
    virtual Bytes Compress(std::span<const uint8_t> bytes, int bytesCount) = 0;
    virtual Bytes Decompress(std::span<const uint8_t> bytes) = 0;
    virtual Bytes Decompress(std::span<const uint8_t> bytes, int bytesCount) = 0;

    /// Answers where the block ends in `dstBuffer`.
    virtual int Compress(std::span<const uint8_t> srcBuffer, int srcBytesCount, std::span<uint8_t> dstBuffer,
                         int dstBytesOffset) = 0;
    /// Reads the block that lies between the positions `srcBytesOffset` and `srcBytesCount`, and answers its length.
    virtual int Decompress(std::span<const uint8_t> srcBuffer, int srcBytesCount, int srcBytesOffset,
                           std::span<uint8_t> dstBuffer) = 0;
};

}  // namespace Quorvel
