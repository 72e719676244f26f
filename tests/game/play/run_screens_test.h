// The run of the game control's tests with its screens on top: the main screen, the revival's countdown, the enemy
// card, the reward window with the daily bonus, and the controllers of the menu's camera and of the unlocked buttons,
// each on the view that the run scene builds, over the shop's real tables.
#pragma once

#include "framework/client/bank/bank_item_definition.h"
#include "framework/client/bank/i_bank_item_controller.h"
#include "framework/client/bank/ui/i_bank_item_view_factory.h"
#include "framework/client/finance/i_finance_model.h"
#include "framework/db/game_configs.h"
#include "game/play/definitions/cat_definitions.h"
#include "game/play/definitions/enemy_info_definitions.h"
#include "game/play/menu/open_buttons_controller.h"
#include "game/play/reward/reward_controller.h"
#include "game/scenes/screens/main_screen_builder.h"
#include "game/scenes/windows/bank_window.h"
#include "game/screens/bank/bank_screen.h"
#include "game/screens/countdown/countdown_screen.h"
#include "game/screens/countdown/countdown_view.h"
#include "game/screens/daily_bonus/daily_bonus_mediator.h"
#include "game/screens/daily_bonus/daily_bonus_view.h"
#include "game/screens/enemy_card/enemy_popup_info_view.h"
#include "game/screens/enemy_card/enemy_popup_screen.h"
#include "game/screens/main/main_screen.h"
#include "game/shell/cats/cat_reward.h"
#include "game/shell/cats/cats_model.h"
#include "game/shell/rate_us/rate_us_controller.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/graphics/label.h"
#include "tests/game/play/game_control_fixture.h"

namespace Purrbit::Testing {

class RunScreensTest : public GameControlTest {
protected:
    explicit RunScreensTest(std::vector<LevelDefinition> levels = Levels(12),
                            std::vector<LevelDefinition> nextLevels = {});
    ~RunScreensTest() override;

    /// The cat dies, and its death animation ends by itself, once: the countdown or the restart button shows.
    void DieOnce(EnemysNames kind = EnemysNames::WoodStick);
    /// The main screen over the menu, as entering the run leaves it.
    void ShowMainScreen();
    /// The object at the path below the main screen's view.
    SceneObject& OnMain(std::string_view path) const;
    bool Shows(std::string_view path) const { return OnMain(path).IsActiveInHierarchy(); }
    /// The player's press on the button below the main screen's view, or below another view.
    void Press(std::string_view path) { Press(*OnMain(path).GetComponent<Button>()); }
    void Press(const Button& button);
    /// The game's offers by id.
    const BankItemDefinition& Offer(std::string_view id) const;
    /// What the offer costs in fish.
    double PriceOf(std::string_view id) const;
    double Fish() { return project.Resolve<IFinanceModel>().Soft(); }
    void GiveFish(double amount);
    /// Lets the reward window ask for its tap, taps, and lets it play out.
    void OpenGift();
    bool RewardWindowOpen() const { return rewardWindow.window.IsActiveSelf(); }
    /// Lets the menu camera finish its zoom.
    void FinishZoom() {
        RunUntil([this] { return !openMenu.ReturnMovingState(); });
    }

    IGameConfigs& configs;
    IBankItemController& bank = project.Resolve<IBankItemController>();
    /// The core scene's part of the shop: offers that give cats.
    Container shop{&project};

    BankView& bankView = BuildBankWindow(root);
    BankScreen bankScreen{bankView, project.Resolve<IBankItemViewFactory>(), bank};

    /// In place of the fixture's bare one.
    CheckpointScreen checkpointBanner{AddCheckpointView(root)};

    MainScreenViews views = AddMainScreenViews(root);
    MainScreen mainScreen{views.main, Finance(), configs, runState, bank, control, planetChange, openMenu, Core()};

    CountdownView& countdownView = AddCountdownView(root);
    CountdownScreen countdown{countdownView, control, costs, Finance(), adverts};

    EnemyPopupInfoView& cardView = AddEnemyPopupInfoView(root);
    EnemyInfoDefinitions cards;
    HistoryModel seen;
    EnemyPopupScreen card{cardView, cards, character, runState, Core(), model, seen, Profile(), analytics};

    OpenButtonsController openButtons{character, Core(), Profile()};

    RateUsController rateUs{screens};
    RewardWindow rewardWindow = AddRewardWindow(root);
    FlyRewardsController& flyRewards;
    RewardController& reward;
    DailyBonusMediator dailyBonus{views.dailyBonus, configs, bank, reward, runState};

private:
    std::vector<IUIScreenBase*> _screens{&mainScreen, &countdown, &card, &checkpointBanner, &bankScreen};
    /// The container ticks these in the game.
    Connection _ticks;
};

}  // namespace Purrbit::Testing
