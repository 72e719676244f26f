/*
 * Takes a player's profile through its whole round: made new or read from a file, handed to the
 * models by Load, gathered by Save, written, and exported as text. Two models take part, the core
 * one in a project container and a score in a scene container, so that the order of segments and
 * the end of a scene can be seen. ReadLocalFile or ImportFromRemote only fetches a document; the
 * models see it after Load. Wire stands in for a new start of the game, with the data folder left
 * as it is.
 */
#include <limits>

#include "framework/client/core/core_model.h"
#include "framework/client/profile/json_local_service.h"
#include "framework/client/profile/json_profile_config.h"
#include "framework/client/profile/player_profile_service.h"
#include "framework/client/profile/profile_initializer.h"
#include "framework/client/storage/encrypted_file_storage.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/core/reflection/module.h"
#include "framework/core/reflection/types.h"
#include "tests/framework/client/client_test.h"

namespace Quorvel::Testing {
namespace {

using namespace ::testing;

const std::string CoreTag = R"("$type":"Quorvel.Client.Core.Model.Storage.CoreStorage, Quorvel.Client")";
// Joins the class name given in DeclareScoreTypes and the module name under which the fixture
// registers it; a change to either has to be made here too.
const std::string ScoreTag = R"("$type":"Arcade.ScoreStorage, Arcade")";
/// The ticks at which the virtual clock starts.
const std::string StartTicks = "640290960000000000";

struct ScoreStorage final : IProfileStorageSegment {
    int score = 0;
};

// The member declared as "Score" is written as "score" in the JSON.
void DeclareScoreTypes(Module& module) {
    module.Class<ScoreStorage>("Arcade.ScoreStorage")
        .Implements<IProfileStorageSegment>()
        .Data("Score", &ScoreStorage::score);
}

// Load keeps the pointer and Save gives the same one back, so a score set through Score() changes
// the segment itself and not a copy.
struct ScoreModel final : PlayerProfileModel<ScoreStorage> {
    std::shared_ptr<ScoreStorage> storage;

    std::shared_ptr<ScoreStorage> Save() override { return storage; }
    void Load(std::shared_ptr<ScoreStorage> loaded) override { storage = std::move(loaded); }
};

struct StartingScore final : IProfileInitializer {
    ProfileSegments CreateDefault() override {
        const auto storage = std::make_shared<ScoreStorage>();
        // Differs from the zero of a plain ScoreStorage and from the scores the tests write, so a
        // 5 shows that the profile was made new.
        storage->score = 5;
        return {storage};
    }
};

class ProfileTest : public ClientTest {
protected:
    ProfileTest() {
        Types::Register("Arcade", DeclareScoreTypes);
        Wire();
    }

    /// The core model in the project's container and the score in a scene's, as new as after a start.
    void Wire() {
        // The scene's container was given the address of the project's, so it has to go before
        // emplace destroys the old project.
        UnloadScene();
        Container& project = _project.emplace();
        project.Bind<DeviceClock>().As<ITimeCheatPrevention>();
        project.Bind<StartingScore>().As<IProfileInitializer>();
        project.Bind<PlayerProfileService>().AsInterfaces();
        project.Bind<JsonProfileConfig>();
        project.Bind<JsonLocalService>().AsInterfaces();
        project.BindShared(std::make_shared<FileStorageLocation>(FileStorageLocation::DefaultOptions())).AsInterfaces();
        project.Bind<CoreModel>().AsInterfaces();
        // The project's models are resolved before the scene's, and the segments are saved in that
        // order: core, then score.
        Profile().LateResolve(project);
        _scene.emplace(&project).Bind<ScoreModel>().AsInterfaces();
        Profile().LateResolve(*_scene);
    }

    void UnloadScene() { _scene.reset(); }

    void LoadSave(const std::string& json) {
        SaveGameUtils::WriteLocalSave(json);
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(Profile().ReadLocalFile());
        Profile().Load();
    }

