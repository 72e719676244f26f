#include "game/home/screen/top_panel_view.h"

#include <cstdint>

#include <fmt/format.h>

#include "platform/scene/scene_object.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"

namespace Purrbit {

void TopPanelView::Show() {
    Object().SetActive(true);
}

void TopPanelView::Hide() {
    Object().SetActive(false);
}

void TopPanelView::SetSoftCountText(double count) {
    // The count is cut to a whole number; a negative or oversized one is held at the ends instead of wrapping.
    const double whole = std::clamp(count, 0.0, static_cast<double>(UINT32_MAX));
    _scene.txtSoftCount.SetText(fmt::format("{0}", static_cast<uint32_t>(whole)));
}

void TopPanelView::Awake() {
    Hide();
    _connections.push_back(_scene.btSettings.Clicked.Subscribe([this] {
        if (SettingsClick) SettingsClick();
    }));
    _connections.push_back(_scene.btAddSoft.Clicked.Subscribe([this] {
        if (BuyFishClick) BuyFishClick();
    }));
}

}  // namespace Purrbit
