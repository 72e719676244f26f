/*
 * Slides the plate between its two heights and fills in its texts. Presses are passed on as
 * OnTryBuyPlanet.
 */
#include "game/screens/tablet/tablet_view.h"

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Purrbit {

void TabletView::Start() {
    _references.button.Clicked.Subscribe(this, [this] { OnTryBuyPlanet.Raise(); });
}

void TabletView::TabletMove(bool up) {
    RectTransform& rect = _references.tabletRect;
    _references.button.SetInteractable(up);
    // An unfinished slide would otherwise keep writing the same position against the new one.
    Tweens::Kill(rect.Object());
    // The duration is the inverse of the speed: 1 / 2.3 is about 0.43 s up, 1 / 3.5 about 0.29 s
    // down.
    Tweens::AnchoredMoveY(rect, up ? 0 : YValue, 1 / (up ? SpeedUp : SpeedDown))
        .From(up ? YValue : 0)
        .SetEase(_references.tabletEase)
        .SetUnscaled();
}

void TabletView::SetTabletInfo(std::string_view progress, int threshold, int price) {
    const bool comingSoon = threshold == ComingSoonThreshold;
    _references.comingSoon.SetEnabled(comingSoon);
    _references.allText.SetActive(!comingSoon);
    _references.tabletTwo.SetActive(!comingSoon);
    // The count and price labels keep their old texts.
    if (comingSoon) return;
    _references.infoCount.SetText(fmt::format("{} / {}", progress, threshold));
    _references.buttonFishCount.SetText(std::to_string(price));
}

}  // namespace Purrbit
