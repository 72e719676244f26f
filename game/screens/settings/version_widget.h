// The build's version, as "Version: 1.4.2 (37)".
#pragma once

#include "game/shell/purrbit.h"
#include "platform/scene/component.h"

namespace Platform {
class Label;
}

namespace Purrbit {

class VersionWidget final : public Component {
public:
    struct References {
        // Held by reference, so the label must exist before the widget is built and must outlive
        // it.
        Label& versionText;
    };

    explicit VersionWidget(References references) : _references(references) {}

private:
    // The label keeps its former text until this runs.
    void Start() override;

    References _references;
};

}  // namespace Purrbit
