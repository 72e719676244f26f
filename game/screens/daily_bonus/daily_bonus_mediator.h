// Drives the daily bonus's button: counts down to the next bonus, and takes it. The bonus is an offer of the shop.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/task.h"

namespace Quorvel {
class IBankItemController;
class IGameConfigs;
struct BankItemDefinition;
}  // namespace Quorvel

namespace Purrbit {

class DailyBonusView;
class RewardController;
class RunStateController;

class DailyBonusMediator final : public Tracked, public IInitializable, public ITickable {
public:
    DailyBonusMediator(DailyBonusView& view, IGameConfigs& gameConfigs, IBankItemController& bank,
                       RewardController& rewardController, RunStateController& runState);

    void Initialize() override;
    void Tick() override;

    /// Nothing happens before the bonus is due, or while the run is busy.
    Task<> GetRewardAsync();

private:
    void LanguageChanged();
    void UpdateView();

    DailyBonusView& _view;
    IGameConfigs& _gameConfigs;
    IBankItemController& _bank;
    RewardController& _rewardController;
    RunStateController& _runState;

    const BankItemDefinition* _bankItem = nullptr;
    std::string _openText;
    /// In real time.
    double _lastUpdateTime = 0;
};

}  // namespace Purrbit
