/*
 * Checks how saves are stored, from the bytes of the encrypted file up to the choice of the file
 * name. The encryption is compared with the openssl command, so that a mistake made alike in
 * writing and reading cannot pass. The file location picks names by the version code of the build,
 * writes so that a failure leaves one whole save, and moves an unreadable save aside instead of
 * losing it. The memory and preferences locations follow with their own rules on writes and names.
 */
#include <cstdlib>
#include <sstream>

#include "framework/client/storage/encrypted_file_storage.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/client/storage/memory_storage_location.h"
#include "framework/client/storage/preferences_storage_location.h"
#include "framework/client/storage/save_game_utils.h"
#include "platform/device/preferences.h"
#include "tests/framework/client/client_test.h"
#include "tests/support/odd_files.h"

namespace Quorvel::Testing {
namespace {

using namespace ::testing;
namespace fs = std::filesystem;

// The last field is one character longer than the 16 bytes of the IV given to openssl, so the
// comparison also shows that the rest is ignored. The password has an apostrophe and spaces, so
// the command must keep it in double quotes.
const AES::Context TestKey{128, "salt of the test", "test's password!", "0123456789abcdefX"};

class StorageTest : public ClientTest {
protected:
    // A new location for each call, so it goes by the build and the files of that moment.
    static FileStorageLocation Location() { return FileStorageLocation(FileStorageLocation::DefaultOptions()); }

    static std::vector<std::string> Versions(const IStorageLocation& location, const std::string& name) {
        std::vector<std::string> versions;
        for (const std::string& version : location.GetAllVersions(name)) versions.push_back(version);
        return versions;
    }

    // The content is no valid save; good only for tests that go by the names.
    void Touch(const std::vector<std::string>& names) {
        for (const std::string& name : names) Files::Write(SavePath(name), "x");
    }

