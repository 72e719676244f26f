// Shows text, with the tags of rich_text.h, in its rectangle. It lets the pointer through unless told otherwise.
//
// Its mesh has a quad for each of `Layout().glyphs`, in order. An outlined label has them twice, the outlines first.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/runtime/event.h"
#include "platform/text/text_layout.h"
#include "platform/ui/graphics/graphic.h"

namespace Platform {

class Label final : public Graphic {
public:
    /// Lower left, upper left, upper right, lower right, in the object's space.
    using GlyphCorners = std::array<Vector2, 4>;

    explicit Label(std::string text = {}, TextStyle style = {}, Color color = Color::White());

    /// Raised for any label while its mesh is being built, when handlers may move its `Corners`.
    static Event<Label&>& TextChanged();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// In the object's space.
    const TextLayout& Layout() const;
    /// What the text needs at its full size, in a rectangle of that width.
    Vector2 PreferredSize(float width) const;

    /// One for each of `Layout().glyphs`, as of the last building of the mesh.
    std::span<GlyphCorners> Corners() { return _corners; }
    /// Builds the mesh now, whether or not anything has changed.
    void ForceMeshUpdate();

    const Texture* MainTexture() const override { return _page.get(); }
    void ModifyDrawState(DrawState& state) override { SetAndRebuild(_pixelsPerUnit, state.pixelsPerUnit); }

private:
    void PopulateMesh(Mesh& mesh) override;
    void OnRectChanged() override { InvalidateLayout(); }
    void InvalidateLayout();

    std::string _text;
    TextStyle _style;
    float _pixelsPerUnit = 1;
    mutable std::optional<TextLayout> _layout;
    std::vector<GlyphCorners> _corners;
    std::shared_ptr<Texture> _page;
};

}  // namespace Platform
