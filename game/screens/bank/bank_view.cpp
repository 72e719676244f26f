/*
 * Finds the root for each category's offers and runs the window's backdrop and particles as it
 * shows and hides. The effects start and stop at once, so both tasks come back completed.
 */
#include "game/screens/bank/bank_view.h"

#include "framework/client/bank/ui/bank_category_widget.h"
#include "framework/ui/effects/ui_blur_texture.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/tasks.h"
#include "platform/ui/controls/button.h"

namespace Purrbit {

BankCategoryWidget& BankView::GetCategory(const BankCategory& category) {
    if (!_categories) {
        // Filled locally and stored only when complete: if a duplicate throws, the member stays
        // empty and the next call searches again.
        std::map<BankCategory, BankCategoryWidget*> found;
        for (BankCategoryWidget* widget :
             Object().GetComponentsInChildren<BankCategoryWidget>(Search::IncludeInactive)) {
            if (!found.emplace(widget->Category(), widget).second) {
                throw ContentError(fmt::format("{}: the category '{}' has two widgets", Object().Path(),
                                               widget->Category().ToString()));
            }
        }
        // From here on the children are not searched again, so a category widget added later gets
        // no offers; they go to the default one.
        _categories = std::move(found);
    }
    const auto found = _categories->find(category);
    return found == _categories->end() ? _references.defaultCategory : *found->second;
}

void BankView::InitializeView() {
    _references.btClose.Clicked.Subscribe(this, [this] { CloseClick.Raise(); });
}

Task<> BankView::ShowViewAsync(bool) {
    _references.imgBlur.BlurScreen();
    _references.psGoldenCircles.Play();
    return Tasks::Completed();
}

Task<> BankView::HideViewAsync(bool) {
    _references.psGoldenCircles.Stop();
    _references.psGoldenCircles.Clear();
    return Tasks::Completed();
}

}  // namespace Purrbit
