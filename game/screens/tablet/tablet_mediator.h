// Drives the tablet of a closed planet.
#pragma once

#include <string_view>

#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/handle.h"

namespace Purrbit {

class BuyPlanetController;
class TabletView;

class TabletMediator final : public Tracked, public IInitializable {
public:
    explicit TabletMediator(TabletView& view) : _view(view) {}
    void Inject(BuyPlanetController& buyPlanet) { _buyPlanet = &buyPlanet; }

    void Initialize() override;

    /// Raising always plays the slide; lowering only when the tablet is up.
    void TabletMove(bool up);
    /// The player's total progress, the progress that opens the planet, and its price in fish.
    void SetTabletInfo(std::string_view progress, int threshold, int price);

private:
    TabletView& _view;
    BuyPlanetController* _buyPlanet = nullptr;
    bool _tabletOpen = false;
};

}  // namespace Purrbit
