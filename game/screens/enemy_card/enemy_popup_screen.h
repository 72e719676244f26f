// Stops the run to introduce a kind of level object, once for the life of the save.
#pragma once

#include "framework/ui/screens/ui_screen.h"
#include "game/shell/purrbit.h"

namespace Quorvel {
class ICoreModel;
class IPlayerProfileService;
}  // namespace Quorvel

namespace Purrbit {

class AnalyticEvents;
class Character;
class EnemyPopupInfoView;
class IHistoryModel;
class IRunGameModel;
class RunStateController;
struct EnemyInfoDefinitions;
enum class EnemysNames;

class EnemyPopupScreen final : public UIScreen<>, public IInitializable {
public:
    EnemyPopupScreen(EnemyPopupInfoView& view, EnemyInfoDefinitions& cards, Character& character,
                     RunStateController& runState, ICoreModel& coreModel, IRunGameModel& runModel,
                     IHistoryModel& history, IPlayerProfileService& profile, AnalyticEvents& analytics);

    ScreenStyle Style() const override { return ScreenStyle::None; }
    void Initialize() override;

    /// Shows the kind's card unless it has been seen.
    void EnemyInfoTrigger(EnemysNames kind);
    /// The same, but only during the tutorial.
    void SetTutorialPopup(EnemysNames kind);
    /// Shows the card and records it as seen. Outside `Play` it does neither, and the card waits for the next meeting.
    void SetPopupInfo(EnemysNames kind);

private:
    Task<> ShowAsync() override;
    Task<> HideAsync() override;

    void SendTutorialAnalytics();

    EnemyPopupInfoView& _view;
    const EnemyInfoDefinitions& _cards;
    Character& _character;
    RunStateController& _runState;
    ICoreModel& _coreModel;
    IRunGameModel& _runModel;
    IHistoryModel& _history;
    IPlayerProfileService& _profile;
    AnalyticEvents& _analytics;
};

}  // namespace Purrbit
