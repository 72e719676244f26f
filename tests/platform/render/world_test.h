// A camera that shows a world unit as ten pixels, with the origin in the middle of a screen of 200 by 200.
#pragma once

#include "platform/device/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "tests/support/pixel_test.h"

namespace Platform::Testing {

class WorldTest : public PixelTest {
protected:
    WorldTest() { Screen::SetSize({200, 200}); }

    static SpriteRenderer& AddSprite(Sprite sprite, Vector2 position = {0, 0}, int order = 0) {
        SceneObject& object = SceneObject::Create("Sprite");
        object.SetLocalPosition(position.x, position.y);
        return object.AddComponent<SpriteRenderer>(std::move(sprite), order);
    }

    /// Four world units wide.
    static Sprite Square(Color color) { return SolidSprite(color, Vector2(4 * CanvasUnitsPerWorldUnit)); }

    Color32 Seen(const Image& shot, float x, float y) const {
        return PixelAt(shot, Vector2(camera.WorldToScreenPoint({x, y, 0})));
    }
    Color32 Seen(float x, float y) { return Seen(Shot(), x, y); }

    Camera& camera = AddCamera(10);
};

}  // namespace Platform::Testing
