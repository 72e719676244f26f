// A gift bag, which pays once.
#pragma once

#include <string>

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Purrbit {

// The flag is only stored: no method here checks it, so paying once depends on the caller reading
// it and then setting it.
class GiftComponent final : public Component {
public:
    bool IsTake() const { return _isTake; }
    void SetIsTake(bool isTake) { _isTake = isTake; }

    const std::string& GetId() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }

private:
    std::string _id;
    bool _isTake = false;
};

}  // namespace Purrbit