    // Derives a 16-byte key with PBKDF2 and encrypts with it. openssl prints the key with colons
    // between the bytes, which -K does not take, so tr removes them. Needs a shell and openssl on
    // the machine.
    Bytes EncryptWithOpenSsl(const Bytes& plaintext) {
        Files::Write(Folder() / "plain", plaintext);
        const std::string command = fmt::format(
            R"(cd '{}' && key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt "pass:{}" -kdfopt "salt:{}" )"
            R"(-kdfopt iter:1000 PBKDF2 | tr -d :) && )"
            R"(openssl enc -aes-128-cfb -K $key -iv 30313233343536373839616263646566 -in plain -out cipher)",
            Folder().Path().string(), TestKey.password, TestKey.saltKey);
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::ReadBytes(Folder() / "cipher");
    }
};

TEST_F(StorageTest, FileMatchesTheOpenSslCommandToTheByte) {
    const EncryptedFileStorage storage(TestKey);
    // Each length is rounded up to a multiple of 16: 33 gives 48 and 5000 gives 313 * 16 = 5008,
    // while 0 stays 0.
    for (const auto& [length, paddedLength] : {std::pair(0, 0), {1, 16}, {32, 32}, {33, 48}, {5000, 5008}}) {
        Bytes payload;
        for (int i = 0; i < length; ++i) payload.push_back(static_cast<uint8_t>(i * 7 + 1));
        Bytes padded = payload;
        // The bytes added are zeros.
        padded.resize(paddedLength);
        Bytes expected = EncryptWithOpenSsl(padded);
        // The format version, 1 in four bytes with the lowest first, stands unencrypted before the
        // data.
        expected.insert(expected.begin(), {1, 0, 0, 0});

        storage.Write(SavePath(), payload);
        EXPECT_EQ(Files::ReadBytes(SavePath()), expected) << length;
        // The true length is not stored, so a reader gets the padding too and must cope with up to
        // 15 zeros at the end.
        EXPECT_EQ(storage.Read(SavePath()), padded) << length;
    }
}

TEST_F(StorageTest, StreamThatEndsEarlyDecryptsAsFarAsItGoes) {
    std::stringstream stream;
    AES::Encrypt(ToBytes("sixteen letters!"), stream, TestKey);
    // 100 bytes are asked for and the stream has 16; the result is those 16, without an error or a
    // filler.
    EXPECT_EQ(ToText(AES::Decrypt(stream, 100, TestKey)), "sixteen letters!");
}

TEST_F(StorageTest, ReadsTheNewestFileThatIsNotOfALaterBuild) {
    struct Case {
        int code;
        std::vector<std::string> files;
        std::string read;
        std::string written;
    };
    // Numbers are compared as numbers: 1000 is newer than 999, though it sorts before it as text.
    // Drafts, kept files, other names or extensions and numbers of two digits do not count. If
    // there are only files of later builds, the name without a number is read. Build 0 writes that
    // name and reads it if it is there, or else the newest file of any build.
    const std::vector<Case> cases{
        {12, {}, "Profile-012.save", "Profile-012.save"},
        {11, {"Profile-009.save", "Profile-010.save", "Profile-012.save"}, "Profile-010.save", "Profile-011.save"},
        {12, {"Profile-013.save"}, "Profile.save", "Profile-012.save"},
        {12,
         {"Profile-11.save", "Profile-011.devsave", "Other-011.save", ".Profile-012.save.tmp",
          ".Profile-012.save.1.tmp", "damaged-1.Profile-012.save.kept", "Profile-002.save"},
         "Profile-002.save",
         "Profile-012.save"},
        {1000, {"Profile-999.save", "Profile-1000.save"}, "Profile-1000.save", "Profile-1000.save"},
        {1002,
         {"Profile-999.save", "Profile-1001.save", "Profile-1003.save"},
         "Profile-1001.save",
         "Profile-1002.save"},
        {999, {"Profile-998.save", "Profile-1000.save"}, "Profile-998.save", "Profile-999.save"},
        {0, {"Profile-012.save", "Profile.save"}, "Profile.save", "Profile.save"},
        {0, {"Profile-999.save", "Profile-1000.save"}, "Profile-1000.save", "Profile.save"},
    };
    for (const Case& row : cases) {
        RestartAsBuild(row.code);
        // Files of the row before would otherwise take part in the choice.
        fs::remove_all(Folder() / "Data");
        Touch(row.files);
        EXPECT_EQ(Location().GetFileNameForRead("Profile"), SavePath(row.read));
        EXPECT_EQ(Location().GetFileNameForWrite("Profile"), SavePath(row.written));
    }
}

TEST_F(StorageTest, FailureAtAnyStepLeavesTheOldSaveOrTheNewWhole) {
    using enum Files::WriteStep;
    const Bytes before = ToBytes("the old progress"), after = ToBytes("the new progress");
    for (const auto failing : {Open, Write, Sync, Close, Rename, SyncFolder}) {
        Location().Write("Profile", before);
        const auto successes = std::ranges::count(LogLines(), "Success save Profile");
        // Guards the comparison below: if the wording of the message changed, both counts would be
        // 0 and agree without showing anything.
        ASSERT_GT(successes, 0);
        {
            // Lives only in this block, so the reads below and the write of the next round work
            // again.
            const Files::ScopedWriteFault fault([failing](auto step, const auto&) { return step == failing; });
            Location().Write("Profile", after);
        }
        EXPECT_THAT(TakeErrors(),
                    ElementsAre(HasSubstr("File Profile at path " + SavePath().string() + " generated exception ")));
        EXPECT_EQ(std::ranges::count(LogLines(), "Success save Profile"), successes);
        // The folder is synced after the rename, when the new save is already in place; a failure
        // at an earlier step leaves the old one.
        EXPECT_EQ(Location().Read("Profile").data, failing == SyncFolder ? after : before);
        // No draft may be left behind either.
        EXPECT_THAT(SaveFiles(), ElementsAre("Profile-012.save"));
    }
}

TEST_F(StorageTest, SaveThatCannotBeSetAsideIsNotWrittenOver) {
    // The longest name that a draft can have leaves no room for the marks of a file that is set aside.
    const std::string name(238, 'p');
    FileStorageLocation location = Location();
    // The name is 238 + 9 = 247 characters with "-012.save". "damaged-1." and ".kept" would make
    // it 262, more than the 255 that common file systems allow. The content is shorter than the
    // header, so it cannot be read.
    Files::Write(location.GetFileNameForWrite(name), "??");

    EXPECT_TRUE(location.Read(name).IsEmpty());
    location.Write(name, ToBytes("a new profile"));

    // The read fails and then fails to set the file aside; the write tries that once more and
    // gives up, leaving the old bytes.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too short"), HasSubstr("set aside"), HasSubstr("set aside")));
    EXPECT_EQ(Files::ReadText(location.GetFileNameForWrite(name)), "??");
}

TEST_F(StorageTest, SpecialOrEndlessSaveIsSetAsideAtOnce) {
    for (const auto& [name, kind] : Platform::Testing::OddFileCases()) {
        // Also removes the file kept in the round before, so that each kind is set aside under the
        // number 1.
        fs::remove_all(Folder() / "Data");
        Platform::Testing::MakeOddFile(SavePath(), kind);
        EXPECT_TRUE(Location().Read("Profile").IsEmpty()) << name;
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("generated exception"))) << name;
        EXPECT_THAT(SaveFiles(), ElementsAre("damaged-1.Profile-012.save.kept")) << name;
    }
}

