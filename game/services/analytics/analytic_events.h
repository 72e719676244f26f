// All that the game reports to analytics. The counters behind the milestone events are the core model's, and reach the
// disk with the next save. Planets and levels are counted from 1.
#pragma once

#include <initializer_list>
#include <string_view>

#include <boost/describe/enum.hpp>

#include "game/services/adverts/ads_reward_type.h"
#include "platform/runtime/handle.h"

namespace Quorvel {
class ICoreModel;
class IFinanceModel;
}  // namespace Quorvel

namespace Purrbit {

class AnalyticsParameter;
class IAnalyticsManager;

/// How a cat was paid for.
BOOST_DEFINE_FIXED_ENUM_CLASS(PaymentType, unsigned, None, RewardedAds, Soft)

class AnalyticEvents final : public Tracked {
public:
    /// The events' names and their parameters' keys.
    struct Event;
    struct Parameter;

    AnalyticEvents(IAnalyticsManager& analyticsManager, ICoreModel& coreModel, IFinanceModel& financeModel)
        : _analyticsManager(analyticsManager), _coreModel(coreModel), _financeModel(financeModel) {}

    /// Once, when the profile has loaded. From then on each start of a session is reported, the running one first.
    void ApplicationStarted();

    void OpenShop(int planet, int level);
    /// `animalName` is the cat's id.
    void BuyAnimal(std::string_view animalName, PaymentType paymentType);
    /// Also counts the advertisement.
    void RewardedAdsWatch(AdsRewardType placement);

    void StartLevel(int planet, int level);
    void RestartLevel(int planet, int level);
    void EndLevel(int planet, int level);
    void PayRevival(int planet, int level);
    void NoRevival(int planet, int level);

    void TutorialBegin();
    /// For every enemy card: it counts the card, and reports only the second.
    void TutorialFirstEnemy(int deathCount);
    /// `deathCount` counts the deaths since the second enemy card, whose count the core model keeps.
    void Tutorial2NdEnemy(int deathCount);
    /// The count is not sent.
    void TutorialGetMap(int deathCount);
    void TutorialComplete();

private:
    void OnSessionChanged(bool active);
    void Send(const char* name, std::initializer_list<AnalyticsParameter> parameters);

    IAnalyticsManager& _analyticsManager;
    ICoreModel& _coreModel;
    IFinanceModel& _financeModel;
};

struct AnalyticEvents::Event {
    static constexpr const char* RewardedAds = "rewarded_ads";
    static constexpr const char* Rv10 = "rv_10";
    static constexpr const char* Rv20 = "rv_20";
    static constexpr const char* Rv30 = "rv_30";
    /// The same milestones within a day of the first start.
    static constexpr const char* Rv10d0 = "rv_10_d0";
    static constexpr const char* Rv20d0 = "rv_20_d0";
    static constexpr const char* Rv30d0 = "rv_30_d0";
    static constexpr const char* EndLevelFirstSession = "end_level_first_session";
    static constexpr const char* FirstOpen = "first_open";
    /// The cat store.
    static constexpr const char* OpenShopGame = "open_shop";
    static constexpr const char* LevelEnd = "level_end";
    static constexpr const char* LevelRestart = "level_restart";
    static constexpr const char* LevelStart = "level_start";
    static constexpr const char* EventPayRevival = "pay_revival";
    static constexpr const char* EventNoRevival = "no_revival";
    static constexpr const char* SessionStart = "session_start";
    static constexpr const char* TutorialBegin = "tutorial_begin";
    static constexpr const char* TutorialComplete = "tutorial_complete";
    static constexpr const char* TutorialFirstEnemy = "tutorial_first_enemy";
    static constexpr const char* Tutorial2NdEnemy = "tutorial_2nd_enemy";
    static constexpr const char* TutorialGetMap = "tutorial_get_map";
    static constexpr const char* EventBuyAnimal = "buy_animal";
};

struct AnalyticEvents::Parameter {
    /// "2.3" for the third level of the second planet.
    static constexpr const char* Level = "level";
    /// An `AdsRewardType` name.
    static constexpr const char* Placement = "placement";
    /// "True" or "False", capitalised unlike "smallSoft".
    static constexpr const char* FirstOpen = "firstOpen";
    /// A `PaymentType` name.
    static constexpr const char* PaymentType = "paymentType";
    static constexpr const char* AnimalName = "animalName";
    /// A number, for the services that know types.
    static constexpr const char* DeathCount = "deathCount";
    /// "true" when the player has 25 fish or fewer, else "false".
    static constexpr const char* SmallSoft = "smallSoft";
};

}  // namespace Purrbit
