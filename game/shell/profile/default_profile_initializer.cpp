/*
 * Builds the segments that need a starting value other than their type's own. Only these three are
 * returned; the history, for one, is left to its model, which makes an empty storage when it gets
 * none.
 */
#include "game/shell/profile/default_profile_initializer.h"

#include "framework/client/finance/player_finance_storage.h"
#include "game/play/model/run_game_storage.h"
#include "game/shell/cats/cats_storage.h"

namespace Purrbit {
namespace {

const DbEntityId FirstPlanet{"One"};
const DbEntityId FirstCat{"Marcus"};

}  // namespace

ProfileSegments DefaultProfileInitializer::CreateDefault() {
    auto finance = std::make_shared<PlayerFinanceStorage>();
    // Listed with 0, so that the currency has an entry from the start.
    finance->resources = {{GameResourceId::SoftCurrency(), 0}};

    auto run = std::make_shared<RunGameStorage>();
    run->currentPlanet = FirstPlanet;

    auto cats = std::make_shared<CatsStorage>();
    cats->currentCat = FirstCat;

    return {std::move(finance), std::move(run), std::move(cats)};
}

}  // namespace Purrbit
