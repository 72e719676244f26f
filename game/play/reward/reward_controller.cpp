#include "game/play/reward/reward_controller.h"

#include <algorithm>

#include "framework/client/finance/i_finance_processor.h"
#include "framework/client/finance/rewards/rewards.h"
#include "game/play/audio/audio_manager.h"
#include "game/play/cat/character.h"
#include "game/play/control/game_control.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/play/state/run_state_controller.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/animation/animator.h"
#include "platform/device/input.h"
#include "platform/runtime/errors.h"
#include "platform/tween/transform_tweens.h"

namespace Purrbit {
namespace {

/// The gift's triggers.
constexpr std::string_view GiftIdle = "idle";
constexpr std::string_view GiftAction = "action";
/// The cat's.
constexpr std::string_view CatHappy = "Happy";
constexpr std::string_view CatIdle = "Idle";

/// What a Reward icon on the planet pays.
constexpr double IconFish = 100;

/// In real time, from the tap to the fish, and from the fish to the closing.
constexpr float OpeningSeconds = 1.5f;
constexpr float PayingSeconds = 2.5f;

}  // namespace

void RewardController::Inject(IRateUsController& rateUsController, GameControl& gameControl, Character& character,
                              RunStateController& runStateController, Keyed<Animator, Named("Character")> animator,
                              FlyRewardsController& flyRewardsController, AudioManager& audioManager,
                              IFinanceProcessor& finance) {
    _rateUsController = &rateUsController;
    _gameControl = &gameControl;
    _character = &character;
    _runStateController = &runStateController;
    _animator = &animator.value;
    _flyRewardsController = &flyRewardsController;
    _audioManager = &audioManager;
    _finance = &finance;
}

void RewardController::Start() {
    if (!_runStateController || !_character) throw StateError("The reward window has not been given the run");
    _scene.window.SetActive(false);
    _scene.giftAnimatorController.SetUnscaled(true);
    _character->OnOpenIcon.Subscribe(this, &RewardController::OpenButton);
    // A state that the run takes by itself while the window is open, as at a death, is not overwritten at the close.
    _runStateController->OnGameStateChange.Subscribe(this, [this](RunStateType state) {
        if (state != RunStateType::WaitMove) _foundState.reset();
    });
}

void RewardController::VisibleEffect(std::shared_ptr<IReward> reward, bool tryOpenRateUs) {
    if (!_runStateController) throw StateError("The reward window has not been given the run");
    // Owed from now on: a pause before the tap pays it.
    if (reward) _owed.push_back(reward);
    StartRoutine(Present(std::move(reward), tryOpenRateUs));
}

void RewardController::OpenButton(IconNames icon) {
    if (icon != IconNames::Reward) return;
    VisibleEffect(std::make_shared<SoftCurrencyReward>(IconFish), false);
}

void RewardController::OnApplicationPause(bool paused) {
    // The save that follows the pause must hold the gift, whether or not it has been tapped yet.
    if (!paused || !_finance) return;
    for (auto owed = std::exchange(_owed, {}); auto& reward : owed) {
        _finance->ProcessAsync(RewardRef(std::move(reward))).Forget();
    }
}

Routine RewardController::Present(std::shared_ptr<IReward> reward, bool tryOpenRateUs) {
    // A slide, a choice after a death, another window or this one: the gift waits for them.
    co_yield Wait::While([this] { return _runStateController->IsBusy() || _scene.window.IsActiveSelf(); });
    HoldRun();

    co_yield Tweens::Scale(_scene.transformParent, Vector3(1), _scene.duration)
        .From(Vector3(0))
        .SetEase(_scene.outInvisible)
        .SetUnscaled();
    co_yield OpenGift(std::move(reward));
    InVisibleEffect(tryOpenRateUs);
}

void RewardController::HoldRun() {
    if (_gameControl) _gameControl->StopPlanet();
    if (_animator) _animator->SetTrigger(CatIdle);
    _scene.giftAnimatorController.SetTrigger(GiftIdle);
    _foundState = _runStateController->CurrentState();
    _runStateController->SetCurrentState(RunStateType::WaitMove);
    _scene.transformParent.SetLocalScale(Vector3(0));
    _scene.prompt.SetActive(true);
    _scene.window.SetActive(true);
}

Routine RewardController::OpenGift(std::shared_ptr<IReward> reward) {
    _scene.giftAnimatorController.SetTrigger(GiftIdle);
    co_yield Wait::Until([] { return Input::WasPointerPressed(); });
    _scene.prompt.SetActive(false);

    if (_audioManager) _audioManager->OpenRewardSound();
    if (_animator) _animator->SetTrigger(CatHappy);
    _scene.giftAnimatorController.SetTrigger(GiftAction);
    co_yield Wait::RealSeconds(OpeningSeconds);

    // Paid already if the game has been to the background meanwhile; the fish fly all the same.
    if (const auto owed = std::ranges::find(_owed, reward); owed != _owed.end()) {
        _owed.erase(owed);
    } else {
        reward = nullptr;
    }
    if (_flyRewardsController) _flyRewardsController->StartSpawmFish(std::move(reward));
    co_yield Wait::RealSeconds(PayingSeconds);
}

void RewardController::InVisibleEffect(bool tryOpenRateUs) {
    Tweens::Scale(_scene.transformParent, Vector3(0), _scene.outDuration)
        .From(Vector3(1))
        .SetEase(_scene.inInvisible)
        .SetUnscaled()
        .OnComplete(this, [this, tryOpenRateUs] { Com(tryOpenRateUs); });
}

void RewardController::Com(bool tryOpenRateUs) {
    _scene.window.SetActive(false);
    // In the level's direction: a backward level resumed forwards would never end. Set before the state goes back, so
    // that a slide that has waited for the window starts from it.
    if (_gameControl) _gameControl->StartPlanet();
    if (const auto found = std::exchange(_foundState, std::nullopt)) _runStateController->SetCurrentState(*found);
    if (tryOpenRateUs && _rateUsController) _rateUsController->ShowRateUs(false);
}

}  // namespace Purrbit
