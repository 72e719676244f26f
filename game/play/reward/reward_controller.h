// The reward window: a gift pops up over the stopped planet, waits for a tap, opens, and lets fish fly to the counter.
// It keeps the run in `WaitMove` meanwhile, and runs in real time. At the close it gives back the state that it found,
// unless the run has gone on by itself, and the planet turns again at 60 degrees a second in the level's direction.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/play/menu/icon_names.h"
#include "game/play/state/run_state_type.h"
#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/scene/component.h"
#include "platform/tween/ease.h"

namespace Platform {
class Animator;
}

namespace Quorvel {
class IFinanceProcessor;
class IReward;
}  // namespace Quorvel

namespace Purrbit {

class AudioManager;
class Character;
class FlyRewardsController;
class GameControl;
class IRateUsController;
class RunStateController;

class RewardController final : public Component {
public:
    struct References {
        /// Active while the window is open. It holds the panel, and keeps taps from all that lies behind. The
        /// controller is on another object, which stays active.
        SceneObject& window;
        /// The panel, which scales in and out.
        SceneObject& transformParent;
        Animator& giftAnimatorController;
        /// Asks for the tap.
        SceneObject& prompt;
        /// The ease and the seconds of popping in, and of popping out.
        Ease outInvisible = Ease::InBack;
        float duration = 0;
        Ease inInvisible = Ease::InBack;
        float outDuration = 0.2f;
    };

    explicit RewardController(References references) : _scene(references) {}
    void Inject(IRateUsController& rateUsController, GameControl& gameControl, Character& character,
                RunStateController& runStateController, Keyed<Animator, Named("Character")> animator,
                FlyRewardsController& flyRewardsController, AudioManager& audioManager, IFinanceProcessor& finance);

    /// Opens the window: at once, or when the run is no longer busy. Without a reward the fish only fly.
    void VisibleEffect(std::shared_ptr<IReward> reward, bool tryOpenRateUs);
    /// The cat has touched that icon.
    void OpenButton(IconNames icon);

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    Routine Present(std::shared_ptr<IReward> reward, bool tryOpenRateUs);
    void HoldRun();
    Routine OpenGift(std::shared_ptr<IReward> reward);
    void InVisibleEffect(bool tryOpenRateUs);
    void Com(bool tryOpenRateUs);

    References _scene;
    IRateUsController* _rateUsController = nullptr;
    GameControl* _gameControl = nullptr;
    Character* _character = nullptr;
    RunStateController* _runStateController = nullptr;
    Animator* _animator = nullptr;
    FlyRewardsController* _flyRewardsController = nullptr;
    AudioManager* _audioManager = nullptr;
    IFinanceProcessor* _finance = nullptr;

    /// What the open window gives back. None once the run has gone on by itself, as when the cat dies under it.
    std::optional<RunStateType> _foundState;
    /// The rewards that have been earned and not yet handed over.
    std::vector<std::shared_ptr<IReward>> _owed;
};

}  // namespace Purrbit
