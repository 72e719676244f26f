#include <limits>
#include <utility>

#include <boost/endian/conversion.hpp>
#include <fmt/format.h>

#include "framework/core/compression/lzf.h"
#include "platform/runtime/errors.h"

namespace Quorvel {
namespace {

// A name's length is written in groups of seven bits, lowest first. The eighth bit says that another group follows.
constexpr int GroupBits = 7;
constexpr uint8_t MoreFollows = 1 << GroupBits;

void AppendCount(Bytes& bundle, size_t count) {
    bundle.resize(bundle.size() + sizeof(int32_t));
    boost::endian::store_little_s32(&bundle[bundle.size() - sizeof(int32_t)], static_cast<int32_t>(count));
}

void AppendName(Bytes& bundle, std::string_view name) {
    size_t length = name.size();
    for (; length >= MoreFollows; length >>= GroupBits) bundle.push_back(static_cast<uint8_t>(length | MoreFollows));
    bundle.push_back(static_cast<uint8_t>(length));
    bundle.insert(bundle.end(), name.begin(), name.end());
}

LZF::Input TakeBytes(LZF::Input& rest, uint64_t count) {
    if (count > rest.size()) throw FormatError("The bundle is cut short.");
    return std::exchange(rest, rest.subspan(count)).first(count);
}

/// A negative count comes out larger than any bundle.
uint32_t TakeCount(LZF::Input& rest) {
    return boost::endian::load_little_u32(TakeBytes(rest, sizeof(int32_t)).data());
}

std::string TakeName(LZF::Input& rest) {
    uint64_t length = 0;
    for (int shift = 0; shift < std::numeric_limits<uint32_t>::digits; shift += GroupBits) {
        const uint64_t group = TakeBytes(rest, 1).front();
        length |= group % MoreFollows << shift;
        if (group < MoreFollows) return ToText(TakeBytes(rest, length));
    }
    throw FormatError("The length of a name in the bundle is malformed.");
}

}  // namespace

void LZF::CompressFile(const std::filesystem::path& path) {
    const Bytes block = CompressBytes(Files::ReadBytes(path));
    if (block.empty())
        throw ArgumentError(fmt::format("Cannot compress '{}': it is empty or too large.", path.string()));
    Files::Write(path, block);
}

void LZF::DecompressFile(const std::filesystem::path& path) {
    const Bytes data = DecompressBytes(Files::ReadBytes(path));
    if (data.empty()) throw FormatError(fmt::format("Cannot decompress '{}': it is not an LZF block.", path.string()));
    Files::Write(path, data);
}

void LZF::CompressFiles(const std::filesystem::path& outputPath, const std::vector<std::filesystem::path>& inputPaths) {
    Bytes bundle;
    AppendCount(bundle, inputPaths.size());
    for (const std::filesystem::path& path : inputPaths) {
        const Bytes data = Files::ReadBytes(path);
        if (data.size() >= MAX_UNCOMPRESSED_DATA_SIZE)
            throw ArgumentError(fmt::format("Cannot bundle '{}': it is too large.", path.string()));

        const Bytes block = data.empty() ? Bytes() : CompressBytes(data);
        AppendName(bundle, path.filename().string());
        AppendCount(bundle, block.size());
        bundle.insert(bundle.end(), block.begin(), block.end());
    }
    Files::Write(outputPath, bundle);
}

std::vector<LZF::OutputFile> LZF::DecompressFiles(Input inputBytes) {
    std::vector<OutputFile> files;
    for (uint32_t left = TakeCount(inputBytes); left > 0; --left) {
        std::string name = TakeName(inputBytes);
        const Input block = TakeBytes(inputBytes, TakeCount(inputBytes));
        files.push_back({std::move(name), block.empty() ? Bytes() : DecompressBytes(block)});
    }
    return files;
}

std::vector<LZF::OutputFile> LZF::DecompressFiles(const std::filesystem::path& inputPath) {
    return DecompressFiles(Files::ReadBytes(inputPath));
}

}  // namespace Quorvel
