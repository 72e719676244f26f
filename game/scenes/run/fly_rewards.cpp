#include "game/scenes/run/fly_rewards.h"

#include "framework/client/finance/i_finance_processor.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/pickups/fish_reward_move.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace Purrbit {
namespace {

/// Where the fish counter of the main screen stands, as a share of the screen from its lower left.
constexpr Vector3 CounterOnScreen{0.83f, 0.945f, 0};
/// Flights a second.
constexpr float FlightSpeed = 1.4f;
/// In front of all that the run shows.
constexpr int FishOrder = 20;

}  // namespace

FlyRewardsController& AddFlyRewards(SceneObject& parent, const Camera& camera) {
    const Handle<const Camera> seen = camera;
    const Template fish("RewardFish", [seen](SceneObject& root) {
        root.AddComponent<SkeletonRenderer>(SkeletonData::Get("fish", "Fish"), FishOrder);
        // The camera zooms between the menu and the run, so the counter's place is found when the fish appears.
        const Vector3 counter = seen ? seen->ViewportToWorldPoint(CounterOnScreen) : Vector3(0);
        root.AddComponent<FishRewardMove>({
            .speed = FlightSpeed,
            .point = {counter.x, counter.y, 0},
            .fishScaleCurve = Curve{{0, 0.4f}, {0.2f, 1.2f}, {0.8f, 1}, {1, 0.5f}},
        });
    });
    return parent.CreateChild("Fly rewards").AddComponent<FlyRewardsController>(fish);
}

}  // namespace Purrbit
