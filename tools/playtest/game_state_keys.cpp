// The keys of `state` that look into the game. Each is null until what it reads exists.
#include <nlohmann/json.hpp>

#include "framework/client/finance/i_finance_model.h"
#include "framework/client/game_states/game_state_machine.h"
#include "framework/client/sound/i_sound_service.h"
#include "framework/core/enums/enums.h"
#include "framework/ui/screens/i_screen_manager.h"
#include "game/home/model/home_model.h"
#include "game/play/cat/character.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/model/i_run_game_model.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/screens/main/main_screen_view.h"
#include "game/services/backend/authenticate_command.h"
#include "game/shell/cats/cats_model.h"
#include "platform/assets/localization.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/graphics/label.h"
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

/// The ids of the table's cats that are in `state`, in the table's order. A cat without a record is in the table's
/// state; reading the saved records leaves the profile as it was.
Json CatsIn(StoreItemState state) {
    const auto* table = FindService<CatDefinitions>();
    auto* model = dynamic_cast<IPlayerProfileModel*>(FindService<ICatsModel>());
    if (!table || !model || !IsProfileLoaded()) return {};
    const auto storage = std::dynamic_pointer_cast<CatsStorage>(model->SaveSegment());
    Json ids = Json::array();
    for (const CatDefinition& cat : table->CatSkins()) {
        StoreItemState found = cat.itemState;
        if (storage && storage->catsList) {
            for (const auto& record : *storage->catsList)
                if (record->id == cat.id) found = record->state;
        }
        if (found == state) ids.push_back(cat.id.ToString());
    }
    return ids;
}

/// The cat in the middle of the store, while the store is in the stack.
Json StoreCat() {
    const auto* screens = FindService<IScreenManager>();
    const auto* store = FindService<CatsStoreScreen>();
    const auto* table = FindService<CatDefinitions>();
    if (!screens || !store || !table || !screens->IsInStack<CatsStoreScreen>()) return {};
    return table->CatSkins().at(static_cast<size_t>(store->VisibleCatIndex())).id.ToString();
}

bool IsPurchaseRefusedOrTooDear(std::string_view message) {
    return message == "NotEnoughResourceException" || message.starts_with("Cannot purchase ");
}

/// The offer's window names the offer, and then why it was not bought.
bool IsOfferNotBought(std::string_view message) {
    constexpr std::string_view Reason = " was not bought: ";
    const size_t reason = message.find(Reason);
    return message.starts_with("[BankOfferScreen] ") && reason != std::string_view::npos &&
           IsPurchaseRefusedOrTooDear(message.substr(reason + Reason.size()));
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

/// The level title over the planet while it shows, else null.
Json LevelTitle() {
    const auto* view = FindComponent<MainScreenView>();
    if (!view) return {};
    const Label& title = view->LevelText();
    return title.IsEnabled() && title.Object().IsActiveInHierarchy() ? Json(title.Text()) : Json();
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

/// The ids of the room's records that pass the test, joined by commas: one word for `expect`.
template <class Records, class Keep, class Id>
std::string JoinIds(const Records& records, Keep keep, Id id) {
    std::string joined;
    for (const auto& record : records) {
        if (!keep(*record)) continue;
        if (!joined.empty()) joined += ',';
        joined += fmt::format("{}", id(*record));
    }
    return joined;
}

}  // namespace

void AddGameStateKeys(Playtest& playtest) {
    // What normal play logs: a device without an account signs nobody in, and plays on; a purchase can be refused or
    // too dear, as the offer's window says too; the rate-us window can be closed while another lies over it.
    playtest.Tolerate([](const LogEntry& entry) {
        const std::string_view message = entry.message;
        return AuthentificatorExtensions::IsFailureWithoutAccount(message) || IsPurchaseRefusedOrTooDear(message) ||
               IsOfferNotBought(message) || IsRateUsHiddenBelowTop(message);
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
    playtest.AddStateKey("levelTitle", LevelTitle);
    AddProfileKey<IRunGameModel>(playtest, "openPlanets", [](auto& model) {
        Json ids = Json::array();
        for (const PlanetStorage& planet : model.Planets()) {
            if (planet.isOpen) ids.push_back(fmt::format("{}", planet.id));
        }
        return ids;
    });
    AddProfileKey<IFinanceModel>(playtest, "fish", [](auto& finance) { return static_cast<int64_t>(finance.Soft()); });
    AddProfileKey<ICatsModel>(playtest, "cat", [](auto& cats) { return fmt::format("{}", cats.CurrentCat()); });
    AddProfileKey<IRunGameModel>(playtest, "deaths", &IRunGameModel::DeathCount);
    playtest.AddStateKey("ownedCats", [] { return CatsIn(StoreItemState::Open); });
    playtest.AddStateKey("coveredCats", [] { return CatsIn(StoreItemState::Invisible); });
    playtest.AddStateKey("storeCat", StoreCat);
    playtest.AddStateKey("language", [] { return Localization::CurrentLanguage(); });
    AddKey<ISoundService>(playtest, "sound", [](auto& sound) { return sound.SoundVolume() > 0; });
    AddKey<ISoundService>(playtest, "music", [](auto& sound) { return sound.MusicVolume() > 0; });
    // The item that each group of the home room shows, and every item the player owns, in stored order.
    AddProfileKey<IHomeModel>(playtest, "room", [](auto& home) {
        return JoinIds(home.GetActiveItemsIds(), [](auto&) { return true; }, [](auto& pair) { return pair.itemId; });
    });
    AddProfileKey<IHomeModel>(playtest, "roomOwned", [](auto& home) {
        return JoinIds(home.GetItems(), [](auto& item) { return item.level > 0; }, [](auto& item) { return item.id; });
    });
    AddRunKey(playtest, "angle", &RunView::angle);
    AddRunKey(playtest, "speed", &RunView::speed);
    AddRunKey(playtest, "airborne", &RunView::airborne);
    playtest.AddStateKey("threat", NextThreat);

    auto deaths = std::make_shared<DeathWatch>();
    playtest.WatchFrames([deaths] { deaths->Follow(); });
    playtest.AddStateKey("killedBy", [deaths] { return deaths->Kind(); });
}

}  // namespace Purrbit
