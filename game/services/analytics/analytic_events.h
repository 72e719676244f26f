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

}  // namespace Purrbit
