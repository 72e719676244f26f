// The rate-us window. Five stars open the game's store page and close it; fewer turn it to an offer of a mail to
// support. Whatever closes it, it answers in its record, at the hide, whether a star was tapped.
#pragma once

#include <optional>

#include "game/screens/rate_us/rate_us_view.h"
#include "game/shell/rate_us/rate_us_window.h"

namespace Quorvel {
struct CoreConfig;
}

namespace Purrbit {

class IBackendService;

class RateUsScreen final : public RateUsWindow {
public:
    static constexpr const char* EMailBodyTerm = "RateUsWindow/emailBody";
    /// Fewer stars lead to the dislike panel.
    static constexpr int MinStar = 5;

    RateUsScreen(RateUsView& view, const CoreConfig& coreConfig, IBackendService& backendService);

    ScreenStyle Style() const override { return ScreenStyle::HandleAndroidBackButton; }

private:
    Task<> ShowAsync(RateUsArgs args) override;
    Task<> HideAsync() override;

    void OnStarClick(int stars);
    void OnContactClick();
    std::string GetClientInfo() const;

    RateUsView& _view;
    const CoreConfig& _coreConfig;
    IBackendService& _backendService;

    bool _confirmed = false;
    /// Of this showing; its result is shared with whoever showed the window.
    std::optional<RateUsArgs> _args;
};

}  // namespace Purrbit
