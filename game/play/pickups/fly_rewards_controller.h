// Pays what does not come from a level's own fish, and shows fish flying to the counter for it. Their number has
// nothing to do with the amount. Nothing here saves the profile.
#pragma once

#include <deque>
#include <memory>

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace Quorvel {
class IFinanceProcessor;
class IReward;
}  // namespace Quorvel

namespace Purrbit {

class AudioManager;
class FishRewardMove;

class FlyRewardsController final : public Component {
public:
    /// The root of `fish` is a `FishRewardMove`.
    explicit FlyRewardsController(Template fish) : _fish(std::move(fish)) {}
    void Inject(IFinanceProcessor& financeProcessor, AudioManager& audioManager);

    /// Pays half a second later, or as soon as the game goes to the background. Without a reward only the fish fly.
    void StartSpawmFish(std::shared_ptr<IReward> reward);
    /// Pays five fish at once.
    void StartSpawnFishFromGiftBag(SceneObject& bagTransform);

private:
    void OnApplicationPause(bool paused) override;

    Routine PayLater(std::shared_ptr<IReward> reward);
    void Pay(std::shared_ptr<IReward> reward);
    Routine ShowReward();
    Routine ShowGiftBag(Handle<SceneObject> bag);
    FishRewardMove& SpawnFish();

    Template _fish;
    IFinanceProcessor* _financeProcessor = nullptr;
    AudioManager* _audioManager = nullptr;
    std::deque<std::shared_ptr<IReward>> _owed;
};

}  // namespace Purrbit
