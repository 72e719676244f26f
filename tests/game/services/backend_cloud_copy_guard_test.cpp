/*
 * Checks how the guard chooses between a local save and the cloud's copy after a download has
 * failed: the copy stays owed until an answer comes, then the save with more progress wins and a
 * beaten one is kept beside it. The mark outlives guard objects and restarts, so a new guard can
 * stand for the next start.
 */
#include "game/services/backend/cloud_copy_guard.h"
#include "tests/game/services/backend_test.h"

namespace Purrbit::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

using BackendCloudCopyGuardTest = BackendProfileTest;

DownloadResult Copy(std::string_view text) {
    return {.isSuccess = true, .bytes = ToBytes(text)};
}

TEST_F(BackendCloudCopyGuardTest, AskedAgainOnlyWhileTheCopyIsOwed) {
    CloudCopyGuard guard(Profiles(), ProgressOf);
    // The arguments say whether there is a local save and whether there is a user. With nothing
    // owed, only a user without a save leads to a request. Once a copy is owed, a local save no
    // longer prevents it, but a missing user still does.
    EXPECT_TRUE(guard.MustRequest(false, true));
    EXPECT_FALSE(guard.MustRequest(true, true));
    EXPECT_FALSE(guard.MustRequest(false, false));

    guard.TakeAnswer(DownloadResult::Failed());
    EXPECT_TRUE(CloudCopyGuard::IsPending());
    EXPECT_TRUE(guard.MustRequest(true, true));
    EXPECT_FALSE(guard.MustRequest(true, false));

    // It lasts until an answer comes, across starts.
    RestartWired();
    CloudCopyGuard again(Profiles(), ProgressOf);
    EXPECT_TRUE(again.MustRequest(true, true));
    // That the cloud has no copy is an answer too and settles the debt, unlike a failed download.
    again.TakeAnswer(DownloadResult::Missing());
    EXPECT_FALSE(CloudCopyGuard::IsPending());
    RestartWired();
    EXPECT_FALSE(CloudCopyGuard::IsPending());
}

TEST_F(BackendCloudCopyGuardTest, CopyThatComesLateWinsOnlyWhenFurtherOn) {
    struct Case {
        const char* name;
        /// The save played while the copy was owed, if any.
        std::optional<int> interim;
        DownloadResult answer;
        int loaded;
        std::vector<std::string> kept;
        bool stillOwed = false;
    };
    const std::vector<Case> cases{
        {"further on", 5, Copy(ProfileJson(9)), 9, {"interim-1.Profile-007.save.kept"}},
        {"behind", 9, Copy(ProfileJson(5)), 9, {"outdone-1.Cloud.json.kept"}},
        {"level", 5, Copy(ProfileJson(5)), 5, {"outdone-1.Cloud.json.kept"}},
        {"unreadable", 5, Copy("{broken"), 5, {"unreadable-1.Cloud.json.kept"}},
        {"of no version", 5, Copy(ProfileJson(9, 0)), 5, {"unreadable-1.Cloud.json.kept"}},
        {"missing", 5, DownloadResult::Missing(), 5, {}},
        {"failed again", 5, DownloadResult::Failed(), 5, {}, true},
        {"never played", std::nullopt, Copy(ProfileJson(2)), 2, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        RestartWired(User, NewDevice());
        CloudCopyGuard(Profiles(), ProgressOf).TakeAnswer(DownloadResult::Failed());
        if (test.interim) SaveGameUtils::WriteLocalSave(ProfileJson(*test.interim));
        const std::set<std::string> before = SaveFolder();
        const Bytes interimBytes = test.interim ? Files::ReadBytes(Profiles().GetRawSaveFilePath()) : Bytes();

        CloudCopyGuard guard(Profiles(), ProgressOf);
        ASSERT_TRUE(guard.MustRequest(Profiles().ReadLocalFile(), true));
        // The result tells whether the copy became the local save: 9 against 5 gives true, 5
        // against 5 false, and a game never played counts as 0, so 2 gives true.
        EXPECT_EQ(guard.TakeAnswer(test.answer), test.loaded != test.interim.value_or(0));
        Profiles().Load();
        EXPECT_EQ(Progress(), test.loaded);
        EXPECT_EQ(CloudCopyGuard::IsPending(), test.stillOwed);

        std::vector<std::string> added;
        std::ranges::set_difference(SaveFolder(), before, std::back_inserter(added));
        EXPECT_EQ(added, test.kept);
        for (const std::string& name : added) {
            // The beaten save must be kept byte for byte: the local one as read before it was
            // replaced, or else the cloud's answer.
            const Bytes expected = name.starts_with("interim") ? interimBytes : test.answer.bytes.value();
            EXPECT_EQ(Files::ReadBytes(Device::DataFile("Data") / name), expected) << name;
        }
        // The copy of no version is set aside under the same name but logs no error. The
        // string_view makes this compare text, where two char pointers would compare addresses.
        EXPECT_EQ(TakeErrors().size(), std::string_view(test.name) == "unreadable" ? 1 : 0);
    }
}

}  // namespace
}  // namespace Purrbit::Testing
