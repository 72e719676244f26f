#include "game/play/pickups/fly_rewards_controller.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/rewards/rewards.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/pickups/fish_reward_move.h"
#include "platform/runtime/errors.h"

namespace Purrbit {
namespace {

/// After the window has begun to pay, in scaled time.
constexpr float PaymentDelay = 0.5f;
constexpr int RewardFish = 10;
constexpr int GiftBagFish = 5;
constexpr double GiftBagAmount = 5;
/// Between two fish, in scaled time.
constexpr float FishInterval = 0.05f;

}  // namespace

void FlyRewardsController::Inject(IFinanceProcessor& financeProcessor, AudioManager& audioManager) {
    _financeProcessor = &financeProcessor;
    _audioManager = &audioManager;
}

void FlyRewardsController::StartSpawmFish(std::shared_ptr<IReward> reward) {
    if (reward) {
        _owed.push_back(reward);
        StartRoutine(PayLater(std::move(reward)));
    }
    StartRoutine(ShowReward());
}

void FlyRewardsController::StartSpawnFishFromGiftBag(SceneObject& bagTransform) {
    Pay(std::make_shared<SoftCurrencyReward>(GiftBagAmount));
    StartRoutine(ShowGiftBag(bagTransform));
}

void FlyRewardsController::OnApplicationPause(bool paused) {
    // The save that follows a pause must hold what the player has been promised.
    if (!paused) return;
    for (auto owed = std::exchange(_owed, {}); auto& reward : owed) Pay(std::move(reward));
}

Routine FlyRewardsController::PayLater(std::shared_ptr<IReward> reward) {
    co_yield Wait::Seconds(PaymentDelay);
    // Paid already if the game has been to the background meanwhile.
    if (const auto owed = std::ranges::find(_owed, reward); owed != _owed.end()) {
        _owed.erase(owed);
        Pay(std::move(reward));
    }
}

void FlyRewardsController::Pay(std::shared_ptr<IReward> reward) {
    if (!_financeProcessor) throw StateError("The flying rewards have nothing to pay with");
    // Not awaited: the counter follows the fish resource, not the fish.
    _financeProcessor->ProcessAsync(RewardRef(std::move(reward))).Forget();
}

Routine FlyRewardsController::ShowReward() {
    for (int i = 0; i < RewardFish; ++i) {
        SpawnFish().StartMove(Vector3(0));
        co_yield Wait::Seconds(FishInterval);
    }
}

Routine FlyRewardsController::ShowGiftBag(Handle<SceneObject> bag) {
    // The bag can go with its level while its fish are still coming out of it.
    Vector3 from = bag->Position();
    for (int i = 0; i < GiftBagFish; ++i) {
        if (bag) from = bag->Position();
        SpawnFish().StartMoveNotCircle(from);
        co_yield Wait::Seconds(FishInterval);
    }
}

FishRewardMove& FlyRewardsController::SpawnFish() {
    SceneObject& fish = _fish.Instantiate(&Object());
    fish.SetPosition(Vector3(0));
    fish.SetRotation(0);
    auto* move = fish.GetComponent<FishRewardMove>();
    if (!move) throw ContentError(fmt::format("The reward fish \"{}\" has no flight", _fish.Name()));
    if (_audioManager) _audioManager->FishFlyFromRewardSound();
    return *move;
}

}  // namespace Purrbit
