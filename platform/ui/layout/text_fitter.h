// Makes the rectangle of the label on its object as wide, or as high, as the text needs: a price beside its icon in a
// row, or a paragraph in a column. Beyond the limit the label wraps or shrinks as usual.
#pragma once

#include <limits>
#include <string>

#include "platform/text/text_layout.h"
#include "platform/ui/layout/layout_controller.h"

namespace Platform {

class TextFitter final : public LayoutController {
public:
    explicit TextFitter(Axis axis, float limit = std::numeric_limits<float>::max()) : _axis(axis), _limit(limit) {}

    void Rebuild() override;

private:
    /// All that the fit depends on.
    struct Fitted {
        std::string text;
        TextStyle style;
        Vector2 size{-1, -1};
    };

    Axis _axis;
    float _limit;
    Fitted _fitted;
};

}  // namespace Platform
