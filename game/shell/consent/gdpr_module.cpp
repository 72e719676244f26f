/*
 * Shows the consent window over a stopped game and remembers a yes in the preferences.
 * `TryShowAsync` decides whether to ask and what the answer means, while `AskAsync` owns the
 * window from its creation to its removal. The buttons reach the waiting coroutine through a
 * shared answer.
 */
#include "game/shell/consent/gdpr_module.h"

#include "framework/client/core/core_config.h"
#include "game/shell/consent/gdpr_view.h"
#include "platform/assets/localization.h"
#include "platform/device/external_apps.h"
#include "platform/device/preferences.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "platform/ui/canvas/canvas.h"
#include "platform/ui/rect_transform.h"

namespace Purrbit {
namespace {

/// The player has to read a little before refusing.
constexpr float ExitButtonDelay = 5;
constexpr std::string_view Russian = "Russian";

Routine ShowExitButtonLater(Handle<GDPRView> view) {
    // Counted in real time, because the time scale is 0 while the window shows and a scaled wait
    // would not end.
    co_yield Wait::RealSeconds(ExitButtonDelay);
    // The window may have been destroyed during the wait.
    if (view) view->SetCloseVisible(true);
}

// Every language but Russian gets the English text.
const std::string& InPlayersLanguage(const std::string& english, const std::string& russian) {
    return Localization::CurrentLanguage() == Russian ? russian : english;
}

}  // namespace

void GDPRModule::Awake() {
    _references.viewCanvas.Object().SetActive(false);
}

Task<> GDPRModule::TryShowAsync(CancellationToken token) {
    // The presence of the key is what counts, not its value. With consent given, the call ends
    // here without looking at the token.
    if (Prefs().HasKey(DataKey)) co_return;

    const Template viewTemplate = Templates::Get(ViewTemplate);
    token.ThrowIfCancelled();
    const bool accepted = co_await AskAsync(viewTemplate);

    // If the token was cancelled while the window was up, even a yes is dropped unsaved, and the
    // question comes again next time.
    token.ThrowIfCancelled();
    // A refusal leaves as a cancellation, so the caller stops as it would for a cancelled token.
    // No key is written.
    if (!accepted) throw CancelledError("User rejected");
    Prefs().SetString(DataKey, "1");
    // Start-up goes on for a while before the next save of the preferences.
    Prefs().Save();
}

void GDPRModule::ResetViewStatus() {
    Prefs().DeleteKey(DataKey);
}

Task<bool> GDPRModule::AskAsync(Template viewTemplate) {
    Time::SetScale(0);
    SceneObject& object = viewTemplate.Instantiate(&_references.viewRoot.Object());
    RectTransform& placement = RectTransform::Of(object);
    placement.SetAnchoredPosition({0, 0});
    placement.SetSizeDelta({0, 0});
    const Handle<GDPRView> view = *object.GetComponent<GDPRView>();

    // The answer outlives this coroutine if the window goes away without one.
    const TaskSource<bool> answer;
    // Hidden before the object becomes active, so the exit button does not flash up ahead of its
    // delay.
    view->SetCloseVisible(false);
    view->ConfirmClick.Subscribe(this, [answer] { answer.SetResult(true); });
    view->ExitClick.Subscribe(this, [answer] { answer.SetResult(false); });
    view->LicenceClick.Subscribe(this, [this] { LicenceClick(); });
    view->PrivacyClick.Subscribe(this, [this] { PrivacyClick(); });

    object.SetActive(true);
    _references.viewCanvas.Object().SetActive(true);
    const RoutineHandle showExit = StartRoutine(ShowExitButtonLater(view));

    // Runs however the coroutine ends, by an answer or by an exception. The routine is stopped
    // first, so that it cannot touch a window that is going away, and the handle is tested because
    // the window may already be gone.
    const ScopeExit cleanUp([this, showExit, view] {
        showExit.Stop();
        Time::SetScale(1);
        if (view) view->Object().Destroy();
        _references.viewCanvas.Object().SetActive(false);
    });
    co_return co_await answer.GetTask();
}

void GDPRModule::LicenceClick() {
    Apps().OpenUrl(InPlayersLanguage(_coreConfig->licenseUrlEn, _coreConfig->licenseUrlRu));
}

void GDPRModule::PrivacyClick() {
    Apps().OpenUrl(InPlayersLanguage(_coreConfig->privacyUrlEn, _coreConfig->privacyUrlRu));
}

}  // namespace Purrbit
