// The keys of `state` that look into the game. Each is null until what it reads exists.
#include <nlohmann/json.hpp>

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/core/enums/enums.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/play/cat/character.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/state/run_state_controller.h"
#include "game/shell/cats/cats_model.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_manager.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/game_lookup.h"

namespace Purrbit {
namespace {

using Json = Playtest::Json;

template <class T, class Read>
void AddKey(Playtest& playtest, std::string key, Read read) {
    playtest.AddStateKey(std::move(key), [read]() -> Json {
        const T* service = FindService<T>();
        return service ? Json(std::invoke(read, *service)) : Json();
    });
}

bool IsProfileLoaded() {
    const auto* model = FindService<IRunGameModel>();
    return model && !model->Planets().empty();
}

template <class T, class Read>
void AddProfileKey(Playtest& playtest, std::string key, Read read) {
    AddKey<T>(playtest, std::move(key),
              [read](const T& model) { return IsProfileLoaded() ? Json(std::invoke(read, model)) : Json(); });
}

template <class Read>
void AddRunKey(Playtest& playtest, std::string key, Read read) {
    playtest.AddStateKey(std::move(key), [read]() -> Json {
        const std::optional<RunView> run = ReadRun();
        return run ? Json(std::invoke(read, *run)) : Json();
    });
}

Json GameStateName(const IGameStateMachine& machine) {
    const auto type = machine.CurrentStateType();
    return type ? Json(ShortTypeName(*type)) : Json();
}

Json TopScreenName(const IScreenManager& screens) {
    const IUIScreenBase* top = screens.TopScreen();
    return top ? Json(ShortTypeName(typeid(*top))) : Json();
}

bool IsRateUsHiddenBelowTop(std::string_view message) {
    constexpr std::string_view Start = "Error hiding '";
    if (!message.starts_with(Start)) return false;
    const std::string_view rest = message.substr(Start.size());
    const std::string_view screen = rest.substr(0, rest.find('\''));
    return screen.ends_with("RateUsScreen") && rest.find("this is not top screen") != std::string_view::npos;
}

/// The nearest thing ahead that kills, in degrees that the planet has yet to turn; null when none comes.
Json NextThreat() {
    const std::optional<RunView> run = ReadRun(true);
    if (!run) return {};
    std::optional<float> nearest;
    for (const float ahead : run->threats) {
        if (ahead > 0 && (!nearest || ahead < *nearest)) nearest = ahead;
    }
    return nearest ? Json(*nearest) : Json();
}

/// Remembers the kind of the last death that the run counted, as the cat reported it.
class DeathWatch {
public:
    /// After each frame.
    void Follow() {
        Character* cat = FindComponent<Character>();
        if (cat != _cat) {
            _cat = cat;
            _connections.Clear();
            if (cat) {
                _connections.Add(cat->OnDeath.Subscribe([this](SceneObject&, EnemysNames kind) { Report(kind); }));
                // Thin ice kills a falling cat without the cat's own report.
                _connections.Add(cat->OnDobriy.Subscribe([this] { Report(EnemysNames::ThinIce); }));
            }
        }
        // The cat may report a death that the game control ignores, such as a second one in a life.
        if (const auto* model = IsProfileLoaded() ? FindService<IRunGameModel>() : nullptr) {
            if (_counted && model->DeathCount() > *_counted && _reported) _kind = Enums::ToString(*_reported);
            _counted = model->DeathCount();
        }
        _reported.reset();
    }

    const Json& Kind() const { return _kind; }

private:
    void Report(EnemysNames kind) {
        if (!_reported) _reported = kind;
    }

    const Character* _cat = nullptr;
    ConnectionSet _connections;
    std::optional<EnemysNames> _reported;
    std::optional<int> _counted;
    Json _kind;
};

}  // namespace

void AddGameStateKeys(Playtest& playtest) {
    // What normal play logs: a device without an account signs nobody in, and plays on; a purchase can be refused or
    // too dear; the rate-us window can be closed while another lies over it.
    playtest.Tolerate([](const LogEntry& entry) {
        const std::string_view message = entry.message;
        return message == "OnAuthentificationFailed(NoAccount)" || message == "NotEnoughResourceException" ||
               message.starts_with("Cannot purchase ") || IsRateUsHiddenBelowTop(message);
    });

    AddKey<IGameStateMachine>(playtest, "gameState", GameStateName);
    AddKey<RunStateController>(playtest, "runState", [](auto& run) { return Enums::ToString(run.CurrentState()); });
    AddRunKey(playtest, "uiState", &RunView::uiState);
    AddKey<IScreenManager>(playtest, "topScreen", TopScreenName);

    AddProfileKey<IRunGameModel>(playtest, "planet",
                                 [](auto& model) { return fmt::format("{}", model.CurrentPlanetId()); });
    AddProfileKey<IRunGameModel>(playtest, "level", &IRunGameModel::CurrentLevel);
    AddProfileKey<IRunGameModel>(playtest, "checkpoint",
                                 [](auto& model) { return model.CurrentPlanet().progressCheckpoint; });
    AddProfileKey<IFinanceModel>(playtest, "fish", [](auto& finance) { return static_cast<int64_t>(finance.Soft()); });
    AddProfileKey<ICatsModel>(playtest, "cat", [](auto& cats) { return fmt::format("{}", cats.CurrentCat()); });
    AddProfileKey<IRunGameModel>(playtest, "deaths", &IRunGameModel::DeathCount);
    AddRunKey(playtest, "angle", &RunView::angle);
    AddRunKey(playtest, "speed", &RunView::speed);
    AddRunKey(playtest, "airborne", &RunView::airborne);
    playtest.AddStateKey("threat", NextThreat);

    auto deaths = std::make_shared<DeathWatch>();
    playtest.WatchFrames([deaths] { deaths->Follow(); });
    playtest.AddStateKey("killedBy", [deaths] { return deaths->Kind(); });
}

}  // namespace Purrbit
