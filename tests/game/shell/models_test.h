// The fixture of the tests of the shell's models: the framework's real profile, economy and screens on an empty data
// folder, with the game's tables, and the models bound in a scene's container as the core scene binds them.
#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "framework/assets/assets_module.h"
#include "framework/client/client_module.h"
#include "framework/client/core/time_cheat_prevention.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "framework/client/storage/save_game_utils.h"
#include "framework/core/reflection/types.h"
#include "framework/ui/ui_module.h"
#include "game/home/definitions/home_definitions.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/planet_definitions.h"
#include "game/play/model/run_game_model.h"
#include "game/scenes/objects/level_templates.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/history/history_model.h"
#include "game/shell/profile/default_profile_initializer.h"
#include "platform/assets/asset_catalog.h"
#include "platform/assets/text_asset.h"
#include "platform/runtime/tasks.h"
#include "platform/runtime/time.h"
#include "tests/game/support/profile_project.h"
#include "tests/support/data_folder_test.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;

inline const std::string CatsTag = R"("$type":"Client.Core.Model.Storage.CatsStorage, GameModule")";
inline const std::string HistoryTag = R"("$type":"Client.Core.Model.Storage.HistoryStorage, GameModule")";

class ModelsTest : public DataFolderTest {
protected:
    static constexpr int BuildCode = 7;

    /// Without rows, the game's table of cats.
    explicit ModelsTest(std::vector<CatDefinition> cats = {})
        : _cats(cats.empty() ? CatDefinitions::Load() : CatDefinitions(std::move(cats))) {
        ClientModuleExtensions::RegisterClientTypes();
        Quorvel::Types::Register("GameModule", DeclareRunGameTypes);
        Quorvel::Types::Register("GameModule", DeclareCatsStorage);
        Quorvel::Types::Register("GameModule", DeclareHistoryStorage);
        Quorvel::Types::Register("GameModule", DeclareCatReward);
        Quorvel::Types::Register("GameModule", DeclareHomeDefinitions);
        SetBuild();
        Wire();
    }

    ~ModelsTest() override {
        _scene.reset();
        _project.reset();
    }

    /// New services and models on the same data folder and engine, as after a start.
    void Wire() {
        _scene.reset();
        Container& project = _project.emplace();
        InstallProfileProject(project, _cats, _planets);
        Profile().LateResolve(project);
        Finance().LateResolve(project);

        Container& scene = _scene.emplace(&project);
        scene.Bind<RunGameModel>().AsInterfaces();
        scene.Bind<CatsModel>().AsInterfaces();
        scene.Bind<HistoryModel>().AsInterfaces();
        scene.Bind<CatRewardProcessor>().AsInterfaces();
        Profile().LateResolve(scene);
        Finance().LateResolve(scene);
    }

    /// Wires anew and loads what the local save holds, or a new profile.
    void Reload() {
        Wire();
        Profile().ReadLocalFile();
        Profile().Load();
    }

    /// Loads a profile whose only segment is this one.
    void LoadSegment(const std::string& segment) {
        SaveGameUtils::WriteLocalSave(fmt::format(R"({{"version":{},"segments":[{}]}})", BuildCode, segment));
        Reload();
    }

    /// The profile's JSON after a save.
    std::string Saved() {
        Profile().Save();
        return ToText(Profile().ExportForRemote());
    }

    int SaveCount() const { return static_cast<int>(std::ranges::count(LogLines(), "[PlayerProfileService] Save")); }

    Container& Project() { return *_project; }
    IPlayerProfileService& Profile() { return _project->Resolve<IPlayerProfileService>(); }
    IFinanceProcessor& Finance() { return _project->Resolve<IFinanceProcessor>(); }
    IFinanceModel& Fish() { return _project->Resolve<IFinanceModel>(); }
    ICatsModel& Cats() { return _scene->Resolve<ICatsModel>(); }
    IHistoryModel& History() { return _scene->Resolve<IHistoryModel>(); }
    IRunGameModel& Run() { return _scene->Resolve<IRunGameModel>(); }

private:
    static void SetBuild() {
        Assets().Add<TextAsset>("version", [] {
            return TextAsset{.text = fmt::format(R"({{"versionString": "1.0", "versionCode": {}}})", BuildCode)};
        });
    }

    /// The level files name the templates.
    static PlanetDefinitions LoadPlanets() {
        RegisterLevelTemplates();
        return PlanetDefinitions::Load();
    }

    CatDefinitions _cats;
    PlanetDefinitions _planets = LoadPlanets();
    std::optional<Container> _project;
    std::optional<Container> _scene;
};

}  // namespace Purrbit::Testing
