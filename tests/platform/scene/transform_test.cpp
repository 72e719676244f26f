/*
 * Checks that world position, rotation and scale follow the chain of parents, and that changing
 * the parent keeps points in place. The cases centre on mirrored and zero scales, where signs and
 * divisions matter.
 */
#include "platform/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace Platform {
namespace {

using TransformTest = Testing::EngineTest;

constexpr float Tolerance = 1e-4f;

TEST_F(TransformTest, WorldValuesFollowAncestors) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& leaf = root.CreateChild("middle").CreateChild("leaf");
    leaf.SetLocalPosition(1, 0);
    leaf.SetLocalRotation(10);
    // Read before the root changes, so a stale stored value would show up below.
    EXPECT_EQ(leaf.Position(), Vector3(1, 0, 0));

    root.SetLocalRotation(90);
    root.SetLocalScale({-2, 2, 1});

    // Scaling turns (1, 0) into (-2, 0), and 90 degrees turn that into (0, -2). The mirror makes
    // 10 degrees count as -10, giving 80.
    EXPECT_LT(glm::distance(leaf.Position(), Vector3(0, -2, 0)), Tolerance);
    EXPECT_FLOAT_EQ(leaf.Rotation(), 80);
    EXPECT_EQ(root.Find("middle/leaf"), &leaf);
    EXPECT_THROW(root.SetParent(&leaf), ArgumentError);
}

TEST_F(TransformTest, ReparentingKeepsEveryPointInPlaceUnderMirrorsToo) {
    const Vector3 corner(0.5f, 3, 0);
    // Each parent has x and y scales of equal size. Unequal ones could need a shear, which
    // rotation and scale cannot hold.
    for (const Vector3& parentScale : {Vector3(2), Vector3(-1, 1, 1), Vector3(1, -1, 1), Vector3(-3, -3, 1)}) {
        for (const Vector3& ownScale : {Vector3(1), Vector3(-1, 2, 1)}) {
            SceneObject& parent = SceneObject::Create("parent");
            parent.SetLocalPosition(4, -1);
            parent.SetLocalRotation(30);
            parent.SetLocalScale(parentScale);
            SceneObject& object = SceneObject::Create("object");
            object.SetLocalPosition(1, 2);
            object.SetLocalRotation(170);
            object.SetLocalScale(ownScale);
            const Vector3 before = object.TransformPoint(corner);

            object.SetParent(&parent);

            EXPECT_LT(glm::distance(object.TransformPoint(corner), before), Tolerance);
        }
    }
}

TEST_F(TransformTest, ZeroScaleBreedsNoNaN) {
    SceneObject& flat = SceneObject::Create("flat");
    flat.SetLocalScale(0);
    SceneObject& object = SceneObject::Create("object");
    object.SetLocalPosition(1, 1);

    // Keeping the world position would divide by zero. The local position becomes 0 and the scale
    // stays 1; a NaN would fail both comparisons, as it equals nothing.
    object.SetParent(&flat);
    flat.SetLocalScale(1);

    EXPECT_EQ(object.Position(), Vector3(0));
    EXPECT_EQ(object.WorldScale(), Vector3(1));
}

}  // namespace
}  // namespace Platform
