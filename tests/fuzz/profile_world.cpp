/*
 * Builds one small game with its containers, definitions and profile, on a virtual clock and in a
 * data folder of its own. The caller puts a save file in place and loads the profile, then
 * PlayAndSave runs a level, saves, and requires that the saved and exported profiles read back.
 * World() keeps the same game from one input to the next, so state that a caller does not replace
 * carries over.
 */
#include "tests/fuzz/profile_world.h"

#include <cstdlib>

#include <fmt/format.h>

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/storage/file_storage_location.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/core/reflection/types.h"
#include "framework/db/game_configs.h"
#include "framework/ui/ui_module.h"
#include "game/home/definitions/home_definitions.h"
#include "game/home/model/home_model.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/scenes/objects/level_templates.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/history/history_model.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/text_asset.h"
#include "platform/device/device.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "platform/runtime/tasks.h"
#include "tests/game/support/profile_project.h"

namespace Purrbit::Fuzzing {
namespace {

constexpr int BuildCode = 7;

void Require(bool holds, const char* what) {
    if (holds) return;
    fmt::print(stderr, "Broken: {}\n", what);
    std::abort();
}

// A function of its own, so that the templates are registered before the planets load even in the
// initializer list.
PlanetDefinitions LoadPlanets() {
    RegisterLevelTemplates();
    return PlanetDefinitions::Load();
}

std::filesystem::path SavePath() {
    return FileStorageLocation(FileStorageLocation::DefaultOptions()).GetFileNameForWrite(StorageGlobals::FileName);
}

}  // namespace

ProfileWorld::ProfileWorld()
    : _engine(std::make_unique<Engine>(_clock, MakeSeededRandom(1))),
      _cats(CatDefinitions::Load()),
      _planets(LoadPlanets()) {
    Device::SetDataFolder(_folder.Path());
    // Saved segments name their class and module, as in "RunGameStorage, GameModule", so the types
    // have to be known before a profile is read.
    ClientModuleExtensions::RegisterClientTypes();
    Quorvel::Types::Register("GameModule", DeclareRunGameTypes);
    Quorvel::Types::Register("GameModule", DeclareCatsStorage);
    Quorvel::Types::Register("GameModule", DeclareHistoryStorage);
    Quorvel::Types::Register("GameModule", DeclareCatReward);
    Quorvel::Types::Register("GameModule", DeclareHomeDefinitions);
    Quorvel::Types::Register("GameModule", DeclareHomeStorage);
    // The doubled braces come out as single ones: {"versionString": "1.0", "versionCode": 7}.
    Assets().Add<TextAsset>("version", [] {
        return TextAsset{.text = fmt::format(R"({{"versionString": "1.0", "versionCode": {}}})", BuildCode)};
    });

    Container& project = _project.emplace();
    Testing::InstallProfileProject(project, _cats, _planets);
    Profile().LateResolve(project);
    project.Resolve<IFinanceProcessor>().LateResolve(project);
    // The home room's model checks its segment against these tables.
    const Task<> tables = project.Resolve<IGameConfigs>().LoadDataAsync(nullptr, {});
    while (!tables.IsCompleted()) RunFrames(1);
    tables.Result();

    Container& scene = _scene.emplace(&project);
    scene.Bind<RunGameModel>().AsInterfaces();
    scene.Bind<CatsModel>().AsInterfaces();
    scene.Bind<HistoryModel>().AsInterfaces();
    scene.Bind<CatRewardProcessor>().AsInterfaces();
    scene.Bind<HomeModel>().AsInterfaces();
    // The profile and the finance processor were resolved against the project already; this second
    // pass lets them reach the models bound in the scene.
    Profile().LateResolve(scene);
    project.Resolve<IFinanceProcessor>().LateResolve(scene);
}

ProfileWorld::~ProfileWorld() {
    // The reverse of the building order: the scene was given the address of the project, and both
    // were made while the engine existed.
    _scene.reset();
    _project.reset();
    _engine.reset();
}

void ProfileWorld::SetSaveFile(std::span<const uint8_t> file) const {
    const std::filesystem::path path = SavePath();
    // The whole folder goes, so nothing that an earlier input left beside the save is found; an
    // empty input then stands for no file at all.
    std::filesystem::remove_all(path.parent_path());
    if (!file.empty()) Files::Write(path, file);
}

void ProfileWorld::SetSaveText(std::string_view profileJson) const {
    std::filesystem::remove_all(SavePath().parent_path());
    // Takes the profile as JSON and leaves the file's format to the game's own writer, where
    // SetSaveFile puts raw bytes.
    SaveGameUtils::WriteLocalSave(profileJson);
}

// Needs a loaded profile. The values read are thrown away: what counts is that reading them does
// not fail on whatever the input left in the models.
void ProfileWorld::PlayAndSave() {
    IRunGameModel& run = _scene->Resolve<IRunGameModel>();
    ICatsModel& cats = _scene->Resolve<ICatsModel>();
    IHistoryModel& history = _scene->Resolve<IHistoryModel>();
    IFinanceModel& fish = _project->Resolve<IFinanceModel>();

    // What the run reads as it starts, and what a level and a death change.
    (void)run.CurrentPlanetDef();
    (void)run.CalcTotalProgress();
    for (int index = 0; index < static_cast<int>(run.Planets().size()); ++index) (void)run.IsPlanetOpened(index);
    (void)run.CurrentLevelModel();
    if (run.TrajectoriesIsValid()) (void)run.CurrentTrajectoryModel();
    (void)cats.CurrentCatDef();
    (void)history.HistoryItemsCount();
    (void)fish.Soft();
    for (const auto& pair : _scene->Resolve<IHomeModel>().GetActiveItemsIds()) (void)pair->itemId;
    run.StartCurrentLevel();
    run.ReportDeath();
    run.CompleteCurrentLevel();
    RunFrames(2);

    Profile().Save();
    const Bytes exported = Profile().ExportForRemote();
    Require(!exported.empty(), "a loaded profile exports nothing");
    Require(Profile().ParseRemote(exported).has_value(), "the exported profile does not read back");
    Require(Profile().ReadLocalFile(), "the saved profile does not read back");
}

void ProfileWorld::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves by one fixed frame before each update, so nothing here depends on the speed
        // of the machine.
        _clock.Advance(VirtualClock::Frame);
        _engine->Update();
    }
}

ProfileWorld& World() {
    static ProfileWorld world;
    return world;
}

}  // namespace Purrbit::Fuzzing
