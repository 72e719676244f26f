// The least run that the cat and the level objects need: a planet, the cat resting on top of it, a level that turns
// under it, and the scoring line and removal zone past it. Real physics, on the engine's virtual clock.
#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/core/enums/enums.h"
#include "game/play/cat/character.h"
#include "game/play/objects/enemy_classic.h"
#include "game/play/objects/tags.h"
#include "game/play/pickups/fly_rewards_controller.h"
#include "game/scenes/objects/geometry.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"
#include "tests/support/engine_test.h"

namespace Purrbit::Testing {

using namespace ::testing;
using namespace Platform::Testing;
using RunGeometry::GroundRadius;

inline SceneObject& Tagged(SceneObject& object, const char* tag) {
    object.SetTag(tag);
    return object;
}

/// What the cat has said, one line an event: "OnDeath Saw by Saw/Body".
struct Heard {
    explicit Heard(Character& character) {
        const auto note = [this](std::string line) { return [this, line] { lines.push_back(line); }; };
        const std::pair<Event<>*, const char*> plain[] = {
            {&character.OnEndJump, "OnEndJump"},
            {&character.OnMym, "OnMym"},
            {&character.OnBatut, "OnBatut"},
            {&character.OnDobriy, "OnDobriy"},
            {&character.OnTikvaScaner, "OnTikvaScaner"},
            {&character.OnTikva, "OnTikva"},
            {&character.OnAnimationJumpTrigger, "OnAnimationJumpTrigger"},
        };
        for (const auto& [event, name] : plain) connections.push_back(event->Subscribe(note(name)));
        connections.push_back(character.OnDeath.Subscribe([this](SceneObject& anchor, EnemysNames kind) {
            lines.push_back(fmt::format("OnDeath {} by {}", KindName(kind), anchor.Path()));
        }));
        connections.push_back(character.OnDeathSound.Subscribe(
            [this](EnemysNames kind) { lines.push_back("OnDeathSound " + KindName(kind)); }));
        connections.push_back(character.OnOpenTutorialPartInfo.Subscribe([this](TutorialPartTypes type) {
            lines.push_back(fmt::format("OnOpenTutorialPartInfo {}", static_cast<int>(type)));
        }));
        connections.push_back(character.OnOpenIcon.Subscribe(
            [this](IconNames icon) { lines.push_back(fmt::format("OnOpenIcon {}", static_cast<int>(icon))); }));
        connections.push_back(character.OnEnemySound.Subscribe([this](EnemysNames) { ++enemySounds; }));
        character.OnTakeFish = note("OnTakeFish");
        character.OnEnemyInfoTrigger = [this](EnemysNames kind) {
            lines.push_back("OnEnemyInfoTrigger " + KindName(kind));
        };
        character.OnTutorEnemyInfoTrigger = [this](EnemysNames kind) {
            lines.push_back("OnTutorEnemyInfoTrigger " + KindName(kind));
        };
    }

    static std::string KindName(EnemysNames kind) { return Enums::ToString(kind); }

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    int enemySounds = 0;
    std::vector<Connection> connections;
};

/// An enemy that scores, built as a level's template builds it: the root at the planet's centre, the body on the
/// ground with the deadly trigger, and the picture below the body.
struct EnemyParts {
    SceneObject& root;
    SceneObject& body;
    SceneObject& skin;
    SkeletonRenderer& skeleton;
    Animator& animator;
    EnemyClassic& enemy;
    /// An angry ghost's.
    SceneObject* hand = nullptr;
};

class CatScene : public EngineTest {
protected:
    /// Degrees a second: a level's usual speed.
    static constexpr float Speed = 60;
    /// Where the two fixed zones stand, past the cat.
    static constexpr float ScoringLineDegrees = 10;
    static constexpr float RemovalZoneDegrees = 50;

    CatScene() {
        planet.AddComponent<Collider>(ColliderShape::Circle(GroundRadius));
        head.SetLocalPosition(0, GroundRadius);
        cat.AddComponent<Collider>(ColliderShape::Circle(RunGeometry::CatRadius, {0, RunGeometry::CatRadius}));
        AddZone(Tags::ScoringLine, ScoringLineDegrees);
        AddZone(Tags::RemovalZone, RemovalZoneDegrees);
        RunFrames(2);
        heard.Take();
    }

    /// A level object that many degrees ahead of the cat, with its collider on the ground.
    SceneObject& Place(const std::string& name, const char* tag, float degrees,
                       ColliderKind kind = ColliderKind::Trigger, Vector2 size = {0.4f, 1}) {
        SceneObject& root = level.CreateChild(name);
        root.SetRotation(-degrees);
        SceneObject& body = Tagged(root.CreateChild("Body"), tag);
        body.SetLocalPosition(0, GroundRadius);
        body.AddComponent<Collider>(ColliderShape::Box(size, {0, size.y / 2}), kind);
        return body;
    }

    /// The same for a scoring enemy, with a rig of content/rigs.
    EnemyParts PlaceEnemy(EnemysNames kind, const std::string& rig, float degrees, Template effect = {}) {
        SceneObject& body = Place(Heard::KindName(kind), Tags::Enemy, degrees);
        SceneObject& skin = body.CreateChild("Skin");
        const SkeletonData data = SkeletonData::Get(rig);
        auto& skeleton = skin.AddComponent<SkeletonRenderer>(data);
        auto& animator = skin.AddComponent<Animator>(data.rig->GetController());
        SceneObject* hand = nullptr;
        if (kind == EnemysNames::AngryGhost) {
            hand = &body.CreateChild("Hand");
            hand->SetLocalPosition(0.5f, 0.6f);
        }
        auto& enemy = body.AddComponent<EnemyClassic>({
            .enemyName = kind,
            .parentTransform = *body.Parent(),
            .skin = skin,
            .skeletonAnimator = skeleton,
            .catDeathAnimation = animator,
            .deathAnimation = std::move(effect),
            .handTransform = hand,
        });
        return {*body.Parent(), body, skin, skeleton, animator, enemy, hand};
    }

    /// Runs until the level has turned that much further.
    void Turn(float degrees) {
        const float end = level.LocalRotation() + degrees;
        speed = Speed;
        RunUntil([&] { return level.LocalRotation() >= end; });
        speed = 0;
    }

    SceneObject& planet = Tagged(SceneObject::Create("Planet"), Tags::Planet);
    /// Turns forward, like a level at a positive speed: what stands ahead of the cat comes to it.
    SceneObject& level = SceneObject::Create("Level");
    SceneObject& head = SceneObject::Create("Head");
    SceneObject& cat = Tagged(head.CreateChild("Cat"), Tags::Player);
    RigidBody& body = cat.AddComponent<RigidBody>(RunGeometry::Gravity);
    Character& character = cat.AddComponent<Character>();
    Heard heard{character};
    float speed = 0;
    Connection turning = GetEngine().On(
        FramePhase::Update, [this] { level.SetLocalRotation(level.LocalRotation() + speed * Time::Delta()); });

private:
    void AddZone(const char* tag, float degrees) {
        SceneObject& zone = Tagged(SceneObject::Create(tag), tag);
        zone.SetRotation(degrees);
        zone.AddComponent<Collider>(ColliderShape::Box({0.05f, 3.3f}, {0, GroundRadius + 1.65f}), ColliderKind::Zone);
    }
};

}  // namespace Purrbit::Testing
