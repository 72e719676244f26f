// The base of a view that has a title and buttons that close it.
#pragma once

#include "framework/ui/views/ui_view.h"
#include "framework/ui/widgets/closeable_widget.h"
#include "framework/ui/widgets/title_widget.h"

namespace Quorvel {

// Forwards to its two widgets and keeps no copy of the title or the close flag, so the widgets
// hold the only state.
class UIPopupView : public UIView {
public:
    // The view stores references, so both widgets must outlive it.
    struct References {
        CloseableWidget& closeableView;
        TitleWidget& titleView;
    };

    Event<> CloseClick;

    explicit UIPopupView(References references) : _references(references) {}

    bool CloseEnabled() const { return _references.closeableView.CloseEnabled(); }
    void SetCloseEnabled(bool enabled) { _references.closeableView.SetCloseEnabled(enabled); }

    void SetTitleTerm(std::string term) { _references.titleView.SetTitleTerm(std::move(term)); }
    void SetTitleText(std::string text) { _references.titleView.SetTitleText(std::move(text)); }

protected:
    void Awake() override {
        // The base call runs `Initialize`. A derived `Awake` must call this one in turn, or the
        // widget's clicks never reach `CloseClick`.
        UIView::Awake();
        _references.closeableView.CloseClick.Subscribe(this, [this] { CloseClick.Raise(); });
    }

private:
    References _references;
};

}  // namespace Quorvel
