// The cat store's view: a carousel of four cat figures with the shown cat in the middle, two info panels that take
// turns (the current one, and one that slides in during a page turn), a row of dots, the fish and the cages. The
// store screen fills it and moves it; it tells of taps and of its movements. It starts hidden.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/play/definitions/store_item_state.h"
#include "game/screens/cat_store/cat_store_parts.h"
#include "game/screens/cat_store/store_item.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
}

namespace Purrbit {

struct CatDefinition;

/// A carousel slot. `id` is its place in the home order.
struct StoreCatItem {
    int id = 0;
    StoreItem* storeItem = nullptr;
};

struct CatStoreInfoPanel {
    RectTransform& rect;
    PanelStoreItemInfoComponent texts;
    ButtonsPanelComponent buttons;
    ChoiceButtonComponent choice;
};

class CatStoreView final : public Component {
public:
    struct References {
        Button& btClose;
        Button& btLeft;
        Button& btRight;
        Button& btChoice;
        Button& btFishBy;
        Button& btWatchAds;
        Button& btWatchAdsCloth;
        Button& btOpenBank;

        CatStoreInfoPanel current;
        CatStoreInfoPanel duplicate;
        SelectorsComponent::References selectors;
        /// Left to right, in their home order.
        std::array<StoreItem*, 4> storeCatItems;
        /// What holds the cages. It shows only while the store is on top.
        SceneObject& pCages;
        Label& txtFishValue;
        /// They show that no advertisement is ready.
        std::vector<SceneObject*> indicators;
    };

    /// How far the info panels travel.
    static constexpr float Xvalue = 1500;
    static constexpr float SlotWidth = 500;

    Event<bool> OnMovingChanged;
    Event<> CloseClick;
    Event<> LeftClick;
    Event<> RightClick;
    Event<> ChoiceClick;
    Event<> FishByClick;
    Event<> WatchAdsClick;
    Event<> WatchAdsClothClick;
    Event<> OpenBankClick;
    /// The incoming panel has arrived.
    Event<> EndInfoMove;

    explicit CatStoreView(References references);

    void Show();
    void Hide();

    /// Each cat's skeleton once, on one figure, before the slots get their cats.
    void SetSkeletonData(const std::vector<CatDefinition>& cats);
    void SetNewCat(int slot, StoreItemState state, const SkeletonData& skeleton, Asset<AnimatorController> controller,
                   std::string name);
    /// The slot that takes the cat coming in.
    int GetNewItemIndex() const { return _lastSideLeft ? 0 : 3; }
    int MiddleCatIndexReturner() const { return _lastSideLeft ? 2 : 1; }
    StoreItem& Slot(int index) const { return *_storeCatItems.at(static_cast<size_t>(index)).storeItem; }
    StoreItem& MiddleItem() const { return Slot(MiddleCatIndexReturner()); }

    void SetStoreItemInfoToStartPositions();
    /// -1 slides to the right, +1 to the left.
    void MoveSetItemInfo(float sign);
    void CatMoving(bool right);

    void OpenCat();
    void SetCatHappy() { MiddleItem().SetAnimatorTrigger(CatInShopAnimationsState::Happy); }
    void OpenCatCloseScreen() { MiddleItem().OpenClose(); }
    void StopParticle() { MiddleItem().StopPartycle(); }

    void SetCurrentInfo(std::string text) const { _scene.current.texts.SetInfo(std::move(text)); }
    void SetCurrentStatus(std::string text) const { _scene.current.texts.SetStatus(std::move(text)); }
    void SetCurrentAdsNumber(std::string text) const { _scene.current.texts.SetWatchAdsNumber(std::move(text)); }
    void SetCurrentFishCost(std::string text) const { _scene.current.texts.SetFishCost(std::move(text)); }
    void SetDuplicateInfo(std::string text) const { _scene.duplicate.texts.SetInfo(std::move(text)); }
    void SetDuplicateStatus(std::string text) const { _scene.duplicate.texts.SetStatus(std::move(text)); }
    void SetDuplicateAdsNumber(std::string text) const { _scene.duplicate.texts.SetWatchAdsNumber(std::move(text)); }
    void SetDuplicateFishCost(std::string text) const { _scene.duplicate.texts.SetFishCost(std::move(text)); }

    void SetFish(int amount) const;
    void SetIndicatorsState(bool ready) const;

    void SetSelectorAlpha(bool low, int index) const { _selectors.SetAlpha(low, index); }
    void SpawnCharactersSelectors(int count) { _selectors.SpawnCharactersSelectors(count); }
    void SelectorsToLowAlpha() const { _selectors.AllSelectorsLow(); }
    void ActivateCurrentButtons(PayButtonsStates state) const { _scene.current.buttons.ActivateButtons(state); }
    void ActivateDuplicateButtons(PayButtonsStates state) const { _scene.duplicate.buttons.ActivateButtons(state); }
    void SetCurrentChoice(bool on) { _scene.current.choice.SetState(on); }
    void SetDuplicateChoice(bool on) { _scene.duplicate.choice.SetState(on); }
    void SetActiveCages(bool on) const;

    const References& Scene() const { return _scene; }

private:
    void Awake() override;
    void SetMoving(bool moving) { OnMovingChanged.Raise(moving); }
    void GoHome();

    References _scene;
    SelectorsComponent _selectors;
    std::array<StoreCatItem, 4> _storeCatItems;
    bool _lastSideLeft = true;
    bool _lastSideDuplicate = true;
    Connection _endOpen;
};

}  // namespace Purrbit
