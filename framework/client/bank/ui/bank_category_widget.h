// Marks where the widgets of one category's offers go.
#pragma once

#include "framework/client/bank/bank_category.h"
#include "platform/scene/component.h"

namespace Platform {
class RectTransform;
}

namespace Quorvel {

class BankCategoryWidget final : public Component {
public:
    struct References {
        BankCategory category;
        // A reference, so it must be given when the struct is made, and its object must outlive
        // the widget.
        RectTransform& pRoot;
    };

    explicit BankCategoryWidget(References references) : _references(std::move(references)) {}

    const BankCategory& Category() const { return _references.category; }
    // A const widget still gives a root that can be changed.
    RectTransform& Root() const { return _references.pRoot; }

private:
    References _references;
};

}  // namespace Quorvel
