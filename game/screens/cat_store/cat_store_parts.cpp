/*
 * Implements the small parts from which the cat store's view is put together. Each changes only
 * the scene objects it was given; the dots are the exception, being made anew from a template for
 * the number of cats.
 */
#include "game/screens/cat_store/cat_store_parts.h"

#include <algorithm>

#include "game/play/effects/circle_selector.h"
#include "platform/runtime/log.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/sprite_image.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {
namespace {

const char* NameOf(PayButtonsStates state) {
    switch (state) {
        case PayButtonsStates::Choice: return "Choice";
        case PayButtonsStates::OpenCloth: return "OpenCloth";
        case PayButtonsStates::OnlyAds: return "OnlyAds";
        case PayButtonsStates::OnlyFish: return "OnlyFish";
        case PayButtonsStates::FishAndAds: return "FishAndAds";
    }
    // Reached only by a value outside the enum, such as the unused number 2.
    return "?";
}

}  // namespace

void ButtonsPanelComponent::ActivateButtons(PayButtonsStates state) const {
    Log::Info(NameOf(state));
    const auto row = std::ranges::find(_saveStates, state, &ButtonsStateModel::stateName);
    if (row == _saveStates.end()) return;
    // Stops at the shorter list, so buttons without a flag keep their state.
    for (size_t i = 0; i < _bts.size() && i < row->activeStates.size(); ++i) _bts[i]->SetActive(row->activeStates[i]);
}

void ChoiceButtonComponent::SetState(bool on) {
    // IsOn reads this alpha back and compares it with exactly 1, so the lit value must stay 1.
    _color.a = on ? 1 : 0.35f;
    _scene.imgCircle.SetEnabled(on);
    _scene.imgMiddle.SetColor(_color);
    _scene.imgMiddle.Object().SetLocalScale(on ? 0.6f : 0.3f);
}

void PanelStoreItemInfoComponent::SetInfo(std::string text) const {
    txtInfo.SetText(std::move(text));
}

void PanelStoreItemInfoComponent::SetStatus(std::string text) const {
    txtStatus.SetText(std::move(text));
}

void PanelStoreItemInfoComponent::SetWatchAdsNumber(std::string text) const {
    txtWatchAdsNumber.SetText(std::move(text));
}

void PanelStoreItemInfoComponent::SetFishCost(std::string text) const {
    txtFishCost.SetText(std::move(text));
}

void SelectorsComponent::SpawnCharactersSelectors(int count) {
    for (SceneObject* child : _scene.skinsSelectorParent.Children()) child->Destroy();
    _skinsSelectors.clear();
    // Centres the row on its parent. With a spacing of 58, three dots stand at -58, 0 and 58, and
    // four at -87, -29, 29 and 87.
    const float first = -_scene.spacing * static_cast<float>(count - 1) / 2;
    for (int i = 0; i < count; ++i) {
        SceneObject& dot = _scene.circleTemplate.Instantiate(&_scene.skinsSelectorParent);
        RectTransform::Of(dot).SetAnchoredPosition({first + _scene.spacing * static_cast<float>(i), 0});
        _skinsSelectors.push_back(dot.GetComponent<CircleSelector>());
        // Each dot starts dim. The call must follow the push_back, because SetAlpha looks the dot
        // up by index.
        SetAlpha(true, i);
    }
}

void SelectorsComponent::SetAlpha(bool low, int index) const {
    // An index out of range throws; a negative one becomes a huge size_t and throws as well.
    _skinsSelectors.at(static_cast<size_t>(index))->SetAlpha(low);
}

void SelectorsComponent::AllSelectorsLow() const {
    for (CircleSelector* dot : _skinsSelectors) dot->SetAlphaLow();
}

}  // namespace Purrbit
