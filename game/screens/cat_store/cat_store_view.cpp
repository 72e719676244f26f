/*
 * Keeps four figures in an array ordered from left to right, and turns a page by moving them all
 * one slot and reusing the spare one at the far end. Button taps go out as events, and the screen
 * answers by calling back in. _lastSideLeft decides whether slot 2 or slot 1 is the middle, so the
 * spare slot must get its cat before CatMoving changes that flag. Hide restores the home order
 * that Show counts on.
 */
#include "game/screens/cat_store/cat_store_view.h"

#include <fmt/format.h>

#include "game/play/definitions/cat_definitions.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {
namespace {

constexpr float InfoSeconds = 0.5f;
// The home slots stand at -1000, -500, 0 and 500, so slot 2 is in the centre and slot 0 is the
// spare.
constexpr float HomeX = -1000;

}  // namespace

// _selectors is built from _scene, not from the moved-from argument, so _scene must stay declared
// before it. GoHome sorts by the ids given here.
CatStoreView::CatStoreView(References references) : _scene(std::move(references)), _selectors(_scene.selectors) {
    for (int i = 0; i < 4; ++i)
        _storeCatItems.at(static_cast<size_t>(i)) = {i, _scene.storeCatItems.at(static_cast<size_t>(i))};
}

void CatStoreView::Awake() {
    const auto wire = [this](Button& button, Event<>& callback) {
        button.Clicked.Subscribe(this, [&callback] { callback.Raise(); });
    };
    wire(_scene.btClose, CloseClick);
    wire(_scene.btLeft, LeftClick);
    wire(_scene.btRight, RightClick);
    wire(_scene.btChoice, ChoiceClick);
    wire(_scene.btFishBy, FishByClick);
    wire(_scene.btWatchAds, WatchAdsClick);
    wire(_scene.btWatchAdsCloth, WatchAdsClothClick);
    wire(_scene.btOpenBank, OpenBankClick);
    // One figure speaks for all four, since a turn moves them by the same distance. The
    // subscription belongs to the figure, not the slot, so rotating the array does not disturb it.
    _storeCatItems.front().storeItem->OnEndCatMove.Subscribe(this, [this] { SetMoving(false); });
    Object().SetActive(false);
}

void CatStoreView::Show() {
    SetActiveCages(true);
    for (int slot : {1, 3, 0}) Slot(slot).SetScaleOne();
    Slot(2).SetScaleTwo();
}

void CatStoreView::Hide() {
    SetStoreItemInfoToStartPositions();
    // An opening cut short would otherwise leave the store thinking that it still moves.
    const bool wasOpening = MiddleItem().IsOpening();
    _endOpen.Disconnect();
    for (const StoreCatItem& item : _storeCatItems) {
        item.storeItem->StopMove();
        item.storeItem->ResetOpening();
    }
    GoHome();
    SetActiveCages(false);
    StopParticle();
    SelectorsToLowAlpha();
    if (wasOpening) SetMoving(false);
}

// After one right turn from home the ids stand as 1, 2, 3, 0. The second array puts them back as
// 0, 1, 2, 3 without overwriting an entry not yet read.
void CatStoreView::GoHome() {
    std::array<StoreCatItem, 4> home;
    for (const StoreCatItem& item : _storeCatItems) home.at(static_cast<size_t>(item.id)) = item;
    _storeCatItems = home;
    for (int i = 0; i < 4; ++i) Slot(i).SetToStartPosition({HomeX + SlotWidth * static_cast<float>(i), 0});
    _lastSideLeft = true;
    _lastSideDuplicate = true;
}

// The front figure is left with the last skeleton of the list until the first page turn gives it a
// cat, as SetSprites fills slots 1 to 3.
void CatStoreView::SetSkeletonData(const std::vector<CatDefinition>& cats) {
    for (const CatDefinition& cat : cats) _storeCatItems.front().storeItem->SetSkeletonData(cat.sceletonData);
}

