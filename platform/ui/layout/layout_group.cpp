/*
 * Lays out children in three passes: gather the active ones into rows, measure the rows together,
 * then place each row from the top down. Rebuild runs them in that order, because fitting the
 * rectangle needs the extent and aligning the rows needs the fitted rectangle. Nothing is kept
 * between runs.
 */
#include "platform/ui/layout/layout_group.h"

namespace Platform {
namespace {

struct Row {
    std::vector<RectTransform*> children;
    Vector2 size{0, 0};

    // The gap is added only before a second or later child, so widths 30 and 40 with spacing 5
    // give 75.
    void Add(RectTransform& child, float spacing) {
        size = {size.x + (children.empty() ? 0 : spacing) + child.Size().x, std::max(size.y, child.Size().y)};
        children.push_back(&child);
    }
};

std::vector<Row> GatherRows(const SceneObject& parent, const LayoutOptions& options) {
    std::vector<Row> rows;
    for (const SceneObject* child : parent.Children()) {
        auto* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (!rect) continue;
        // The child's own layout may resize it, so it has to run before Add reads the size.
        rect->RebuildLayout();
        // A row in the list has at least one child, so a column count of 0 never matches and all
        // children share one row.
        if (rows.empty() || std::ssize(rows.back().children) == options.columns) rows.emplace_back();
        rows.back().Add(*rect, options.spacing.x);
    }
    return rows;
}

Vector2 ExtentOf(const std::vector<Row>& rows, float spacing) {
    if (rows.empty()) return {0, 0};
    // Starting one gap below zero cancels the gap added with the first row: heights 10 and 20 with
    // spacing 5 give -5, 10, 35.
    Vector2 extent(0, -spacing);
    for (const Row& row : rows) extent = {std::max(extent.x, row.size.x), extent.y + spacing + row.size.y};
    return extent;
}

void PlaceRow(const Row& row, Vector2 bottomLeft, const LayoutOptions& options) {
    for (const RectTransform* child : row.children) {
        const Vector2 lift(0, (row.size.y - child->Size().y) * options.alignment.y);
        // A local position is the place of the pivot, so subtracting the rectangle's minimum puts
        // its lower left corner at the wanted point.
        const Vector2 position = bottomLeft + lift - child->LocalRect().min;
        child->Object().SetLocalPosition(position.x, position.y);
        bottomLeft.x += child->Size().x + options.spacing.x;
    }
}

}  // namespace

void LayoutGroup::Rebuild() {
    const std::vector<Row> rows = GatherRows(Object(), _options);
    const Vector2 extent = ExtentOf(rows, _options.spacing.y);

    RectTransform& rect = GetRectTransform();
    if (_options.fitWidth) rect.SetSize(Horizontal, extent.x + _options.padding.Total().x);
    if (_options.fitHeight) rect.SetSize(Vertical, extent.y + _options.padding.Total().y);

    const Rect room = _options.padding.Inside(rect.LocalRect());
    // The top edge of the block of rows: in a room from 0 to 100, an extent of 40 gives 100 at
    // alignment 1 and 70 at 0.5.
    float top = room.min.y + (room.Height() - extent.y) * _options.alignment.y + extent.y;
    for (const Row& row : rows) {
        PlaceRow(row, {room.min.x + (room.Width() - row.size.x) * _options.alignment.x, top - row.size.y}, _options);
        top -= row.size.y + _options.spacing.y;
    }
}

}  // namespace Platform
