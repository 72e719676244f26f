/*
 * Turns moments of the game into named events with parameters, which all leave through Send for
 * the analytics manager. Some methods also read and advance flags or counters in the core model,
 * and there the order of reading, counting and sending decides what is reported.
 * ApplicationStarted hooks up the session changes, so no session start is sent before it has run.
 */
#include "game/services/analytics/analytic_events.h"

#include <chrono>
#include <vector>

#include <boost/describe/enum_to_string.hpp>
#include <fmt/format.h>

#include "framework/client/core/core_model.h"
#include "framework/client/finance/i_finance_model.h"
#include "game/services/analytics/analytics_manager.h"
#include "game/services/analytics/analytics_parameter.h"
#include "game/services/service_text.h"

namespace Purrbit {
namespace {

/// At most this many fish make a small purse.
constexpr double SmallSoftAmount = 25;
/// The milestones with an extra event when they come within the first day.
constexpr std::chrono::hours FirstDay{24};

// Kept as text: level 10 of planet 1 is "1.10", which as a number would equal "1.1".
std::string LevelValue(int planet, int level) {
    return fmt::format("{}.{}", planet, level);
}

AnalyticsParameter Level(int planet, int level) {
    return {AnalyticEvents::Parameter::Level, LevelValue(planet, level)};
}

AnalyticsParameter DeathCount(int deathCount) {
    return {AnalyticEvents::Parameter::DeathCount, int64_t{deathCount}};
}

/// The milestone of this many rewarded adverts, and its first-day twin; none for any other count.
std::pair<const char*, const char*> Milestone(int count) {
    using Event = AnalyticEvents::Event;
    // Only exact counts match, so a milestone is not sent again as the count grows past it.
    switch (count) {
        case 30: return {Event::Rv30, Event::Rv30d0};
        case 20: return {Event::Rv20, Event::Rv20d0};
        case 10: return {Event::Rv10, Event::Rv10d0};
        default: return {nullptr, nullptr};
    }
}

}  // namespace

void AnalyticEvents::ApplicationStarted() {
    // The core model's flag keeps this event to the first start. It goes out before the
    // subscription below, and so ahead of the first session's event.
    if (!_coreModel.AppWasFirstTimeStarted()) {
        _coreModel.ReportAppFirstTimeStarted();
        Send(Event::FirstOpen, {});
    }
    _analyticsManager.AddSessionChanged(this, [this](bool active) { OnSessionChanged(active); });
}

void AnalyticEvents::OnSessionChanged(bool active) {
    // The end of a session is not reported.
    if (!active) return;
    const bool smallSoft = _financeModel.Soft() <= SmallSoftAmount;
    Send(Event::SessionStart, {{Parameter::SmallSoft, smallSoft ? "true" : "false"}});
}

void AnalyticEvents::OpenShop(int planet, int level) {
    // Must be read before ReportShopFirstTimeOpened below, or the very first opening would be sent
    // as "False".
    const bool firstOpen = !_coreModel.ShopWasFirstTimeOpened();
    Send(Event::OpenShopGame, {Level(planet, level), {Parameter::FirstOpen, ServiceText::TrueOrFalse(firstOpen)}});
    _coreModel.ReportShopFirstTimeOpened();
}

void AnalyticEvents::BuyAnimal(std::string_view animalName, PaymentType paymentType) {
    // The enumerator's own name is sent, so renaming one changes the reported value.
    Send(Event::EventBuyAnimal, {{Parameter::AnimalName, animalName},
                                 {Parameter::PaymentType, boost::describe::enum_to_string(paymentType, "")}});
}

void AnalyticEvents::RewardedAdsWatch(AdsRewardType placement) {
    _coreModel.ReportAdsWasSeen();
    Send(Event::RewardedAds, {{Parameter::Placement, boost::describe::enum_to_string(placement, "")}});

    // Read after the advertisement has been counted: the tenth one sends rv_10, the eleventh no
    // milestone.
    const auto [milestone, firstDay] = Milestone(_coreModel.AdsSeenCount());
    if (!milestone) return;
    Send(milestone, {});
    // The twin is sent in addition to the milestone. At exactly 24 hours the first day is over.
    if (TimeSpan{_coreModel.GetTicksFromFirstStart()} < FirstDay) Send(firstDay, {});
}

void AnalyticEvents::StartLevel(int planet, int level) {
    Send(Event::LevelStart, {Level(planet, level)});
}

void AnalyticEvents::RestartLevel(int planet, int level) {
    Send(Event::LevelRestart, {Level(planet, level)});
}

void AnalyticEvents::EndLevel(int planet, int level) {
    Send(Event::LevelEnd, {Level(planet, level)});
    // Sent on top of the ordinary event, for every level that ends while the session count is at
    // most 1.
    if (_analyticsManager.SessionCount() <= 1) Send(Event::EndLevelFirstSession, {Level(planet, level)});
}

void AnalyticEvents::PayRevival(int planet, int level) {
    Send(Event::EventPayRevival, {Level(planet, level)});
}

void AnalyticEvents::NoRevival(int planet, int level) {
    Send(Event::EventNoRevival, {Level(planet, level)});
}

void AnalyticEvents::TutorialBegin() {
    Send(Event::TutorialBegin, {});
}

void AnalyticEvents::TutorialFirstEnemy(int deathCount) {
    // Counted before the test, so the second card already reads 2; the other way round, the third
    // would be reported.
    _coreModel.ReportTutorialEnemyPopup();
    if (_coreModel.TutorialEnemiesPopupCount() == 2) Send(Event::TutorialFirstEnemy, {DeathCount(deathCount)});
}

void AnalyticEvents::Tutorial2NdEnemy(int deathCount) {
    Send(Event::Tutorial2NdEnemy, {DeathCount(deathCount)});
}

void AnalyticEvents::TutorialGetMap(int /*deathCount*/) {
    Send(Event::TutorialGetMap, {});
}

void AnalyticEvents::TutorialComplete() {
    Send(Event::TutorialComplete, {});
}

void AnalyticEvents::Send(const char* name, std::initializer_list<AnalyticsParameter> parameters) {
    std::vector<const IAnalyticsParameter*> pointers;
    pointers.reserve(parameters.size());
    // The pointers lead into the caller's initializer list, which is gone soon after Send returns,
    // so LogEvent must not keep them.
    for (const AnalyticsParameter& parameter : parameters) pointers.push_back(&parameter);
    _analyticsManager.LogEvent(name, pointers);
}

}  // namespace Purrbit