void CatStoreView::SetNewCat(int slot, StoreItemState state, const SkeletonData& skeleton,
                             Asset<AnimatorController> controller, std::string name) {
    StoreItem& item = Slot(slot);
    item.Slot().Object().SetName(std::move(name));
    item.SetSkeletonData(skeleton);
    item.SetAnimatorController(std::move(controller));
    switch (state) {
        case StoreItemState::Open:
            item.SetActiveCletka(false);
            item.SetClose(false);
            break;
        case StoreItemState::Visible:
            item.SetActiveCletka(true);
            item.SetClose(false);
            break;
        case StoreItemState::Invisible:
        case StoreItemState::Closed:
            item.SetActiveCletka(true);
            item.SetClose(true);
            break;
        default: break;
    }
}

// The tweens are killed first, or a running slide would write over the x set here.
void CatStoreView::SetStoreItemInfoToStartPositions() {
    Tweens::Kill(_scene.current.rect.Object());
    Tweens::Kill(_scene.duplicate.rect.Object());
    _scene.current.rect.SetAnchoredPosition({0, _scene.current.rect.AnchoredPosition().y});
    _scene.duplicate.rect.SetAnchoredPosition({-Xvalue, _scene.duplicate.rect.AnchoredPosition().y});
}

// With sign -1 the current panel runs from 0 to -1500 while the duplicate runs from 1500 to 0, so
// they stay 1500 apart. Only the duplicate's tween raises EndInfoMove, once for a slide.
void CatStoreView::MoveSetItemInfo(float sign) {
    Tweens::AnchoredMoveX(_scene.current.rect, sign * Xvalue, InfoSeconds)
        .From(0.0f)
        .SetEase(Ease::Linear)
        .SetUnscaled();
    Tweens::AnchoredMoveX(_scene.duplicate.rect, 0, InfoSeconds)
        .From(-sign * Xvalue)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete(this, [this] { EndInfoMove.Raise(); });
}

void CatStoreView::CatMoving(bool right) {
    SetMoving(true);
    _lastSideDuplicate = right;

    StoreItem& middle = MiddleItem();
    middle.SetScale(false);
    middle.SetAnimatorTrigger(CatInShopAnimationsState::Idle);

    // From home, a right turn takes slot 0 from -1000 to 1000 and makes it slot 3; the step of
    // -500 then leaves the figures at -1000, -500, 0 and 500. A left turn from home needs no
    // rotation, as the spare already waits on the left: they end at -500, 0, 500 and 1000, with
    // slot 1 in the middle.
    if (right && _lastSideLeft) {
        Slot(0).SetToStartPosition({-HomeX, 0});
        std::rotate(_storeCatItems.begin(), _storeCatItems.begin() + 1, _storeCatItems.end());
    } else if (!right && !_lastSideLeft) {
        Slot(3).SetToStartPosition({HomeX, 0});
        std::rotate(_storeCatItems.begin(), _storeCatItems.begin() + 3, _storeCatItems.end());
    }

    StoreItem& coming = Slot(right ? 2 : 1);
    coming.SetScale(true);
    coming.SetAnimatorTrigger(CatInShopAnimationsState::Hope);

    const float step = right ? -SlotWidth : SlotWidth;
    for (const StoreCatItem& item : _storeCatItems) {
        item.storeItem->Move(item.storeItem->Slot().AnchoredPosition().x + step);
    }
    // Changed last, because MiddleItem and the branches above need the side of the previous turn.
    _lastSideLeft = _lastSideDuplicate;
}

void CatStoreView::OpenCat() {
    SetMoving(true);
    StoreItem& middle = MiddleItem();
    // Subscribed before Open, so that an opening which ends at once is still heard.
    _endOpen = middle.OnEndOpenCat.Subscribe([this] {
        _endOpen.Disconnect();
        SetMoving(false);
    });
    middle.Open();
}

void CatStoreView::SetFish(int amount) const {
    _scene.txtFishValue.SetText(fmt::format("{}", amount));
}

void CatStoreView::SetIndicatorsState(bool ready) const {
    for (SceneObject* indicator : _scene.indicators) indicator->SetActive(!ready);
}

void CatStoreView::SetActiveCages(bool on) const {
    _scene.pCages.SetActive(on);
}

}  // namespace Purrbit
