// The bank's window: a blurred backdrop, golden circles, a close button, and the roots under which the offers' widgets
// go, one for each category. It starts hidden.
#pragma once

#include <map>
#include <optional>

#include "framework/client/bank/bank_category.h"
#include "framework/ui/views/ui_view.h"
#include "game/shell/purrbit.h"

namespace Platform {
class Button;
class ParticleSystem;
}  // namespace Platform

namespace Quorvel {
class BankCategoryWidget;
class UIBlurTexture;
}  // namespace Quorvel

namespace Purrbit {

class BankView final : public UIView {
public:
    struct References {
        Button& btClose;
        ParticleSystem& psGoldenCircles;
        UIBlurTexture& imgBlur;
        /// Takes the offers of every category that has no widget of its own.
        BankCategoryWidget& defaultCategory;
    };

    Event<> CloseClick;

    explicit BankView(References references) : _references(references) {}

    /// The widget of the category among the view's children, inactive ones too; or the default one. Two widgets of
    /// one category are a `ContentError`.
    BankCategoryWidget& GetCategory(const BankCategory& category);

private:
    void InitializeView() override;
    Task<> ShowViewAsync(bool instant) override;
    Task<> HideViewAsync(bool instant) override;

    References _references;
    /// Collected at the first look-up.
    std::optional<std::map<BankCategory, BankCategoryWidget*>> _categories;
};

}  // namespace Purrbit
