/*
 * Shows a long list with few cells by mapping item indices to the cells in sight. After the scroll
 * view has moved the content, `UpdateCells` computes the visible range, collects cells that left
 * it, and gives them to items that came in before creating new ones. Cells still in range are left
 * alone unless a refill is asked for; what remains spare is released.
 */
#include "platform/ui/controls/recycling_list.h"

#include "platform/runtime/errors.h"

namespace Platform {

RecyclingList::RecyclingList(References references)
    : ScrollView({references.content, references.axis == Horizontal, references.axis == Vertical}),
      _axis(references.axis),
      _cellLength(references.cellLength),
      _spacing(references.spacing) {
    // `UpdateCells` divides by the pitch.
    if (Pitch() <= 0) throw ArgumentError("The cells of a list need a length.");
}

void RecyclingList::SetItemCount(int count) {
    _itemCount = std::max(count, 0);
    // Read before the resize, which can shift the content's corner, and then set again within the
    // new range. The list thus stays where it was, or moves to its end if it became too short.
    const float offset = Offset(_axis);
    // Spacing lies only between items: three cells of 100 with spacing 20 need 3 * 120 - 20 = 340.
    // An empty list would give -20, hence the floor at 0.
    Content().SetSize(_axis, std::max(static_cast<float>(_itemCount) * Pitch() - _spacing, 0.0f));
    SetOffset(_axis, std::clamp(offset, 0.0f, Range(_axis)));
    RefillCells();
}

void RecyclingList::RefillCells() {
    UpdateCells(true);
}

SceneObject* RecyclingList::CellOf(int index) const {
    const auto found = _cells.find(index);
    return found == _cells.end() ? nullptr : found->second.Get();
}

void RecyclingList::LateUpdate() {
    // The base class moves the content first, so the cells match this frame's offset.
    ScrollView::LateUpdate();
    UpdateCells(false);
}

void RecyclingList::UpdateCells(bool refill) {
    const float start = Offset(_axis);
    // With cells of 100, spacing 20, an offset of 250 and a viewport of 300, `first` is floor(270
    // / 120) = 2 and `end` is ceil(550 / 120) = 5, so items 2 to 4 get cells. Adding the spacing
    // drops a cell as soon as just the gap after it is in sight.
    const int first = std::max(static_cast<int>(std::floor((start + _spacing) / Pitch())), 0);
    const int end = std::min(static_cast<int>(std::ceil((start + Viewport().Size()[_axis]) / Pitch())), _itemCount);

    std::vector<SceneObject*> spare = TakeCellsOutside(first, end);
    for (int index = first; index < end; ++index) {
        SceneObject* cell = CellOf(index);
        if (cell && !refill) continue;
        // A cell destroyed from outside also reads as null here and is replaced.
        if (!cell) cell = ObtainCell(spare);
        if (!cell) break;
        _cells[index] = cell;
        Place(*cell, index);
        FillCell(*cell, index);
    }
    for (SceneObject* cell : spare) ReleaseCell(*cell);
}

std::vector<SceneObject*> RecyclingList::TakeCellsOutside(int first, int end) {
    std::vector<SceneObject*> taken;
    std::erase_if(_cells, [&](const auto& entry) {
        const auto& [index, cell] = entry;
        if (index >= first && index < end) return false;
        // Entries of destroyed cells are erased too, but there is nothing to reuse.
        if (cell) taken.push_back(cell.Get());
        return true;
    });
    return taken;
}

SceneObject* RecyclingList::ObtainCell(std::vector<SceneObject*>& spare) {
    if (!spare.empty()) {
        SceneObject* reused = spare.back();
        spare.pop_back();
        return reused;
    }
    SceneObject* cell = CreateCell();
    if (cell) {
        cell->SetParent(&Content().Object(), Keep::LocalPlacement);
        cell->SetActive(true);
    }
    return cell;
}

void RecyclingList::Place(SceneObject& cell, int index) const {
    // Item 2 with the sizes above has its centre at 240 + 50 = 290 from the content's start, which
    // is its left edge or its top.
    const float along = static_cast<float>(index) * Pitch() + _cellLength / 2;
    const Rect content = Content().LocalRect();
    const Vector2 center = _axis == Horizontal ? Vector2(content.min.x + along, content.Center().y)
                                               : Vector2(content.Center().x, content.max.y - along);
    // Subtracting the cell's own centre makes the placement independent of its pivot.
    const Vector2 position = center - RectTransform::Of(cell).LocalRect().Center();
    cell.SetLocalPosition(position.x, position.y);
}

}  // namespace Platform
