#include "framework/ui/widgets/title_widget.h"

#include "platform/ui/graphics/label.h"
#include "platform/ui/graphics/localized_text.h"

namespace Quorvel {

void TitleWidget::SetTitleTerm(std::string term) {
    _term = std::move(term);
    ApplyTerm();
}

void TitleWidget::SetTitleText(std::string text) {
    _showsText = true;
    _references.lbTitleLoc.SetEnabled(false);
    _references.lbTitle.SetText(std::move(text));
}

void TitleWidget::ApplyTerm() {
    _showsText = false;
    _references.lbTitleLoc.SetEnabled(true);
    _references.lbTitleLoc.SetTerm(_term);
    _references.lbTitleLoc.Apply();
}

void TitleWidget::Awake() {
    // A window is filled before it is first shown, which is when its widgets wake.
    if (!_term.empty() && !_showsText) ApplyTerm();
}

}  // namespace Quorvel
