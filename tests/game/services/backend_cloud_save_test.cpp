#include "game/services/backend/cloud_copy_guard.h"
#include "game/services/backend/firebase_manager.h"
#include "platform/device/preferences.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class BackendCloudSaveTest : public BackendProfileTest {
protected:
    ~BackendCloudSaveTest() override { StopEngine(); }

    IBackendService& Backend() { return FirebaseManager::Instance(); }
    IStorage& Storage() { return Backend().Storage(); }

    /// What the bucket holds for the user, or "" for nothing.
    std::string CloudCopy() const {
        std::error_code error;
        return std::filesystem::exists(CloudFile(), error) ? Files::ReadText(CloudFile()) : "";
    }

    /// Saves and uploads, as a pause does, and waits for the upload to have landed, if it is made.
    void SaveAndUpload() {
        Profiles().Save();
        Storage().UploadFile(Profiles().ExportForRemote());
        RunSeconds(0.5);
    }

    /// Start-up's choice of the save, with the guard.
    bool ChooseSave() {
        const CloudCopyGuard guard(Profiles(), ProgressOf);
        bool imported = false;
        if (guard.MustRequest(Profiles().ReadLocalFile(), Backend().UserId().has_value())) {
            const Task<bool> request = guard.RequestAsync(Storage(), {});
            RunUntilSettled([&request] { return request.IsCompleted(); });
            imported = request.Result();
        }
        Profiles().Load();
        return imported;
    }
};

TEST_F(BackendCloudSaveTest, ProfileUploadedAtPauseComesBackIntoAnEmptyDataFolder) {
    ASSERT_TRUE(InitializeOnce(Backend()));
    EXPECT_FALSE(ChooseSave());
    Progress() = 12;
    SaveAndUpload();
    RunUntilSettled([this] { return !CloudCopy().empty(); });

    RestartWired(User, NewDevice());
    ASSERT_TRUE(InitializeOnce(Backend()));
    EXPECT_TRUE(ChooseSave());
    EXPECT_EQ(Progress(), 12);
    EXPECT_TRUE(Profiles().LoadedFromSave());
}

TEST_F(BackendCloudSaveTest, DownloadAnswersFirstWithTheCopyThenWithItsSuccess) {
    std::vector<std::string> heard;
    const Tracked listener;
    const auto listen = [&] {
        Storage().SaveFileObtained.Subscribe(&listener, [&heard](const DownloadResult& result) {
            heard.push_back(result.bytes ? ToText(*result.bytes) : result.isSuccess ? "none" : "failed");
        });
        Backend().Initialized.Subscribe(&listener,
                                        [&heard](bool success) { heard.push_back(fmt::format("{}", success)); });
    };
    ASSERT_TRUE(InitializeOnce(Backend()));
    listen();
    RequestSaveFile(Storage());
    Files::Write(CloudFile(), "copy");
    RequestSaveFile(Storage());
    Cloud().Downloads.Queue({Reply::Fail()});
    RequestSaveFile(Storage());
    EXPECT_THAT(heard, ElementsAre("none", "true", "copy", "true", "failed", "false"));
    EXPECT_EQ(dynamic_cast<FirebaseManager&>(Backend()).SaveFile(), ToBytes("copy"));

    // Without a user nothing is asked of the cloud.
    heard.clear();
    RestartWired(std::nullopt);
    ASSERT_TRUE(InitializeOnce(Backend()));
    // Once by the account's stage, once by the whole sign-in.
    EXPECT_THAT(TakeErrors(), ElementsAre(NoAccountLine, NoAccountLine));
    listen();
    RequestSaveFile(Storage());
    EXPECT_THAT(heard, ElementsAre("none", "true"));
    EXPECT_EQ(Cloud().Downloads.Count(), 0);
}

TEST_F(BackendCloudSaveTest, UploadGoesOnlyWithAUserAndBytes) {
    Storage().UploadFile(ToBytes("early"));
    ASSERT_TRUE(InitializeOnce(Backend()));
    Storage().UploadFile({});
    RunSeconds(0.5);
    EXPECT_EQ(CloudCopy(), "");
    EXPECT_EQ(Cloud().Uploads.Count(), 0);

    Cloud().Uploads.Queue({Reply::Fail()});
    Storage().UploadFile(ToBytes("lost"));
    RunUntilSettled([this] { return !TakeErrors().empty(); });
    Storage().UploadFile(ToBytes("kept"));
    RunUntilSettled([this] { return CloudCopy() == "kept"; });

    RestartWired(std::nullopt);
    ASSERT_TRUE(InitializeOnce(Backend()));
    // Once by the account's stage, once by the whole sign-in.
    EXPECT_THAT(TakeErrors(), ElementsAre(NoAccountLine, NoAccountLine));
    Storage().UploadFile(ToBytes("anonymous"));
    RunSeconds(0.5);
    EXPECT_EQ(CloudCopy(), "kept");
    EXPECT_EQ(Cloud().Uploads.Count(), 0);
}

