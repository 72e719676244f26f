/*
 * Fills an info panel's status, prices and buttons from the visible cat's definition and its
 * record in the model. One routine serves both panels, with a flag to pick the target: during a
 * page turn the index already names the coming cat, so the duplicate shows it first and the
 * current panel repeats it on arrival.
 */
#include <fmt/format.h>

#include "game/play/definitions/cat_definitions.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/shell/cats/cats_model.h"
#include "platform/assets/localization.h"

namespace Purrbit {

void CatsStoreScreen::SetCurrentButtons() {
    SetButtons(false);
}

void CatsStoreScreen::SetDuplicateButtons() {
    SetButtons(true);
}

void CatsStoreScreen::SetButtons(bool duplicate) {
    SetStatusText(duplicate);
    const CatDefinition& cat = VisibleCatDef();
    const CatStorage& record = _catsModel.GetCat(cat.id);
    const auto activate = [this, duplicate](PayButtonsStates state) {
        duplicate ? _view.ActivateDuplicateButtons(state) : _view.ActivateCurrentButtons(state);
    };
    const auto fishCost = [this, duplicate](std::string text) {
        duplicate ? _view.SetDuplicateFishCost(std::move(text)) : _view.SetCurrentFishCost(std::move(text));
    };

    // An owned cat offers the choice button and a covered one only its uncovering, so both return
    // before any price is written. Other states are for sale.
    switch (record.state) {
        case StoreItemState::Open: {
            activate(PayButtonsStates::Choice);
            const bool current = record.id == _catsModel.CurrentCat();
            duplicate ? _view.SetDuplicateChoice(current) : _view.SetCurrentChoice(current);
            return;
        }
        case StoreItemState::Invisible: activate(PayButtonsStates::OpenCloth); return;
        default: break;
    }
    // A coast of 500 with 1 of 3 advertisements seen gives "500" and "1/3". An adsCost of 0 means
    // fish only, and the advertisement text is then left untouched.
    fishCost(fmt::format("{}", cat.coast));
    if (cat.adsCost == 0) {
        activate(PayButtonsStates::OnlyFish);
        return;
    }
    activate(PayButtonsStates::FishAndAds);
    duplicate ? _view.SetDuplicateAdsNumber(AdsText(record, cat)) : _view.SetCurrentAdsNumber(AdsText(record, cat));
}

void CatsStoreScreen::SetStatusText(bool duplicate) {
    const CatStorage& record = _catsModel.GetCat(VisibleCatId());
    std::string text;
    // Tested first, since the current cat is normally open too and would otherwise be offered for
    // choosing.
    if (record.id == _catsModel.CurrentCat()) {
        text = " ";
    } else if (record.state == StoreItemState::Invisible) {
        text = Localization::Translate(OpenScreen);
    } else if (record.state == StoreItemState::Open) {
        text = Localization::Translate(Choose);
    } else {
        text = Localization::Translate(LetOut);
    }
    duplicate ? _view.SetDuplicateStatus(std::move(text)) : _view.SetCurrentStatus(std::move(text));
}

std::string CatsStoreScreen::AdsText(const CatStorage& record, const CatDefinition& cat) const {
    // The count is not capped, so views beyond the cost would show as they are, such as "4/3".
    return fmt::format("{}/{}", record.adsViewed, cat.adsCost);
}

}  // namespace Purrbit
