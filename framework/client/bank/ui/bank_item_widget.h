// The base of whatever shows one offer. In a widget's template it is on the root object.
#pragma once

#include <functional>
#include <string>

#include "framework/core/quorvel.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace Quorvel {

class BankItemWidget : public Component {
public:
    /// One action and not an event, so that the next user of a pooled widget replaces what the last one set.
    std::function<void()> BuyClick;

    virtual void SetAmount(std::string text) = 0;
    virtual void SetPriceValue(std::string text) = 0;
    virtual void SetIcon(Sprite icon) = 0;

protected:
    /// For the buy button.
    void DoBuyClick() const {
        // The copy lets the action replace itself.
        if (const auto action = BuyClick) action();
    }
};

}  // namespace Quorvel
