#include <algorithm>

#include "game/play/definitions/cat_definitions.h"
#include "game/screens/cat_store/cat_store_run.h"
#include "game/screens/cat_store/cat_store_view.h"
#include "game/screens/cat_store/cats_store_screen.h"
#include "game/shell/cats/cats_model.h"
#include "platform/assets/localization.h"

namespace Purrbit {
namespace {

/// The rig's controller in which a cat stands still, when it has one.
constexpr std::string_view StoreController = "Store";

/// The store's slots: before the cat shown, the cat shown, after it.
constexpr int LeftSlot = 1;
// These numbers hold in the home order only. After a left turn the middle may be slot 1, so
// TurnPage asks the view for the spare slot instead.
constexpr int MiddleSlot = 2;
constexpr int RightSlot = 3;

}  // namespace

void CatsStoreScreen::TurnPage(bool right) {
    if (IsBusy()) return;
    _run.PlayButtonClick();
    // Both indices are needed as they were before the turn. With 5 cats and cat 4 shown, a right
    // turn loads cat 1 into the spare slot, and then cat 0 becomes the visible one.
    SetNewCat(_view.GetNewItemIndex(), GetNewCatIndex(right));
    _view.SetSelectorAlpha(true, _visibleCatIndex);
    _visibleCatIndex = Wrap(_visibleCatIndex + (right ? 1 : -1));
    _view.SetSelectorAlpha(false, _visibleCatIndex);
    // Comes after the index has moved, because the incoming panel is filled from VisibleCatDef.
    SetNewItemInfo(right);
    _view.CatMoving(right);
}

int CatsStoreScreen::GetNewCatIndex(bool right) const {
    return Wrap(_visibleCatIndex + (right ? 2 : -2));
}

void CatsStoreScreen::SetNewItemInfo(bool right) {
    _view.SetDuplicateInfo(Localization::Translate(VisibleCatDef().infoKey));
    _view.MoveSetItemInfo(right ? -1 : 1);
    SetDuplicateButtons();
}

// The current panel gets the new cat's content while still off screen, and only then do both jump
// back, so the old text does not flash up in the centre.
void CatsStoreScreen::SetStandardState() {
    _moving = false;
    SetCurrentButtons();
    SetInfo();
    _view.SetStoreItemInfoToStartPositions();
}

void CatsStoreScreen::SetInfo() {
    _view.SetCurrentInfo(Localization::Translate(VisibleCatDef().infoKey));
}

void CatsStoreScreen::SetSprites() {
    SetNewCat(LeftSlot, Wrap(_visibleCatIndex - 1));
    SetNewCat(RightSlot, Wrap(_visibleCatIndex + 1));
    SetNewCat(MiddleSlot, _visibleCatIndex);
}

void CatsStoreScreen::SetNewCat(int slot, int catIndex) {
    const CatDefinition& cat = CatAt(catIndex);
    const CatStorage& record = _catsModel.GetCat(cat.id);
    Asset<AnimatorController> controller = cat.animatorController;
    // The definition's own controller stays in use when there is no rig or the rig has none of
    // that name.
    if (const Rig* rig = cat.sceletonData.rig.get()) {
        const auto store = std::ranges::find(rig->controllers, StoreController,
                                             [](const auto& candidate) -> std::string_view { return candidate->name; });
        if (store != rig->controllers.end()) controller = *store;
    }
    _view.SetNewCat(slot, record.state, cat.sceletonData, std::move(controller), cat.id.ToString());
}

void CatsStoreScreen::SetCharSelectors() {
    // No other dot is dimmed here, as Hide has lowered them all.
    _view.SetSelectorAlpha(false, _visibleCatIndex);
}

}  // namespace Purrbit
