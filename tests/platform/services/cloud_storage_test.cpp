/*
 * Uploads to and downloads from a bucket that is a folder on disk, and checks both the answers and
 * the files left there. Scripted replies make single transfers late, stalled or failed. Download
 * puts progress and the final result into one inbox, so their relative order can be checked;
 * upload answers are collected separately through Note.
 */
#include "platform/services/cloud_storage.h"

#include "tests/platform/services/services_test.h"
#include "tests/support/odd_files.h"

namespace Platform::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum ServiceStatus;

constexpr const char* Path = "/saves/ann.json";

class CloudStorageTest : public ServicesTest {
protected:
    CloudStorageTest() { Cloud().SetBucket(Folder() / "bucket"); }
    // Download callbacks write to _news, so the engine stops while that member still exists.
    ~CloudStorageTest() override { StopEngine(); }

    void Download(std::string_view path, const CancellationToken& token = {}) {
        const auto onProgress = [this](int64_t done, int64_t total) { _news.Add(fmt::format("{}/{}", done, total)); };
        Cloud().Download(path, onProgress, token, [this](const ServiceResult& result, const Bytes& bytes) {
            _news.Add(result.IsOk() ? ToText(bytes) : std::string(ToString(result.status)));
        });
    }

    std::vector<std::string> News() { return _news.Take(); }

private:
    Inbox<std::string> _news;
};

TEST_F(CloudStorageTest, WhatGoesUpComesDownWithProgress) {
    Download(Path);
    Cloud().Upload(Path, ToBytes("fish"), Note());
    Cloud().SetProgressReports(2);
    // Two reports over ten seconds fall at 5 s and 10 s. After 6 s only "2/4" is there; "4/4" and
    // the text come with the end.
    Cloud().Downloads.Queue({Reply::Late(10s)});
    Download(Path);

    RunSeconds(6);
    EXPECT_THAT(News(), ElementsAre("NotFound", "2/4"));
    RunSeconds(4);
    EXPECT_THAT(News(), ElementsAre("4/4", "fish"));
    EXPECT_EQ(Files::ReadText(Folder() / "bucket/saves/ann.json"), "fish");
}

TEST_F(CloudStorageTest, LateUploadDoesNotOverwriteANewerOne) {
    // "new" and "failed" answer at once and "old" a second later. The old upload still reports Ok
    // but must leave the newer content alone.
    Cloud().Uploads.Queue({Reply::Late(1s), Reply::Prompt(), Reply::Fail()});
    for (const char* text : {"old", "new", "failed"}) Cloud().Upload(Path, ToBytes(text), Note());
    RunSeconds(2);
    EXPECT_THAT(Answers(), ElementsAre(Ok, Failed, Ok));
    EXPECT_EQ(Files::ReadText(Folder() / "bucket/saves/ann.json"), "new");
}

TEST_F(CloudStorageTest, PathThatCouldLeaveTheBucketIsRefused) {
    Files::Write(Folder() / "secret.json", "secret");
    for (const std::string& path :
         std::vector<std::string>{"/saves/../../secret.json", "../secret.json", "", "/", "a/",
                                  "/" + (Folder() / "secret.json").string(), "a\\b", std::string("a\0b", 3)}) {
        Cloud().Upload(path, ToBytes("spoilt"), Note());
        Download(path);
        EXPECT_THAT(Answers(), ElementsAre(Refused)) << path;
        EXPECT_THAT(News(), ElementsAre("Refused")) << path;
    }
    EXPECT_EQ(Files::ReadText(Folder() / "secret.json"), "secret");
}

TEST_F(CloudStorageTest, CancelledDownloadAnswersOnce) {
    for (const Reply& reply : {Reply::Stall(), Reply::Late(1s)}) {
        CancellationSource source;
        Cloud().Downloads.Queue({reply});
        Download(Path, source.Token());
        EXPECT_THAT(News(), IsEmpty());
        source.Cancel();
        // Long enough for the late reply to fall due, which must not add a second answer to
        // "Cancelled".
        RunSeconds(2);
        EXPECT_THAT(News(), ElementsAre("Cancelled"));
    }
}

TEST_F(CloudStorageTest, TroubleIsNeverTakenForAMissingObject) {
    // Puts a folder where the object's file would be. Reading it has to give Failed, since
    // NotFound would tell the caller that there is no save.
    Files::Write(Folder() / "bucket/saves/ann.json/inner", "");
    Download(Path);
    Cloud().Upload(Path, {1}, Note());
    Device::SetOnline(false);
    // This object does not exist either, but offline that cannot be known.
    Download("/saves/bob.json");
    EXPECT_THAT(News(), ElementsAre("Failed", "Offline"));
    EXPECT_THAT(Answers(), ElementsAre(Failed));
}

TEST_F(CloudStorageTest, SpecialOrEndlessCopyFailsAtOnce) {
    for (const auto& [name, kind] : OddFileCases()) {
        MakeOddFile(Folder() / "bucket/saves/ann.json", kind);
        Download(Path);
        // A regular file that is too large is still reported as under way first.
        EXPECT_EQ(News().back(), "Failed") << name;
    }
}

}  // namespace
}  // namespace Platform::Testing
