/*
 * Builds the mesh of a sprite as a whole, in nine slices or as a partial fill. `PopulateMesh`
 * first finds the area that the picture covers, then hands a `Cutter` to the builder for the type.
 * The builders work in fractions from 0 to 1, which the cutter maps both to the area and to the
 * sprite's place in its texture.
 */
#include "platform/ui/graphics/sprite_image.h"

namespace Platform {
namespace {

/// The whole of a rectangle, in fractions of it.
constexpr Rect Whole{{0, 0}, {1, 1}};

/// Builds a mesh from parts of an area and of a sprite, both given in fractions.
struct Cutter {
    Mesh& mesh;
    Rect area;
    Rect uv;
    Color32 color;

    static Vector2 At(Rect rect, Vector2 fraction) { return rect.min + rect.Size() * fraction; }

    uint32_t AddPoint(Vector2 point) const { return mesh.AddVertex({At(area, point), At(uv, point), color}); }

    void AddPart(Rect ofArea, Rect ofSprite) const {
        // A border of zero, or a fill of nothing, gives an empty part, which needs no quad.
        if (ofArea.Width() <= 0 || ofArea.Height() <= 0) return;
        mesh.AddQuad({At(area, ofArea.min), At(area, ofArea.max)}, {At(uv, ofSprite.min), At(uv, ofSprite.max)}, color);
    }

    void AddPart(Rect part) const { AddPart(part, part); }
};

// Cuts area and sprite into three by three parts, each at its own fractions. With borders of 10, a
// sprite 40 wide is cut at 0.25 and 0.75 and an area 100 wide at 0.1 and 0.9, so the borders stay
// 10 wide and the middle stretches.
void AddSlices(const Cutter& cutter, const Sprite& sprite) {
    const Vector2 low(sprite.borders.left, sprite.borders.bottom);
    const Vector2 high(sprite.borders.right, sprite.borders.top);
    const auto cutsOf = [&](Vector2 size) {
        // Borders that do not fit share out what there is.
        const Vector2 room = glm::max(size, low + high);
        // For borders of 10 and 10 in a width of 10, the room is 20 and both cuts fall at 0.5:
        // each border gets 5 and the middle is empty.
        return std::array{Whole.min, low / room, Whole.max - high / room, Whole.max};
    };
    const auto area = cutsOf(cutter.area.Size());
    const auto picture = cutsOf(sprite.size);

    for (size_t row = 0; row + 1 < area.size(); ++row) {
        for (size_t column = 0; column + 1 < area.size(); ++column) {
            const auto sliceOf = [&](const auto& cuts) {
                return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
            };
            cutter.AddPart(sliceOf(area), sliceOf(picture));
        }
    }
}

/// A fan from the middle to the edge. `direction` is 1 for clockwise and -1 for the other way.
void AddSector(const Cutter& cutter, float amount, float direction) {
    constexpr float FirstCorner = 45;
    constexpr float QuarterTurn = 90;

    const auto addEdgePoint = [&](float degrees) {
        // Zero degrees points up, and a direction of 1 turns towards the right.
        const Vector2 ray(direction * std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
        // Dividing by twice the longer component stretches the ray to the edge of the unit square:
        // 45 degrees gives (0.5, 0.5) from the middle, which is the corner.
        return cutter.AddPoint(Whole.Center() + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    const float end = amount * 4 * QuarterTurn;
    const uint32_t middle = cutter.AddPoint(Whole.Center());
    uint32_t previous = addEdgePoint(0);
    // Stops at each corner on the way, since a triangle across one would cut it off. An amount of
    // 0.25 ends at 90 degrees and takes two triangles, to 45 and to 90; a full turn takes five,
    // and zero none.
    for (float reached = 0, corner = FirstCorner; reached < end; corner += QuarterTurn) {
        reached = std::min(corner, end);
        const uint32_t next = addEdgePoint(reached);
        cutter.mesh.AddTriangle(middle, std::exchange(previous, next), next);
    }
}

void AddFill(const Cutter& cutter, FillMethod method, float amount) {
    // The straight fills crop the sprite as much as the area, so the picture is uncovered and not
    // squeezed: 0.3 from the right shows both from 0.7 to 1.
    switch (method) {
        case FillMethod::FromLeft: return cutter.AddPart({Whole.min, {amount, 1}});
        case FillMethod::FromRight: return cutter.AddPart({{1 - amount, 0}, Whole.max});
        case FillMethod::FromBottom: return cutter.AddPart({Whole.min, {1, amount}});
        case FillMethod::FromTop: return cutter.AddPart({{0, 1 - amount}, Whole.max});
        case FillMethod::Clockwise: return AddSector(cutter, amount, 1);
        case FillMethod::CounterClockwise: return AddSector(cutter, amount, -1);
    }
}

}  // namespace

// The type is read from the member, since the parameter has been moved from by then. `_sprite`
// must therefore stay declared before `_type`.
SpriteImage::SpriteImage(Sprite sprite, Color color)
    : _sprite(std::move(sprite)), _type(_sprite.borders == SliceBorders{} ? ImageType::Simple : ImageType::Sliced) {
    SetColor(color);
}

void SpriteImage::SetFillMethod(FillMethod method) {
    SetType(ImageType::Filled);
    SetAndRebuild(_fillMethod, method);
}

void SpriteImage::SetNativeSize() {
    if (_sprite) GetRectTransform().SetSize(_sprite.size);
}

void SpriteImage::PopulateMesh(Mesh& mesh) {
    const Cutter cutter{mesh, PictureArea(), _sprite.uv, ToColor32(GetColor())};
    if (cutter.area.Width() <= 0 || cutter.area.Height() <= 0) return;

    if (_type == ImageType::Filled) {
        AddFill(cutter, _fillMethod, _fillAmount);
    } else if (_type == ImageType::Sliced && _sprite) {
        AddSlices(cutter, _sprite);
    } else {
        cutter.AddPart(Whole);
    }
}

Rect SpriteImage::PictureArea() const {
    const Rect rect = GetRectTransform().LocalRect();
    // Slicing already keeps the borders in shape, so it takes the whole rectangle.
    if (!_preserveAspect || !_sprite || _type == ImageType::Sliced) return rect;
    const Vector2 room = rect.Size() / _sprite.size;
    // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has room for 4 and 2 times its
    // size, and is shown at 100 by 100.
    const Vector2 size = _sprite.size * std::min(room.x, room.y);
    return Rect::FromSize(rect.Center() - size / 2.0f, size);
}

}  // namespace Platform
