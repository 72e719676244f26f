/*
 * Answers each icon the cat collects by enabling its progress tags. Menu, note and shop enable one
 * tag and save at once; the reward enables three and returns ahead of the save.
 */
#include "game/play/menu/open_buttons_controller.h"

#include "framework/client/core/core_model.h"
#include "framework/client/profile/i_player_profile_service.h"
#include "game/play/cat/character.h"
#include "game/shell/game_progress.h"

namespace Purrbit {

OpenButtonsController::OpenButtonsController(Character& character, ICoreModel& coreModel,
                                             IPlayerProfileService& profile)
    : _coreModel(coreModel), _profile(profile) {
    // This subscription is the only way in, so the object does its work merely by being
    // constructed and kept alive.
    character.OnOpenIcon.Subscribe(this, &OpenButtonsController::OpenButton);
}

void OpenButtonsController::OpenButton(IconNames icon) {
    switch (icon) {
        case IconNames::Menu: _coreModel.EnableTag(GameProgress::MapButton, true); break;
        case IconNames::Note: _coreModel.EnableTag(GameProgress::OpenNoteButton, true); break;
        case IconNames::Shop: _coreModel.EnableTag(GameProgress::CatStoreButton, true); break;
        case IconNames::Reward:
            // Saved with the next save.
            _coreModel.EnableTag(GameProgress::TutorialReward, true);
            _coreModel.EnableTag(GameProgress::StarterPack, true);
            _coreModel.EnableTag(GameProgress::DailyBonus, true);
            return;
    }
    // Reached only by the cases that break.
    _profile.Save();
}

}  // namespace Purrbit
