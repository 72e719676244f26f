#include "game/screens/tablet/tablet_mediator.h"

#include "game/play/planets/buy_planet_controller.h"
#include "game/screens/tablet/tablet_view.h"

namespace Purrbit {

void TabletMediator::Initialize() {
    _view.OnTryBuyPlanet.Subscribe(this, [this] {
        // The tablet is up only over a closed planet that stands still: lowered, for a move or once the planet is
        // open, it buys nothing.
        if (_tabletOpen && _buyPlanet) _buyPlanet->TryBuyPlanet();
    });
}

void TabletMediator::TabletMove(bool up) {
    if (!up && !_tabletOpen) return;
    _tabletOpen = up;
    _view.TabletMove(up);
}

void TabletMediator::SetTabletInfo(std::string_view progress, int threshold, int price) {
    _view.SetTabletInfo(progress, threshold, price);
}

}  // namespace Purrbit
