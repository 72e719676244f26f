/*
 * Covers small helpers for screens, materials and scenes that share nothing but the engine
 * fixture. One test places a screen's shape between two named ratios, one copies properties
 * between materials with different shaders, and one loads two scenes in turn to see which marked
 * objects survive.
 */
#include "framework/engine/graphics/gfx_utils.h"
#include "framework/engine/graphics/shader_utils.h"
#include "framework/engine/scene/destroy_on_awake.h"
#include "framework/engine/scene/dont_destroy_object.h"
#include "framework/engine/scene/gizmo_view.h"
#include "platform/device/screen.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using SceneUtilities = Testing::EngineTest;

TEST_F(SceneUtilities, ScreenOfACommonShapeMeetsItExactly) {
    using enum GfxUtils::AspectRatio;
    const auto factor = [](Vector2Int screen, auto a, auto b) {
        Screen::SetSize(screen);
        return GfxUtils::AspectRatioK(a, b);
    };
    // The factor is 0 at the first ratio and 1 at the second. The portrait screen below gives the
    // same result, as the longer side is divided by the shorter.
    EXPECT_EQ(factor({1920, 1080}, Aspect_16_9, Aspect_16_10), 0);
    EXPECT_EQ(factor({540, 960}, Aspect_16_9, Aspect_16_10), 0);
    EXPECT_EQ(factor({1536, 2048}, Aspect_4_3, Aspect_16_10), 0);
    // 2340 / 1080 is about 2.167, well past 1.6, so the factor stops at 1.
    EXPECT_EQ(factor({2340, 1080}, Aspect_4_3, Aspect_16_10), 1);
    // Equal ratios leave no span to divide by, and the answer is then 0.
    EXPECT_EQ(factor({2340, 1080}, Aspect_16_9, Aspect_16_9), 0);
    // (2.1667 - 1.7778) / (2.2222 - 1.7778) = 0.875.
    EXPECT_NEAR(factor({2340, 1080}, Aspect_16_9, Aspect_20_9), 0.875f, 1e-5);
}

TEST_F(SceneUtilities, OnlyPropertiesOfBothMaterialsAreCopied) {
    const auto material = [](std::string name, ShaderProperties properties) {
        return Material(
            Shaders::Register({.name = std::move(name), .properties = std::move(properties), .passes = {""}}));
    };
    Material target = material("Target", {{"_Color", Color::Black()}, {"_Saturation", 1.0f}});
    const Material source = material("Source", {{"_Color", Color::White()}});

    ShaderUtils::CopyColorFrom(target, "_Color", source);
    // The source's shader has no such property, so the target keeps its 1.
    ShaderUtils::CopyFloatFrom(target, "_Saturation", source);
    EXPECT_EQ(target.GetColor("_Color"), Color::White());
    EXPECT_EQ(target.GetFloat("_Saturation"), 1);
}

TEST_F(SceneUtilities, MarkersDecideHowLongTheirObjectsLive) {
    // Handles turn false once their component is gone, so they can be tested after the scene has
    // been unloaded.
    Handle<Component> doomed, kept, plain;
    Scenes().Register("First", [&](Scene& scene) {
        doomed = scene.CreateObject("Doomed").AddComponent<DestroyOnAwake>();
        kept = scene.CreateObject("Kept").AddComponent<DontDestroyObject>();
        plain = scene.CreateObject("Plain").AddComponent<GizmoView>();
    });
    Scenes().Register("Second", [](Scene&) {});

    Scenes().Load("First");
    RunFrames();
    EXPECT_FALSE(doomed);
    Scenes().Load("Second");
    EXPECT_TRUE(kept);
    // This component has no say in its object's lifetime, so it shows the usual case: the object
    // goes with its scene.
    EXPECT_FALSE(plain);
}

}  // namespace
}  // namespace Quorvel
