/*
 * Connects freshly spawned pickups with the game: fish, gifts, icons and story notes.
 * SubscribeToFishEvent finds out which kind an object is and hands it to the matching method,
 * which gives it its id, its target on the main screen or its callback. Targets are interface
 * positions that ToWorld turns into world positions. When a fish arrives, its callback pays the
 * reward; when a note is taken, its part goes into the history.
 */
#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/rewards/rewards.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/control/game_control.h"
#include "game/play/objects/open_icon_component.h"
#include "game/play/pickups/fish_mover_component.h"
#include "game/play/pickups/gift_component.h"
#include "game/play/pickups/history_part_moving.h"
#include "game/screens/main/main_screen_data_provider.h"
#include "game/shell/game_progress.h"
#include "game/shell/history/history_model.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"

namespace Purrbit {
namespace {

/// The icons' ids, and the tags that make each one superfluous.
constexpr std::string_view MapIcon = "OM";
constexpr std::string_view NoteIcon = "ON";
constexpr std::string_view StoreIcon = "OS";
constexpr std::string_view RewardIcon = "SP";

}  // namespace

// The first component found decides, inactive ones included. The order matters for an icon that
// also carries a HistoryPartMoving: it is treated as an icon, and WireIcon sets the note's target
// itself.
void GameControl::SubscribeToFishEvent(SceneObject& pickUp, const std::string& id) {
    if (auto* fish = pickUp.GetComponentInChildren<FishMoverComponent>(Search::IncludeInactive)) {
        WireFish(*fish);
    } else if (auto* gift = pickUp.GetComponentInChildren<GiftComponent>(Search::IncludeInactive)) {
        gift->SetId(id);
    } else if (auto* icon = pickUp.GetComponentInChildren<OpenIconComponent>(Search::IncludeInactive)) {
        WireIcon(pickUp, *icon, id);
    } else if (auto* note = pickUp.GetComponentInChildren<HistoryPartMoving>(Search::IncludeInactive)) {
        WireNote(*note, id);
    }
}

void GameControl::WireFish(FishMoverComponent& fish) {
    // The target is worked out once, at wiring, and doesn't follow the panel if that moves later.
    fish.SetPoint(ToWorld(_mainScreenData->FishPanelPosition()));
    fish.FishEndPosition = [this] { FishEndMove(); };
}

void GameControl::WireIcon(SceneObject& pickUp, OpenIconComponent& icon, const std::string& id) {
    const auto unlocked = [this](const ProgressTag& tag) { return _coreModel->IsTagEnabled(tag); };
    // Of the icons, just these two get a target to fly to; the others need no wiring unless they
    // are superfluous.
    const bool flies = id == NoteIcon || id == StoreIcon;
    // Each id is paired with its own tag, so an unlocked map button removes the map icon and
    // leaves the store icon alone.
    const bool superfluous = (id == MapIcon && unlocked(GameProgress::MapButton)) ||
                             (id == NoteIcon && unlocked(GameProgress::OpenNoteButton)) ||
                             (id == StoreIcon && unlocked(GameProgress::CatStoreButton)) ||
                             (id == RewardIcon && unlocked(GameProgress::TutorialReward));
    if (superfluous) {
        icon.Des();
    } else if (flies) {
        if (auto* note = pickUp.GetComponentInChildren<HistoryPartMoving>(Search::IncludeInactive)) {
            note->SetPoint(ToWorld(_mainScreenData->MapButtonPosition()));
        }
    }
}

void GameControl::WireNote(HistoryPartMoving& note, const std::string& id) {
    // A part that the player already has is shown closed and gets neither a subscription nor a
    // target.
    if (_history->HaveInHistory(id)) {
        note.SetCloseState();
        return;
    }
    // The flag is shared with the callback because it must outlive this call and keep its value
    // between events.
    auto found = std::make_shared<bool>(false);
    note.TakePartHistory.Subscribe(&note, [this, found](const std::string& partId) {
        // The first event sets the flag and goes on; any repeat from the same note stops here.
        if (std::exchange(*found, true)) return;
        // The history is asked again because the part may have been added between the spawn and
        // the pickup.
        if (!_history->HaveInHistory(partId)) _history->AddToHistory(partId);
    });
    note.SetId(id);
    note.SetPoint(ToWorld(_mainScreenData->MapButtonPosition()));
}

// The interface and the world have separate cameras, so the position goes through the screen point
// that both share.
Vector3 GameControl::ToWorld(Vector3 interfacePosition) const {
    Vector3 world = _worldCamera->ScreenToWorldPoint(_uiCamera->WorldToScreenPoint(interfacePosition));
    // The camera's depth is dropped, which puts the target on the plane z = 0.
    world.z = 0;
    return world;
}

void GameControl::FishEndMove() {
    // One fish pays one unit. The payment isn't awaited, so the sound and the event don't wait for
    // it.
    _finance->ProcessAsync(SoftCurrencyReward(1)).Forget();
    _audio->FishSound(false);
    FishReceived.Raise();
}

void GameControl::TakeFish() {
    _audio->FishSound(true);
}

}  // namespace Purrbit