    IPlayerProfileService& Profile() { return _project->Resolve<IPlayerProfileService>(); }
    ICoreModel& Core() { return _project->Resolve<ICoreModel>(); }
    // Needs a living scene and a loaded score segment: without them the model or its storage is
    // null, and nothing here checks for it.
    int& Score() { return Profile().Get<ScoreModel>()->storage->score; }
    std::string Exported() { return ToText(Profile().ExportForRemote()); }

private:
    std::optional<Container> _project;
    // Declared after the project so that it is destroyed first.
    std::optional<Container> _scene;
};

TEST_F(ProfileTest, NewProfileIsSavedInRegistrationOrderAndFoundAgain) {
    EXPECT_FALSE(Profile().ReadLocalFile());
    Profile().Load();
    EXPECT_FALSE(Profile().LoadedFromSave());
    EXPECT_EQ(Profile().LoadedVersion(), BuildCode);
    Profile().Save();
    // Only what differs from its default is written: the core segment has its start time alone,
    // without the counts and flags that are still zero or false.
    EXPECT_EQ(Exported(), R"({"version":12,"time":)" + StartTicks + R"(,"segments":[{)" + CoreTag +
                              R"(,"gameFirstStartTime":)" + StartTicks + "},{" + ScoreTag + R"(,"score":5}]})");

    Core().EnableTag(ProgressTag("Map"), true);
    Core().ReportAdsWasSeen();
    Core().ReportTutorialEnemyPopup();
    Core().ReportAppFirstTimeStarted();
    Core().ReportShopFirstTimeOpened();
    Core().SetFirstEnemyDeathCount(3);
    Score() = 70;
    Profile().Save();
    EXPECT_THAT(Exported(), HasSubstr(R"("displayTagsList":["Map"],"gameFirstStartTime":)" + StartTicks +
                                      R"(,"adsSeenCount":1,"tutorialEnemiesPopupCount":1,)"
                                      R"("appWasFirstTimeStarted":true,"shopWasFirstTimeOpened":true,)"
                                      R"("firstEnemyDeathCount":3})"));
    EXPECT_EQ(Profile().GetRawSaveFilePath(), SavePath());

    Clock().Skip(TimeSpan(900));
    // New services and models hold nothing of the old ones, so all that is found from here on was
    // read from the file.
    Wire();
    EXPECT_TRUE(Profile().ReadLocalFile());
    Profile().Load();
    EXPECT_TRUE(Profile().LoadedFromSave());
    EXPECT_EQ(Score(), 70);
    EXPECT_TRUE(Core().IsTagEnabled(ProgressTag("Map")));
    EXPECT_EQ(Core().GetTicksFromFirstStart(), 900);
}

TEST_F(ProfileTest, NothingIsWrittenWithoutADocumentOrWhileSavingIsOff) {
    // Nothing was loaded yet, so there is no document to save or to export.
    Profile().Save();
    EXPECT_EQ(Exported(), "");

    Profile().Load();
    Profile().SetSavingEnabled(false);
    Profile().Save();
    EXPECT_THAT(LogLines(), Contains("[JsonLocalService] Save disabled!"));
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(ProfileTest, EveryUnreadableSaveIsKeptAndNoneReplacesAnother) {
    // writeRaw puts the bytes in place as they are, while writeText goes through the game's own
    // writer, so that there the file is sound and only its text is bad.
    const auto writeRaw = [this](Bytes bytes) { return [this, bytes] { Files::Write(SavePath(), bytes); }; };
    const auto writeText = [](std::string text) { return [text] { SaveGameUtils::WriteLocalSave(text); }; };
    const EncryptedFileStorage otherKey({128, "salt", "password", "0123456789abcdef"});
    // The raw cases are an empty file, a header cut after two of its four bytes, a header with
    // nothing behind it and a header of version 2. The texts are cut short, not an object, or have
    // a segment whose type is unknown or not given.
    const std::vector<std::function<void()>> damages{
        writeRaw({}),
        writeRaw({1, 0}),
        writeRaw({1, 0, 0, 0}),
        writeRaw({2, 0, 0, 0, 9}),
        writeText(R"({"version":12,"segm)"),
        writeText("null"),
        writeText("[]"),
        writeText(R"({"version":12,"segments":[{"$type":"Gone, Arcade"}]})"),
        writeText(R"({"version":12,"segments":[{"score":3}]})"),
        [&] { otherKey.Write(SavePath(), ToBytes(R"({"version":12})")); },
    };
    std::vector<Bytes> damaged;
    for (const auto& damage : damages) {
        damage();
        // Taken before the service reads, since reading moves the file to another name.
        damaged.push_back(Files::ReadBytes(SavePath()));
        Wire();
        EXPECT_FALSE(Profile().ReadLocalFile()) << damaged.size();
        Profile().Load();
        // Puts a good save at the path, which the next round damages again.
        Profile().Save();
        EXPECT_EQ(Score(), 5);
    }
    // Compared only after the last round, so that a later copy written over an earlier one would
    // show. Names count from 1: damaged[0] is in damaged-1, and the tenth case in damaged-10.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(Files::ReadBytes(SavePath(fmt::format("damaged-{}.Profile-012.save.kept", i + 1))), damaged[i]);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("File version mismatch: loadedVersion=2, currentVersion=1")));
}

TEST_F(ProfileTest, OddDocumentsLoad) {
    LoadSave(R"({"version":3})");
    EXPECT_EQ(Profile().LoadedVersion(), 3);
    // Without a segment the model is given null, so Score() must not be called here.
    EXPECT_EQ(Profile().Get<ScoreModel>()->storage, nullptr);
    EXPECT_EQ(Core().GetTicksFromFirstStart(), 0);

    LoadSave(R"({"version":3,"segments":[null,{)" + ScoreTag + R"(,"score":1},{)" + ScoreTag + R"(,"score":2},{)" +
             CoreTag + R"(,"displayTagsList":["A",null,"A"],"adsSeenCount":2147483647,)" +
             R"("gameFirstStartTime":-9223372036854775807}]})");
    // The null segment is skipped, and of two segments of one type the first counts.
    EXPECT_EQ(Score(), 1);
    // The start time lies so far below zero that now minus start does not fit into 64 bits; the
    // result stays at the largest value.
    EXPECT_EQ(Core().GetTicksFromFirstStart(), std::numeric_limits<int64_t>::max());
    // The count is at the largest int already and stays there, as the export below shows.
    Core().ReportAdsWasSeen();
    // "A" is listed twice, with a null between; switching it off once empties the list.
    Core().EnableTag(ProgressTag("A"), false);
    Profile().Save();
    EXPECT_THAT(Exported(), AllOf(HasSubstr(R"("displayTagsList":[],)"), HasSubstr(R"("adsSeenCount":2147483647)"),
                                  Not(HasSubstr(R"("score":2)"))));
}

TEST_F(ProfileTest, OnlyASoundCloudCopyReplacesTheHeldDocument) {
    const auto withScore = [](int version, int score) {
        return fmt::format(R"({{"version":{},"segments":[{{{},"score":{}}}]}})", version, ScoreTag, score);
    };
    SaveGameUtils::WriteLocalSave(withScore(0, 1));
    // Version 0 makes the read report false, yet the document is held: its score of 1 is found
    // further down.
    EXPECT_FALSE(Profile().ReadLocalFile());

    EXPECT_FALSE(Profile().ImportFromRemote({}));
    EXPECT_FALSE(Profile().ImportFromRemote(ToBytes(withScore(0, 2))));
    EXPECT_FALSE(Profile().ImportFromRemote(ToBytes("{broken")));
    // One error for everything up to here, although four documents were turned down.
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    // ParseRemote gives a document of its own and leaves the held one alone.
    EXPECT_EQ(Profile().ParseRemote(ToBytes(withScore(4, 3)))->FindSegment<ScoreStorage>()->score, 3);
    EXPECT_EQ(Profile().Document()->FindSegment<ScoreStorage>()->score, 1);

    EXPECT_TRUE(Profile().ImportFromRemote(ToBytes(withScore(4, 3))));
    // The import changes only the document; before this Load the score model has no storage at
    // all.
    Profile().Load();
    EXPECT_EQ(Score(), 3);
}

TEST_F(ProfileTest, SegmentOutlivesTheSceneOfItsModel) {
    Profile().Load();
    Score() = 41;
    UnloadScene();

    Profile().Save();
    EXPECT_EQ(Profile().Get<ScoreModel>(), nullptr);
    // The model is gone with its scene, but the document still has its segment with the last
    // score.
    EXPECT_THAT(Exported(), HasSubstr(R"("score":41)"));
}

TEST_F(ProfileTest, TagsChangedIsRaisedOnlyByALoadOrARealChange) {
    int changes = 0;
    const Connection counting = Core().TagsChanged.Subscribe([&changes] { ++changes; });
    Profile().Load();
    EXPECT_EQ(changes, 1);

    // Of the four calls the first switches off a tag that is not set and the third sets one that
    // is, so only the second and fourth count: 1 + 2 = 3.
    for (const bool enabled : {false, true, true, false}) Core().EnableTag(ProgressTag("Map"), enabled);
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace Quorvel::Testing