TEST_F(BackendCloudSaveTest, CopyThatDidNotComeIsNeverOverwrittenAndIsAskedForAgain) {
    Files::Write(CloudFile(), ProfileJson(20));
    ASSERT_TRUE(InitializeOnce(Backend()));
    Cloud().Downloads.Queue({Reply::Stall()});
    CloudCopyGuard guard(Profiles(), ProgressOf);
    ASSERT_TRUE(guard.MustRequest(Profiles().ReadLocalFile(), true));
    EXPECT_FALSE(guard.TakeAnswer(RequestSaveFile(Storage())));
    // On the disk before the new profile loads, so that a crash cannot lose it.
    EXPECT_THAT(Files::ReadText(Device::DataFile("preferences.json")), HasSubstr(CloudCopyGuard::PendingKey));
    Profiles().Load();
    Progress() = 3;
    SaveAndUpload();
    EXPECT_EQ(CloudCopy(), ProfileJson(20));
    EXPECT_EQ(Cloud().Uploads.Count(), 0);

    // The next start finds the save played meanwhile, and still asks; the copy is further on.
    RestartWired();
    ASSERT_TRUE(InitializeOnce(Backend()));
    Cloud().Downloads.Queue({Reply::Fail()});
    EXPECT_FALSE(ChooseSave());
    EXPECT_EQ(Progress(), 3);
    SaveAndUpload();
    EXPECT_EQ(CloudCopy(), ProfileJson(20));

    RestartWired();
    ASSERT_TRUE(InitializeOnce(Backend()));
    EXPECT_TRUE(ChooseSave());
    EXPECT_EQ(Progress(), 20);
    EXPECT_FALSE(CloudCopyGuard::IsPending());
    EXPECT_THAT(SaveFolder(), Contains("interim-1.Profile-007.save.kept"));
    Progress() = 21;
    SaveAndUpload();
    RunUntilSettled([this] { return CloudCopy().find(R"("progress":21)") != std::string::npos; });

    // With the copy fetched, a local save is used as it stands.
    RestartWired();
    ASSERT_TRUE(InitializeOnce(Backend()));
    const int downloads = Cloud().Downloads.Count();
    EXPECT_FALSE(ChooseSave());
    EXPECT_EQ(Cloud().Downloads.Count(), downloads);
    EXPECT_EQ(Progress(), 21);
}

TEST_F(BackendCloudSaveTest, DamagedPreferencesLoseNoCloudCopyThatWasNeverFetched) {
    // A start with no local save whose download times out: a new player plays on, up to 4, and nothing is uploaded.
    Files::Write(CloudFile(), ProfileJson(8));
    ASSERT_TRUE(InitializeOnce(Backend()));
    Cloud().Downloads.Queue({Reply::Stall()});
    EXPECT_FALSE(ChooseSave());
    Progress() = 4;
    SaveAndUpload();

    // The preferences, which held the mark, are damaged; the next start sets them aside.
    Files::Write(Device::DataFile("preferences.json"), "{\"CloudCopyGuard.downloadPending\": 1,");
    RestartWired();
    ASSERT_TRUE(InitializeOnce(Backend()));
    Cloud().Downloads.Queue({Reply::Fail()});
    EXPECT_FALSE(ChooseSave());
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Progress(), 4);
    SaveAndUpload();
    EXPECT_EQ(CloudCopy(), ProfileJson(8));
    EXPECT_EQ(Cloud().Uploads.Count(), 0);

    // Still owed at the start after, whose preferences are sound; the copy then comes and wins.
    RestartWired();
    ASSERT_TRUE(InitializeOnce(Backend()));
    EXPECT_TRUE(ChooseSave());
    EXPECT_EQ(Progress(), 8);
    EXPECT_FALSE(CloudCopyGuard::IsPending());
    EXPECT_THAT(SaveFolder(), Contains("interim-1.Profile-007.save.kept"));
}

TEST_F(BackendCloudSaveTest, AnswerThatComesAfterTheWaitWasCalledOffIsStillTaken) {
    ASSERT_TRUE(InitializeOnce(Backend()));
    Cloud().Downloads.Queue({Reply::Fail(ServiceStatus::Failed, 1s)});
    CancellationSource cancellation;
    const Task<bool> request = CloudCopyGuard(Profiles(), ProgressOf).RequestAsync(Storage(), cancellation.Token());
    cancellation.Cancel();
    RunFrames();
    EXPECT_THROW(request.Result(), CancelledError);
    RunUntilSettled([] { return CloudCopyGuard::IsPending(); });
}

}  // namespace
}  // namespace Purrbit::Testing
