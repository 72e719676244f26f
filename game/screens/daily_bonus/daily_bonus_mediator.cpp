/*
 * Keeps the daily bonus's label current and buys the bonus on a click. `Initialize` must come
 * before the first `Tick` or click, since it finds the offer that both use. `UpdateView` asks the
 * bank each time whether the offer can be bought, so the label holds no state of its own beyond
 * the cached translation.
 */
#include "game/screens/daily_bonus/daily_bonus_mediator.h"

#include <algorithm>

#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/text/time_extensions.h"
#include "framework/db/game_configs.h"
#include "game/play/reward/reward_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/screens/daily_bonus/daily_bonus_view.h"
#include "game/shell/offer_ids.h"
#include "platform/assets/localization.h"
#include "platform/runtime/time.h"

namespace Purrbit {
namespace {

constexpr std::string_view OpenTerm = "All/openR";
constexpr double RedrawSeconds = 1;

}  // namespace

DailyBonusMediator::DailyBonusMediator(DailyBonusView& view, IGameConfigs& gameConfigs, IBankItemController& bank,
                                       RewardController& rewardController, RunStateController& runState)
    : _view(view), _gameConfigs(gameConfigs), _bank(bank), _rewardController(rewardController), _runState(runState) {
    _view.Click.Subscribe(this, [this] { GetRewardAsync().Forget(); });
}

void DailyBonusMediator::Initialize() {
    _bankItem = &_gameConfigs.Get<BankItemDefinition>(OfferIds::DailyBonus);
    Localization::Relocalized().Subscribe(this, &DailyBonusMediator::LanguageChanged);
    LanguageChanged();
}

void DailyBonusMediator::LanguageChanged() {
    // Translated once per language, so that the redraw each second needs no lookup.
    _openText = Localization::Translate(OpenTerm);
    UpdateView();
}

void DailyBonusMediator::UpdateView() {
    // Every redraw restarts the second, also one caused by a change of language or a purchase.
    _lastUpdateTime = Time::Real();
    float remainSec = 0;
    if (_bank.CanPurchase(*_bankItem, remainSec)) {
        _view.SetText(_openText);
    } else {
        // Something other than a timer may hold it back, and then it must not read as due.
        const double seconds = std::max(1.0, static_cast<double>(remainSec));
        _view.SetText(TimeExtensions::ToLocalizedFormattedString(FromSeconds(seconds), true));
    }
}

void DailyBonusMediator::Tick() {
    // Real time keeps the label counting while the time scale is 0.
    if (Time::Real() - _lastUpdateTime >= RedrawSeconds) UpdateView();
}

Task<> DailyBonusMediator::GetRewardAsync() {
    // A slide, a death or a window under way would be left waiting for good by the reward window.
    if (_runState.IsBusy() || !_bank.CanPurchase(*_bankItem)) co_return;
    co_await _bank.BuyItemAsync(*_bankItem, PurchaseOptions::None);
    _rewardController.VisibleEffect(nullptr, true);
    // Redrawn at once, so that the label does not offer the taken bonus until the next tick.
    UpdateView();
}

}  // namespace Purrbit
