// Asks the player, at every start until the answer is yes, to accept the terms of use and the privacy policy.
#pragma once

#include "game/shell/purrbit.h"
#include "platform/container/contracts.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"
#include "platform/scene/component.h"

namespace Platform {
class Canvas;
class RectTransform;
class Template;
}  // namespace Platform

namespace Quorvel {
struct CoreConfig;
}

namespace Purrbit {

class GDPRView;

class IGDPRModule {
public:
    virtual ~IGDPRModule() = default;

    /// Completes when there is consent, and is cancelled when the player refuses. Time stands still meanwhile. While
    /// the window shows, a cancelled token waits for the answer.
    virtual Task<> TryShowAsync(CancellationToken token) = 0;
    /// Forgets the consent.
    virtual void ResetViewStatus() = 0;
};

class GDPRModule final : public Component, public IGDPRModule {
public:
    using Interfaces = InterfaceList<IGDPRModule>;

    /// Players' devices hold it in this spelling.
    static constexpr const char* DataKey = "GDPRModule.WasSown";
    static constexpr const char* ViewTemplate = "Views/GDPRView";

    struct References {
        Canvas& viewCanvas;
        RectTransform& viewRoot;
    };

    explicit GDPRModule(References references) : _references(references) {}
    void Inject(const CoreConfig& coreConfig) { _coreConfig = &coreConfig; }

    Task<> TryShowAsync(CancellationToken token) override;
    void ResetViewStatus() override;

private:
    void Awake() override;

    /// True for consent.
    Task<bool> AskAsync(Template viewTemplate);
    void LicenceClick();
    void PrivacyClick();

    References _references;
    const CoreConfig* _coreConfig = nullptr;
};

}  // namespace Purrbit
