/*
 * Moves the corners of a label's characters onto a spline. `OnEnable` subscribes before it forces
 * a mesh update, so the first bend runs through the same handler as later ones. `ForceUpdate`
 * bends nothing itself: it has the label rebuild straight corners, and the handler then calls
 * `UpdateTextPosition`.
 */
#include "framework/ui/effects/ui_curved_label.h"

#include "framework/engine/scene/scene_object_extensions.h"
#include "platform/ui/bezier_spline.h"
#include "platform/ui/graphics/label.h"

namespace Quorvel {
namespace {

/// How far ahead, in canvas units, the spline's slope is measured.
constexpr float SlopeStep = 10;
constexpr int SearchAccuracy = 100;

}  // namespace

void UICurvedLabel::ForceUpdate() {
    if (_references.text) _references.text->ForceMeshUpdate();
}

void UICurvedLabel::OnEnable() {
    // The signal is shared by all labels, hence the comparison with this one.
    _onTextChanged = Label::TextChanged().Subscribe([this](const Label& label) {
        if (_references.text == &label) UpdateTextPosition();
    });
    if (!_references.text) _references.text = SceneObjectExtensions::GetExistingComponent<Label>(*this);
    ForceUpdate();
}

void UICurvedLabel::UpdateTextPosition() {
    if (!_references.spline) return;

    const std::vector<PlacedGlyph>& glyphs = _references.text->Layout().glyphs;
    const std::span<Label::GlyphCorners> quads = _references.text->Corners();
    for (size_t i = 0; i < std::min(glyphs.size(), quads.size()); ++i) {
        const auto& [lowerLeft, upperLeft, upperRight, lowerRight] = quads[i];
        // The point that is set on the spline: halfway across the character, at the height of its
        // pen.
        const Vector2 foot{(lowerLeft.x + upperRight.x) / 2, glyphs[i].pen.y};
        const float height = CalcLocalY(foot.x);
        // A rise of 10 over the step of 10 gives 45 degrees.
        const float slope = glm::degrees(std::atan2(CalcLocalY(foot.x + SlopeStep) - height, SlopeStep));

        const Matrix placement = MakeMatrix(foot + Vector2(0, height), slope, {1, 1});
        // Corners are taken relative to the foot, so the character turns about that point before
        // it is moved to its place.
        for (Vector2& corner : quads[i]) corner = TransformPoint(placement, corner - foot);
    }
}

float UICurvedLabel::CalcLocalY(float x) const {
    const SceneObject& label = _references.text->Object();
    // The search runs in world space. The nearest point may lie to the side of `x`; its height is
    // used all the same.
    const Vector3 nearest = _references.spline->FindNearestPoint(label.TransformPoint({x, 0, 0}), SearchAccuracy);
    return label.InverseTransformPoint(nearest).y;
}

}  // namespace Quorvel
