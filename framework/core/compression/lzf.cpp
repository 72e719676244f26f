#include "framework/core/compression/lzf.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <boost/endian/conversion.hpp>
#include <fmt/format.h>

extern "C" {
#include <lzf.h>
}

#include "framework/core/compression/lzf_payload.h"
#include "framework/core/text/unicode.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

constexpr int HeaderSize = LZFPayload::PAYLOAD_DATA_SIZE;
constexpr size_t WorkBufferSize = HeaderSize + LZF::MAX_UNCOMPRESSED_DATA_SIZE;

int SizeOf(LZF::Input bytes) {
    return static_cast<int>(std::min<size_t>(bytes.size(), std::numeric_limits<int>::max()));
}

Bytes ToLittleEndian(std::u16string_view units) {
    Bytes bytes(2 * units.size());
    for (size_t i = 0; i < units.size(); ++i) boost::endian::store_little_u16(&bytes[2 * i], units[i]);
    return bytes;
}

/// Pads an odd last byte with a zero.
std::u16string FromLittleEndian(Bytes bytes) {
    if (bytes.size() % 2 != 0) bytes.push_back(0);
    std::u16string units(bytes.size() / 2, 0);
    for (size_t i = 0; i < units.size(); ++i) units[i] = boost::endian::load_little_u16(&bytes[2 * i]);
    return units;
}

}  // namespace

LZF::LZF() : _tempBuffer(std::make_unique_for_overwrite<uint8_t[]>(WorkBufferSize)) {}

int LZF::CompressBytes(Input input, int inputBytes, Output outputBuffer, int outputBytesOffset) const {
    if (inputBytes < 1 || inputBytes >= MAX_UNCOMPRESSED_DATA_SIZE) {
        fmt::print("LZF.CompressBytes() - invalid input bytes count: {}\n", inputBytes);
        return 0;
    }
    if (inputBytes > SizeOf(input)) throw ArgumentError("The input is shorter than its count of bytes.");

    const Input data = input.first(inputBytes);
    const int start = LZFPayload(inputBytes, true).Apply(outputBuffer, outputBytesOffset);
    const Output room = outputBuffer.subspan(start);
    if (inputBytes > MIN_BYTES_REQUIRED_TO_COMPRESS_DATA && !_debugEmulateCompressionFail) {
        if (const int length = LZFCompress(data, room)) return start + length;
    }

    if (room.size() < data.size()) throw ArgumentError("The output buffer is too small for the block.");
    LZFPayload(inputBytes, false).Apply(outputBuffer, outputBytesOffset);
    std::ranges::copy(data, room.begin());
    return start + inputBytes;
}

int LZF::CompressBytes(Input input, Output outputBuffer) const {
    return CompressBytes(input, SizeOf(input), outputBuffer);
}

Bytes LZF::CompressBytes(Input input, int inputBytes) {
    const Output buffer = WorkBuffer();
    return {buffer.begin(), buffer.begin() + CompressBytes(input, inputBytes, buffer)};
}

Bytes LZF::CompressBytes(Input input) {
    return CompressBytes(input, SizeOf(input));
}

int LZF::DecompressBytes(Input input, int inputBytes, int inputBytesOffset, Output outputBuffer) const {
    const auto failToCopy = [&](uint32_t size) {
        fmt::print(
            "LZF.DecompressBytes() - failed to copy decompressed data to buffer! Input buffer size: {}, bytes: {}, "
            "Output buffer size: {}, decompressed bytes count: {}\n",
            input.size(), inputBytes, outputBuffer.size(), size);
        return 0;
    };
    if (inputBytesOffset < 0 || inputBytes > SizeOf(input) || int64_t{inputBytes} - inputBytesOffset < HeaderSize)
        return failToCopy(0);

    int start = 0;
    const LZFPayload payload(input, inputBytesOffset, start);
    const Input data = input.subspan(start, inputBytes - start);
    const uint32_t size = payload.uncompressedDataSize;

    if (!payload.isDataCompressed) {
        if (size > data.size() || size > outputBuffer.size()) return failToCopy(size);
        std::ranges::copy(data.first(size), outputBuffer.begin());
        return static_cast<int>(size);
    }

    const int length = LZFDecompress(data, outputBuffer);
    if (std::cmp_equal(length, size)) return length;
    fmt::print(
        "LZF.DecompressBytes() - decompressed data bytes count {} doesn't match ucompressed data bytes count {}\n",
        length, size);
    return 0;
}

int LZF::DecompressBytes(Input input, int inputBytes, Output outputBuffer) const {
    return DecompressBytes(input, inputBytes, 0, outputBuffer);
}

int LZF::DecompressBytes(Input input, Output outputBuffer) const {
    return DecompressBytes(input, SizeOf(input), outputBuffer);
}

Bytes LZF::DecompressBytes(Input input, int inputBytes) {
    const Output buffer = WorkBuffer();
    return {buffer.begin(), buffer.begin() + DecompressBytes(input, inputBytes, buffer)};
}

Bytes LZF::DecompressBytes(Input input) {
    return DecompressBytes(input, SizeOf(input));
}

std::u16string LZF::CompressString(std::string_view input) {
    return FromLittleEndian(CompressBytes(ToLittleEndian(Unicode::ToUtf16(input))));
}

std::string LZF::DecompressString(std::u16string_view input) {
    Bytes block = ToLittleEndian(input);
    if (EndsInPadding(block)) block.pop_back();
    return Unicode::ToUtf8(FromLittleEndian(DecompressBytes(block)));
}

int LZF::LZFCompress(Input input, Output output) {
    return static_cast<int>(lzf_compress(input.data(), SizeOf(input), output.data(), SizeOf(output)));
}

int LZF::LZFDecompress(Input input, Output output) {
    // The library reads a first byte without looking at the length.
    if (input.empty()) return 0;
    return static_cast<int>(lzf_decompress(input.data(), SizeOf(input), output.data(), SizeOf(output)));
}

LZF::Output LZF::WorkBuffer() {
    return {_tempBuffer.get(), WorkBufferSize};
}

// A last zero may be part of the stream too. It is padding when the stream is whole without it.
bool LZF::EndsInPadding(Input block) {
    if (block.size() <= HeaderSize || block.back() != 0) return false;
    int start = 0;
    const LZFPayload payload(block, 0, start);
    const Input stream = block.first(block.size() - 1).subspan(start);
    return payload.isDataCompressed &&
           std::cmp_equal(LZFDecompress(stream, WorkBuffer()), payload.uncompressedDataSize);
}

}  // namespace Quorvel