TEST_F(StorageTest, ListsAndDeletesOnlyWhatIsAskedFor) {
    Touch({"Profile.save", "Profile-010.save", "Profile-013.save", "Notes-010.save"});
    FileStorageLocation location = Location();

    // Only numbered files up to the build's own 12 are listed, so neither the plain name nor 013
    // is there.
    EXPECT_THAT(Versions(location, "Profile"), ElementsAre(SavePath("Profile-010.save").string()));
    const FullSaveGameInfo info = location.GetVersionFiles(10);
    EXPECT_THAT(info.fileNames, ElementsAre("Notes", "Profile"));
    EXPECT_EQ(info.ToString(), "Save v10 (2 files(s))");

    auto options = CustomStorageOptions::From<ReleaseStorageOptions>();
    FileStorageLocation byInfo(options.WithVersionHandling(VersionHandling::SaveGameInfo).WithSaveGameInfo(info));
    // In this mode the beginning of a name is enough: "Prof" finds "Profile" in the given version.
    // Writing is refused below.
    EXPECT_EQ(byInfo.GetFileNameForRead("Prof"), SavePath("Profile-010.save"));
    EXPECT_TRUE(byInfo.Read("Missing").IsEmpty());
    EXPECT_THROW(byInfo.Write("Profile", {}), ArgumentError);

    // Deletes more than the list above shows: the plain file and that of the later build 13 go as
    // well.
    location.DeleteAllVersions("Profile");
    EXPECT_THAT(SaveFiles(), ElementsAre("Notes-010.save"));
    // With nothing before the dash the number is taken for the name, and only the extension is cut
    // off.
    EXPECT_EQ(FileStorageLocation::ExtractFileNameWithoutVersion("-012.save"), "-012");
}

TEST_F(StorageTest, MemoryLocationIgnoresCaseAndRefusesWrites) {
    MemoryStorageLocation location;
    location.AddFile("Profile", {1, 2});

    EXPECT_EQ(location.Read("PROFILE").data, Bytes({1, 2}));
    // The same name in other letters is a duplicate, as the lookup ignores case.
    EXPECT_THROW(location.AddFile("profile", {}), ArgumentError);
    EXPECT_THROW(location.Write("Profile", {}), StateError);
    location.DeleteAllVersions("profile");
    EXPECT_THAT(Versions(location, "Profile"), IsEmpty());
}

TEST_F(StorageTest, PreferencesLocationKeepsBase64AndWhatIsSetAside) {
    PreferencesStorageLocation location;
    location.Write("Profile", Bytes{1, 2});
    // Two bytes make four characters in Base64, the last of them padding.
    EXPECT_EQ(Prefs().GetString("Storage_Profile"), "AQI=");
    EXPECT_EQ(location.Read("Profile").data, Bytes({1, 2}));

    location.SetAside("Profile");
    EXPECT_TRUE(location.Read("Profile").IsEmpty());
    // The text moves unchanged to a key with the "damaged-1." prefix, and the old key reads as
    // empty.
    EXPECT_EQ(Prefs().GetString("damaged-1.Storage_Profile"), "AQI=");
}

TEST_F(StorageTest, MailAttachmentIsTheSignatureAndTheBytesReversed) {
    // Only the data is reversed; the four bytes of the signature stand before it in their own
    // order.
    EXPECT_EQ(SaveGameUtils::GetEncodedData(Bytes{1, 2, 3}), Bytes({0xDA, 0xAD, 0xEC, 0xED, 3, 2, 1}));
    EXPECT_EQ(SaveGameUtils::GetFileName(), "Profile-012.maildata");
}

}  // namespace
}  // namespace Quorvel::Testing
