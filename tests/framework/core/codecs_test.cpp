/*
 * Pins the byte layout and the error behaviour of the Base64 encoders and the LZF compressor.
 * Encoded bytes are compared with literal values, so data written earlier stays readable, and
 * round trips show that nothing is lost. The LZF tests go from single blocks in memory to strings,
 * files and bundles of files, sharing a compressor and a temporary folder set up by the fixture.
 */
#include <gmock/gmock.h>

#include "framework/core/compression/lzf_compressor.h"
#include "framework/core/encoding/base64_encoder.h"
#include "platform/runtime/errors.h"
#include "tests/support/temp_folder.h"

namespace Quorvel {
namespace {

using namespace ::testing;

TEST(Base64Test, MatchesTheStandardWithAndWithoutPadding) {
    // The last pair reaches the two symbols that differ between alphabets: FB FF splits into 62,
    // 63 and 60, which is "+/8", or "-_8" in the URL form.
    const std::pair<const char*, std::string> cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
                                                         {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xFB\xFF", "+/8="}};
    for (const auto& [plain, padded] : cases) {
        // Without a '=' find returns npos, and substr then keeps the whole text.
        const std::string bare = padded.substr(0, padded.find('='));
        EXPECT_EQ(Base64Encoder::ToBase64String(ToBytes(plain)), padded);
        EXPECT_EQ(Base64Encoder::DefaultNoPadding.ToBase(ToBytes(plain)), bare);
        EXPECT_EQ(ToText(Base64Encoder::FromBase64String(padded)), plain);
        // The leading '~' would be refused if it were read, so this shows that decoding starts at
        // the given offset.
        EXPECT_EQ(ToText(Base64Encoder::Default.FromBase("~" + bare, 1)), plain);
    }
    EXPECT_EQ(Base64Encoder::UrlEncoding.ToBase(ToBytes("\xFB\xFF")), "-_8");
}

TEST(Base64Test, StrayCharactersStayWithinTheTables) {
    EXPECT_THROW(Base64Encoder::FromBase64String("Zg~="), IndexError);
    EXPECT_THROW(Base64Encoder::FromBase64String("Zgя"), IndexError);
    EXPECT_THAT(Base64Encoder::FromBase64String("----"), ElementsAre(0, 0, 0));
    // One character carries six bits, too few for a byte.
    EXPECT_THAT(Base64Encoder::FromBase64String("Z"), IsEmpty());
    EXPECT_THAT(Base64Encoder::FromBase64String("Zm9v="), SizeIs(5));
    EXPECT_THROW(Base16Encoder().ToBase(ToBytes("z")), IndexError);
}

struct LzfTest : Test {
    LZF lzf;
    Testing::TempFolder folder;
    // A long run of one letter, so that it compresses well.
    const Bytes text = Bytes(300, 'a');

    std::filesystem::path File(const std::string& name, const Bytes& content) {
        Files::Write(folder / name, content);
        return folder / name;
    }
};

TEST_F(LzfTest, ShortDataIsStoredAndLongerDataCompressed) {
    // A block starts with its plain length in four bytes, highest first, and then a flag: 0 for
    // stored, 1 for compressed. Here 5 + 40 makes 45 bytes.
    Bytes stored{0, 0, 0, 40, 0};
    stored.resize(45, 'a');
    EXPECT_EQ(lzf.CompressBytes(text, 40), stored);
    EXPECT_THAT(lzf.CompressBytes(Bytes()), IsEmpty());

    LZFCompressor compressor;
    Bytes buffer(100), output(300);
    const int end = compressor.Compress(text, 300, buffer, 7);
    // The block begins at offset 7, and its length reads 1 * 256 + 44 = 300.
    EXPECT_THAT(std::span(buffer).subspan(7, 5), ElementsAre(0, 0, 1, 44, 1));
    EXPECT_EQ(compressor.Decompress(buffer, end, 7, output), 300);
    EXPECT_EQ(output, text);

    lzf.DebugSetCompressionFailEmulation(true);
    // When compression fails the data is stored instead, taking 5 + 300 bytes. That cannot fit the
    // 100-byte buffer used next.
    EXPECT_THAT(lzf.CompressBytes(text), SizeIs(305));
    EXPECT_THROW(lzf.CompressBytes(text, buffer), ArgumentError);
}

TEST_F(LzfTest, BlockIsNeverReadPastItsGivenEnd) {
    for (const Bytes& block : {lzf.CompressBytes(text), lzf.CompressBytes(text, 9)}) {
        const int size = static_cast<int>(block.size());
        // A cut block gives an empty result and no exception, whether it is compressed or stored.
        for (int end = -1; end < size; ++end) EXPECT_THAT(lzf.DecompressBytes(block, end), IsEmpty()) << end;
        EXPECT_THAT(lzf.DecompressBytes(block, size + 1), IsEmpty());
    }
}

TEST_F(LzfTest, TextComesBackWhetherItsBlockIsOddOrEven) {
    std::string message;
    // The text grows on each turn, so the round trip runs over many lengths, with characters of
    // several bytes falling at changing positions.
    for (int i = 0; i < 120; ++i) {
        message += i % 7 == 0 ? "я😺" : std::string(1, static_cast<char>('a' + i * i % 13));
        EXPECT_EQ(lzf.DecompressString(lzf.CompressString(message)), message);
    }
}

TEST_F(LzfTest, FileIsLeftAloneWhenItCannotBeConverted) {
    const auto path = File("plain", text);
    EXPECT_THROW(lzf.DecompressFile(path), FormatError);
    lzf.CompressFile(path);
    lzf.DecompressFile(path);
    EXPECT_EQ(Files::ReadBytes(path), text);

    // The limit itself is already too large. Both calls must refuse before they write, because the
    // source and the old target are checked for unchanged content below.
    const auto huge = File("huge", Bytes(LZF::MAX_UNCOMPRESSED_DATA_SIZE));
    EXPECT_THROW(lzf.CompressFile(huge), ArgumentError);
    EXPECT_THROW(lzf.CompressFiles(path, {huge}), ArgumentError);
    EXPECT_EQ(std::filesystem::file_size(huge), LZF::MAX_UNCOMPRESSED_DATA_SIZE);
    EXPECT_EQ(Files::ReadBytes(path), text);
}

TEST_F(LzfTest, BundleKeepsEmptyFilesAndLongNamesAndNoticesAnyCut) {
    const std::string longName(200, 'n');
    lzf.CompressFiles(folder / "bundle", {File("e", {}), File(longName, text)});
    EXPECT_THAT(lzf.DecompressFiles(folder / "bundle"),
                ElementsAre(LZF::OutputFile{"e", {}}, LZF::OutputFile{longName, text}));

    const Bytes bundle = Files::ReadBytes(folder / "bundle");
    // The file count takes four bytes, lowest first. Then come the name length, the name and four
    // zero bytes for the empty content. The length 200 takes two bytes, seven bits in each: 72
    // with the continue bit set, which is 200, and then 1, as 72 + 128 = 200.
    EXPECT_THAT(std::span(bundle).first(12), ElementsAre(2, 0, 0, 0, 1, 'e', 0, 0, 0, 0, 200, 1));
    for (size_t size = 0; size < bundle.size(); ++size)
        EXPECT_THROW(lzf.DecompressFiles(std::span(bundle).first(size)), FormatError);
    EXPECT_THROW(lzf.DecompressFiles(Bytes(20, 0xFF)), FormatError);
}

}  // namespace
}  // namespace Quorvel
