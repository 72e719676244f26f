// A scroll view over any number of items of one size, which keeps only the cells in sight and reuses those that scroll
// out. A subclass says where cells come from and what they show.
#pragma once

#include <map>

#include "platform/ui/controls/scroll_view.h"

namespace Platform {

class RecyclingList : public ScrollView {
public:
    struct References {
        /// As for a scroll view. The list sets its length.
        RectTransform& content;
        /// Items run downward, or to the right.
        Axis axis = Vertical;
        /// Along the axis.
        float cellLength = 100;
        float spacing = 0;
    };

    explicit RecyclingList(References references);

    int ItemCount() const { return _itemCount; }
    /// Fills the cells in sight anew.
    void SetItemCount(int count);
    void RefillCells();

    /// Null when the item is out of sight.
    SceneObject* CellOf(int index) const;

protected:
    /// A new cell, which the list puts under its content and activates; null when none can be made.
    virtual SceneObject* CreateCell() = 0;
    /// The list has dropped the cell, and leaves it as it is.
    virtual void ReleaseCell(SceneObject& cell) = 0;
    virtual void FillCell(SceneObject& cell, int index) = 0;

private:
    void LateUpdate() override;

    float Pitch() const { return _cellLength + _spacing; }
    void UpdateCells(bool refill);
    std::vector<SceneObject*> TakeCellsOutside(int first, int end);
    SceneObject* ObtainCell(std::vector<SceneObject*>& spare);
    void Place(SceneObject& cell, int index) const;

    Axis _axis;
    float _cellLength;
    float _spacing;
    int _itemCount = 0;
    std::map<int, Handle<SceneObject>> _cells;
};

}  // namespace Platform
