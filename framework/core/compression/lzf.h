// LZF compression of bytes, texts, files and bundles of files. A block is an `LZFPayload` header and then the data,
// stored as it is when it is short or the compressed form does not fit.
//
// A block that cannot be made or read gives 0 or an empty array, and a line on standard output.
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/quorvel.h"
#include "platform/runtime/files.h"

namespace Quorvel {

class LZF {
public:
    using Input = std::span<const uint8_t>;
    using Output = std::span<uint8_t>;

    /// One entry of a bundle.
    struct OutputFile {
        std::string filename;
        Bytes bytes;

        bool operator==(const OutputFile&) const = default;
    };

    // The block format's constants keep the names it gives them.
    // NOLINTBEGIN(readability-identifier-naming)
    /// A block's data is shorter than this.
    static constexpr int MAX_UNCOMPRESSED_DATA_SIZE = 10 << 20;
    /// Data of this size or less is always stored.
    static constexpr int MIN_BYTES_REQUIRED_TO_COMPRESS_DATA = 40;

    // The stream format: its longest literal run, and its farthest and longest back-reference.
    static constexpr int MAX_LIT = 32;
    static constexpr int MAX_OFF = 8192;
    static constexpr int MAX_REF = 264;
    // NOLINTEND(readability-identifier-naming)

    LZF();

    /// Writes the block of the first `inputBytes` bytes at the offset, and answers where it ends.
    int CompressBytes(Input input, int inputBytes, Output outputBuffer, int outputBytesOffset = 0) const;
    int CompressBytes(Input input, Output outputBuffer) const;
    Bytes CompressBytes(Input input, int inputBytes);
    Bytes CompressBytes(Input input);

    /// Reads the block that lies between the positions `inputBytesOffset` and `inputBytes`, and answers its length.
    int DecompressBytes(Input input, int inputBytes, int inputBytesOffset, Output outputBuffer) const;
    int DecompressBytes(Input input, int inputBytes, Output outputBuffer) const;
    int DecompressBytes(Input input, Output outputBuffer) const;
    Bytes DecompressBytes(Input input, int inputBytes);
    Bytes DecompressBytes(Input input);

    /// The block of the text's UTF-16 form, two bytes to a unit and padded with a zero. It is not well-formed text.
    std::u16string CompressString(std::string_view input);
    std::string DecompressString(std::u16string_view input);

    /// These replace the file's content. A failure raises an error and leaves it as it was.
    void CompressFile(const std::filesystem::path& path);
    void DecompressFile(const std::filesystem::path& path);

    /// Writes a bundle: the count of entries, then of each the file's name and its block, each behind its length.
    void CompressFiles(const std::filesystem::path& outputPath, const std::vector<std::filesystem::path>& inputPaths);
    /// A bundle that is cut short raises `FormatError`.
    std::vector<OutputFile> DecompressFiles(Input inputBytes);
    std::vector<OutputFile> DecompressFiles(const std::filesystem::path& inputPath);

    /// While on, every block is stored.
    void DebugSetCompressionFailEmulation(bool emulate) { _debugEmulateCompressionFail = emulate; }

private:
    /// The bare streams. They answer the length written, or 0 when it does not fit or the stream is malformed.
    static int LZFCompress(Input input, Output output);
    static int LZFDecompress(Input input, Output output);

    Output WorkBuffer();
    bool EndsInPadding(Input block);

    std::unique_ptr<uint8_t[]> _tempBuffer;
    bool _debugEmulateCompressionFail = false;
};

}  // namespace Quorvel
