// The compressor contract over LZF blocks.
#pragma once

#include "framework/core/compression/compressor.h"
#include "framework/core/compression/lzf.h"

namespace Quorvel {

class LZFCompressor final : public ICompressor {
public:
    Bytes Compress(LZF::Input bytes) override { return _lzf.CompressBytes(bytes); }
    Bytes Compress(LZF::Input bytes, int bytesCount) override { return _lzf.CompressBytes(bytes, bytesCount); }
    Bytes Decompress(LZF::Input bytes) override { return _lzf.DecompressBytes(bytes); }
    Bytes Decompress(LZF::Input bytes, int bytesCount) override { return _lzf.DecompressBytes(bytes, bytesCount); }

    int Compress(LZF::Input srcBuffer, int srcBytesCount, LZF::Output dstBuffer, int dstBytesOffset) override {
        return _lzf.CompressBytes(srcBuffer, srcBytesCount, dstBuffer, dstBytesOffset);
    }

    int Decompress(LZF::Input srcBuffer, int srcBytesCount, int srcBytesOffset, LZF::Output dstBuffer) override {
        return _lzf.DecompressBytes(srcBuffer, srcBytesCount, srcBytesOffset, dstBuffer);
    }

private:
    LZF _lzf;
};

}  // namespace Quorvel
