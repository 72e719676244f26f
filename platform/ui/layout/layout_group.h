// Places the active children of its object in a row, a column or a grid, in hierarchy order from the top left. Each
// keeps its size, anchors and pivot, and has its own layout rebuilt first. Scales are ignored, so they may be animated.
//
//     content.AddComponent<LayoutGroup>(LayoutOptions{.columns = 3, .spacing = {14, 20}, .fitHeight = true});
#pragma once

#include "platform/ui/layout/layout_controller.h"

namespace Platform {

struct LayoutOptions {
    static constexpr int Row = 0;
    static constexpr int Column = 1;

    /// How many children stand side by side; `Row` is all of them. A row is as high as its highest child.
    int columns = Column;
    Vector2 spacing{0, 0};
    Padding padding;
    /// Of the rows in the rectangle, and of each child in its row.
    Vector2 alignment = Anchors::Center;
    /// Whether the rectangle takes the size of what it holds.
    bool fitWidth = false;
    bool fitHeight = false;
};

class LayoutGroup final : public LayoutController {
public:
    explicit LayoutGroup(LayoutOptions options) : _options(std::move(options)) {}

    const LayoutOptions& Options() const { return _options; }
    void SetOptions(const LayoutOptions& options) { _options = options; }

    void Rebuild() override;

private:
    LayoutOptions _options;
};

}  // namespace Platform
