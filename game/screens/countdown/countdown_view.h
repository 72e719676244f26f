// The revival window's clock and its three buttons. It starts hidden.
#pragma once

#include <vector>

#include "game/shell/purrbit.h"
#include "platform/runtime/event.h"
#include "platform/scene/component.h"

namespace Platform {
class Button;
class Label;
}  // namespace Platform

namespace Purrbit {

class CountdownTimerWidget;

// Says which ways of reviving are offered. The button that gives up is governed apart, by
// `SetLoseProgressActive`.
enum class RevivalPayType { OnlyMoney, MoneyAndAds, OnlyAds };

class CountdownView final : public Component {
public:
    // The references must outlive the view, which does not own them; the indicators are plain
    // pointers and may be null.
    struct References {
        CountdownTimerWidget& timer;
        Label& txtFishBonus;
        Button& btWatchAds;
        Label& txtFishPrice;
        Button& btPayFish;
        Button& btLoseProgress;
        SceneObject& goLoseProgress;
        /// They show that no advertisement is ready.
        std::vector<SceneObject*> indicators;
    };

    // Raised on each click without any check; the listener decides whether the click counts.
    Event<> PayClick;
    Event<> WatchAdsClick;
    Event<> LoseProgressClick;

    explicit CountdownView(References references) : _references(std::move(references)) {}

    CountdownTimerWidget& Timer() const { return _references.timer; }

    void SetTextFishPrice(int value);
    void SetTextFishBonus(int value);
    // Throws `ArgumentError` for a value outside the enum.
    void ButtonsActiveState(RevivalPayType payType);
    void SetLoseProgressActive(bool active);
    // Takes the readiness of an advertisement, not the visibility of the indicators.
    void SetIndicatorsState(bool ready);

private:
    void Awake() override;

    References _references;
};

}  // namespace Purrbit
