/*
 * Exercises the object pool through Spawn and Recycle: which copy comes back, where it is placed,
 * and what happens to it on a delay, a scene load or the removal of its pool. A Row counts its own
 * hook calls, so tests can tell a pooled reuse from a new copy. Destruction shows in the handles
 * after a frame, hence the RunFrames calls before they are checked.
 */
#include "framework/engine/pool/object_pool_extensions.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_manager.h"
#include "tests/support/engine_test.h"

namespace Quorvel {
namespace {

using namespace ObjectPoolExtensions;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The callback starts as an empty lambda because calling an empty std::function would throw.
struct Row : Component, IPoolable {
    int spawns = 0;
    int despawns = 0;
    std::function<void()> whenDespawned = [] {};

    void OnSpawn() override { ++spawns; }
    void OnDespawn() override {
        ++despawns;
        whenDespawned();
    }
};

void BuildRow(SceneObject& root) {
    // A scale other than 1 shows whether a reused copy still has the scale of its template.
    root.SetLocalScale(2);
    root.AddComponent<Row>();
}

class ObjectPoolTest : public Testing::EngineTest {
protected:
    ObjectPoolTest() {
        Scenes().Register("Room", [](Scene&) {});
        Scenes().Load("Room");
    }

    const Template row{"Row", BuildRow};
};

TEST_F(ObjectPoolTest, GivesOutTheCopyRecycledLastAtTheNewPlace) {
    SceneObject& list = SceneObject::Create("List");
    list.SetLocalPosition(10, 0);
    Row& first = Spawn<Row>(row, &list);
    Row& second = Spawn<Row>(row, &list);
    EXPECT_EQ(first.spawns, 2);
    EXPECT_EQ(second.spawns, 1);

    // The first copy goes back last and so comes out first. Recycling without flags leaves it
    // inactive under its parent.
    Recycle(second);
    Recycle(first);
    EXPECT_EQ(first.despawns, 1);
    EXPECT_EQ(first.Object().Parent(), &list);
    EXPECT_FALSE(first.Object().IsActiveSelf());

    // With the list at x = 10, a local x of 1 ends at 11 in the world; the WorldPosition flag
    // makes the same 1 a world coordinate.
    EXPECT_EQ(&Spawn<Row>(row, &list, {1, 0, 0}), &first);
    EXPECT_EQ(&Spawn<Row>(row, &list, {1, 0, 0}, PoolParams::WorldPosition), &second);
    EXPECT_TRUE(first.Object().IsActiveSelf());
    EXPECT_EQ(first.Object().Position().x, 11);
    EXPECT_EQ(second.Object().Position().x, 1);
    EXPECT_EQ(second.Object().LocalScale(), Vector3(2));
}

TEST_F(ObjectPoolTest, OnlyPersistentCopiesSurviveASceneLoad) {
    const Handle<Row> kept = Spawn<Row>(row, &SceneObject::Create("List"), PoolParams::DoNotDestroyOnLoad);
    const Handle<Row> lost = Spawn<Row>(row);
    Recycle(kept, 0, PoolParams::ClearParent);
    // This recycle is still pending when the scene load destroys its copy, and its delay then runs
    // out below.
    Recycle(lost, 0.1f);
    Scenes().Load("Room");
    RunSeconds(0.2);
    EXPECT_FALSE(lost);
    EXPECT_EQ(kept, &Spawn<Row>(row));
    EXPECT_EQ(kept->Object().Path(), "_LocalObjectPool/Row");
}

TEST_F(ObjectPoolTest, ADelayedRecycleRunsInRealTimeAndOnlyForItsOwnSpawn) {
    Time::SetScale(0);
    Row& copy = Spawn<Row>(row);
    // The 0.2 second delay belongs to this spawn. The direct recycle ends that spawn, so after the
    // copy is handed out again the old delay must not touch it.
    Recycle(copy, 0.2f);
    Recycle(copy);
    ASSERT_EQ(&Spawn<Row>(row), &copy);
    Recycle(copy, 0.5f);
    Recycle(copy, 0.6f);

    RunSeconds(0.4);
    EXPECT_TRUE(copy.Object().IsActiveSelf());
    RunSeconds(0.4);
    // One direct recycle and the 0.5 second one make two; the 0.6 second one finds its spawn over.
    // Two spawns must then differ, which they would not if the copy had been put back twice.
    EXPECT_EQ(copy.despawns, 2);
    EXPECT_NE(&Spawn<Row>(row), &Spawn<Row>(row));
}

TEST_F(ObjectPoolTest, WrongRecyclesAreReportedOrDestroyTheObject) {
    Row& idle = Spawn<Row>(row);
    const Handle<SceneObject> byItsObject = Spawn<Row>(row).Object();
    Recycle(idle);
    Recycle(idle);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("previously recycled")));

    // The copy was spawned as a Row but is recycled as a scene object, so it is destroyed instead
    // of being pooled.
    Recycle(byItsObject);
    RunFrames();
    EXPECT_FALSE(byItsObject);
    Recycle(byItsObject);
    EXPECT_THAT(LogLines(), Contains("Recycle component is null!"));
    EXPECT_THROW(Spawn<Row>(Template("Empty", [](SceneObject&) {})), ContentError);
}

TEST_F(ObjectPoolTest, AHookMayRecycleAndSpawn) {
    Row& copy = Spawn<Row>(row);
    Row* other = nullptr;
    // Inside the hook the copy already counts as recycled, so recycling it again is an error, but
    // it is not yet available, so the spawn gives another one. Once the hook has returned, the
    // copy can be handed out.
    copy.whenDespawned = [&] {
        Recycle(copy);
        other = &Spawn<Row>(row);
    };
    Recycle(copy);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("previously recycled")));
    EXPECT_NE(other, &copy);
    EXPECT_EQ(&Spawn<Row>(row), &copy);
}

TEST_F(ObjectPoolTest, RemovingAPoolTakesItsOwnCopiesOnly) {
    const Template otherRow{"Other", BuildRow};
    const Handle<Row> out = Spawn<Row>(row), idle = Spawn<Row>(row), other = Spawn<Row>(otherRow);
    Recycle(idle);
    RemovePool<Row>(row);
    RunFrames();
    EXPECT_FALSE(out || idle);

    Recycle(other, 0.1f);
    // Passing false leaves the spawned copy alive. Its pending recycle then finds no pool that
    // knows it, logs that and destroys it.
    ObjectPool::Instance().RemovePool<Row>(otherRow, false);
    RunFrames();
    EXPECT_TRUE(other);
    RunSeconds(0.2);
    EXPECT_FALSE(other);
    EXPECT_THAT(LogLines(), Contains("Pool dont exist this spawn instance!"));

    Spawn(row);
    ObjectPool::DestroyPool();
    RunFrames();
    EXPECT_EQ(Scenes().ObjectCount(), 0);
}

TEST_F(ObjectPoolTest, ClearReturnsEveryChildWithoutAParent) {
    SceneObject& list = SceneObject::Create("List");
    SceneObject& first = Spawn(row, &list);
    Spawn(row, &list);
    Clear(list);
    RunFrames();
    EXPECT_EQ(list.ChildCount(), 0);
    EXPECT_FALSE(first.IsActiveSelf());
    // Copies come out in reverse order of return, so getting the first child back means that Clear
    // recycled it last.
    EXPECT_EQ(&Spawn(row), &first);
    // A pool of plain scene objects does not call the component's OnSpawn.
    EXPECT_EQ(first.GetComponent<Row>()->spawns, 0);
}

}  // namespace
}  // namespace Quorvel
