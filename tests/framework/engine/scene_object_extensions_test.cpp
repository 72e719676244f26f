/*
 * Tests the scene object helpers on one small tree: Root holds A and B, B holds C, and A and C
 * carry a Lamp. The tests look components up, walk the tree, destroy children and copy placements,
 * and compare addresses to make sure that the very same objects come back. A required component
 * that is missing throws when asked for directly, but is logged and returned as null when asked
 * for by path.
 */
#include "framework/engine/scene/scene_object_extensions.h"

#include "platform/scene/scene_manager.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace SceneObjectExtensions;
using ::testing::ElementsAre;
using ::testing::ThrowsMessage;

struct Lamp : Component {};

// Runs through the sequence once and copies it into a vector, which the matchers can compare by
// order and size.
template <class T>
std::vector<T> Collect(const Sequence<T>& sequence) {
    std::vector<T> items;
    for (const T& item : sequence) items.push_back(item);
    return items;
}

class SceneObjectExtensionsTest : public Testing::EngineTest {
protected:
    static Scene& LoadEmptyScene() {
        Scenes().Register("Room", [](Scene&) {});
        return Scenes().Load("Room");
    }

    // Members are initialised in this order: the scene must be loaded before the root is made, and
    // a parent must exist before its child.
    SceneObject& root = LoadEmptyScene().CreateObject("Root");
    SceneObject& a = root.CreateChild("A");
    SceneObject& b = root.CreateChild("B");
    SceneObject& c = b.CreateChild("C");
    Lamp& lampA = a.AddComponent<Lamp>();
    Lamp& lampC = c.AddComponent<Lamp>();
};

TEST_F(SceneObjectExtensionsTest, RequiredComponentsNameWhatIsMissing) {
    EXPECT_EQ(&GetExistingComponent<Lamp>(c), &lampC);
    EXPECT_THAT([&] { GetExistingComponent<Lamp>(b); },
                ThrowsMessage<Error>("/Root/B: required component not found: Lamp"));
    // Without an object the path part is empty, so the message begins with the colon.
    EXPECT_THAT([] { GetExistingComponent<Lamp>(nullptr); },
                ThrowsMessage<Error>(": required component not found: Lamp"));

    EXPECT_EQ(GetExistingComponent<Lamp>(root, "B/C"), &lampC);
    EXPECT_EQ(GetExistingComponent<Lamp>(root, "D"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("Root: required component or child object not found: 'D'.Lamp"));
}

TEST_F(SceneObjectExtensionsTest, WalksKeepTheirOrderAndReach) {
    // With C inactive, the plain walk misses its lamp, while the walk with the flag and the global
    // search still find it.
    c.SetActive(false);
    EXPECT_THAT(Collect(ChildrenOfType<Lamp>(root)), ElementsAre(&lampA));
    EXPECT_THAT(Collect(ChildrenOfType<Lamp>(root, true)), ElementsAre(&lampA, &lampC));
    EXPECT_THAT(FindObjectsOfTypeAll<Lamp>(), ElementsAre(&lampA, &lampC));
    EXPECT_THAT(Collect(AsEnumerable(root)), ElementsAre(&a, &b));
    // Parents come nearest first and leave out the starting object.
    EXPECT_THAT(Collect(EnumerateParents(lampC)), ElementsAre(&b, &root));
    EXPECT_EQ(GetRootObject(lampC), &root);
    // Given the object C, the search finds nothing; given its lamp, it returns that lamp, although
    // C is inactive.
    EXPECT_EQ(GetComponentInParent<Lamp>(c), nullptr);
    EXPECT_EQ(GetComponentInParent<Lamp>(lampC), &lampC);
}

TEST_F(SceneObjectExtensionsTest, DestroyedChildrenLeaveAtOnceAndAreSkippedOnceGone) {
    SceneObject& d = root.CreateChild("D");
    const std::vector<Handle<SceneObject>> children{a, b, d};
    // The predicate picks what is destroyed, so D stays.
    DestroyAllChildren(root, [&](SceneObject& child) { return &child != &d; });
    EXPECT_THAT(root.Children(), ElementsAre(&d));
    // The children have left the tree, but their handles hold until the frame has run. After that
    // the fixture's references to A, B, C and their lamps must not be used in this test.
    EXPECT_TRUE(children[0]);

    RunFrames();
    EXPECT_FALSE(children[0]);
    // The two dead handles come before D, so D is reached only if they are skipped.
    SetActive(children, false);
    EXPECT_FALSE(d.IsActiveSelf());
    SetActive({nullptr, d}, true);
    EXPECT_TRUE(d.IsActiveSelf());

    DestroyAllChildren(root);
    EXPECT_EQ(root.ChildCount(), 0);
}

TEST_F(SceneObjectExtensionsTest, CopiesWorldPlacementButLocalScale) {
    b.SetLocalPosition(1, 2);
    b.SetLocalRotation(30);
    b.SetLocalScale(2);
    c.SetLocalScale(3);
    // A takes the placement of C. C sits at B's origin, hence (1, 2, 0) and 30 degrees in the
    // world. The scale is the local 3, not the 6 that C has in the world.
    CopyPRS(lampA, lampC);
    EXPECT_EQ(a.Position(), Vector3(1, 2, 0));
    EXPECT_EQ(a.Rotation(), 30);
    EXPECT_EQ(GetLocalScale(a), 3);

    // With false the local position keeps its numbers under the new parent, while the rotation is
    // reset.
    AddChildResetPRS(b, a, false);
    EXPECT_EQ(a.LocalPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(a.LocalRotation(), 0);
    EXPECT_EQ(GetFullPath(a), "/Root/B/A");
}

}  // namespace
}  // namespace Quorvel
