/*
 * Moves bodies and reports contacts in fixed steps, as many in a frame as its time allows.
 * `RunFrame` takes in new members, gives the shapes without a body their goals, runs the steps and
 * shows the bodies between two steps. `RunStep` moves the bodiless shapes, then the bodies, which
 * stop at solids, and then finds and reports the contacts. `_contacts` carries over from step to
 * step, which tells an entry from a stay.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <limits>

#include "platform/physics/moving_shape.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

/// The y of the normal of the steepest ground that carries a body.
constexpr float SteepestGround = 0.5f;
/// Unless one has stopped the other, solids begin to touch at this overlap, and cease to at this gap. That keeps
/// rounding from making a contact flicker, and from reporting a landing a step early.
constexpr float OverlapToBegin = 0.001f;
constexpr float GapToEnd = 0.02f;

// As a reach for `MovingShape::Follow`: every distance exceeds -1, so the shape is put at its goal
// at once.
constexpr float NoSweep = -1;
// No distance exceeds this, so the shape keeps its pose and has a way to sweep, unless its
// mirroring has changed.
constexpr float AnyDistance = std::numeric_limits<float>::infinity();

using Message = void (IContactListener::*)(Collider&);

void Send(SceneObject& object, Message message, Collider& other) {
    for (IContactListener* listener : object.GetComponents<IContactListener>()) {
        RunGuarded([&] { (listener->*message)(other); });
    }
}

}  // namespace

/// A collider from its enabling to its disabling. It cannot be destroyed inside a frame's steps.
struct PhysicsWorld::Member final : Link {
    Collider& collider;
    // Null for a collider without a body. `FollowTransforms` sets it anew in each frame that has a
    // step.
    RigidBody* body = nullptr;
    MovingShape shape;

    explicit Member(Collider& owner) : collider(owner) {}

    bool Is(ColliderKind kind) const { return collider.Kind() == kind; }
    bool IsInPlay() const { return IsActive() && (!body || body->IsMoving()); }
    // The side that looks for contacts: a part of a moving body, or a zone without a body.
    bool IsSensor() const { return IsInPlay() && (body || Is(ColliderKind::Zone)); }
    // The other side never has a body, and a zone does not sense a zone. So no member senses
    // itself, and no pair is found from both sides.
    bool Senses(const Member& other) const {
        return other.IsActive() && !other.body && (body || !other.Is(ColliderKind::Zone));
    }

    void Tell(Message message, const Member& other) const {
        Send(collider.Object(), message, other.collider);
        // A collider on a child object tells the body's object too; the comparison keeps listeners
        // from hearing twice when both are one object.
        if (body && &body->Object() != &collider.Object()) Send(body->Object(), message, other.collider);
    }

    // Nothing to do at once: `UpdateMembers` removes members that are no longer active.
    void OnCut() override {}
};

bool PhysicsWorld::Contact::IsCollision() const {
    return sensor->Is(ColliderKind::Solid) && other->Is(ColliderKind::Solid);
}

bool PhysicsWorld::Contact::IsInPlay() const {
    return sensor->IsInPlay() && other->IsInPlay();
}

bool PhysicsWorld::Contact::IsIn(const std::vector<Contact>& contacts) const {
    return std::ranges::find(contacts, *this) != contacts.end();
}

PhysicsWorld::PhysicsWorld() : _everyFrame(Engine::Current().On(FramePhase::Physics, [this] { RunFrame(); })) {}

// The newcomer waits in `_joining` until the next `UpdateMembers`, so a listener may enable a
// collider while the steps are looping over `_members`.
Connection PhysicsWorld::Add(Collider& collider) {
    return Connection(_joining.emplace_back(std::make_shared<Member>(collider)));
}

void PhysicsWorld::RunFrame() {
    const double delta = Engine::Current().Timing().delta;
    _unstepped += delta;
    // Rounds down and carries the rest over: if Step were 0.02, 0.05 seconds would give two steps
    // and leave 0.01.
    const int steps = static_cast<int>(_unstepped / Step);
    _unstepped -= steps * Step;

    UpdateMembers();
    // The reach grows with the time since the last follow, frames without a step included, so that
    // motion gathered over several short frames does not pass for a teleport.
    if (steps > 0) FollowTransforms(FastestMotion * static_cast<float>(std::exchange(_unfollowed, 0)));
    _unfollowed += delta;

    // A contact may stop time.
    for (int left = steps; left > 0 && Time::Scale() > 0; --left) RunStep(1 / static_cast<float>(left));

    for (const Handle<RigidBody>& body : _bodies) {
        if (!body->IsMoving()) continue;
        body->AdoptTeleport();
        // The time left over as a share of a step: 0.01 of 0.02 gives 0.5.
        body->Show(static_cast<float>(_unstepped / Step));
    }
}

void PhysicsWorld::UpdateMembers() {
    std::ranges::move(std::exchange(_joining, {}), std::back_inserter(_members));
    // Contacts point to members without owning them, so they must go before the members do.
    std::erase_if(_contacts, [](Contact contact) { return !contact.sensor->IsActive() || !contact.other->IsActive(); });
    std::erase_if(_members, [](const auto& member) { return !member->IsActive(); });
    std::erase_if(_bodies, std::logical_not());
}

void PhysicsWorld::FollowTransforms(float reach) {
    for (const auto& member : _members) {
        const SceneObject& object = member->collider.Object();
        const auto body =
            std::ranges::find_if(_bodies, [&](const auto& each) { return object.IsWithin(each->Object()); });
        member->body = body != _bodies.end() ? body->Get() : nullptr;
        // The parts of a body are left out, as `Move` places them in each step.
        if (!member->body) member->shape.Follow(member->collider, reach);
    }
}

void PhysicsWorld::RunStep(float share) {
    // Goes before the bodies, which are then stopped by solids where those stand at the end of
    // this step.
    for (const auto& member : _members) {
        if (!member->body) member->shape.StepToGoal(share);
    }
    for (const Handle<RigidBody>& body : _bodies) {
        if (body->IsMoving()) Move(*body);
    }

    // `FindContacts` runs before the exchange and still reads the previous step's `_contacts`. It
    // reads `_stops` as well, which is why that is cleared only afterwards.
    const std::vector<Contact> before = std::exchange(_contacts, FindContacts());
    _stops.clear();
    for (const Contact contact : _contacts) {
        // An earlier report of this step may have taken one of the two out.
        if (contact.IsInPlay()) Report(contact, !contact.IsIn(before));
    }
}

void PhysicsWorld::Move(RigidBody& body) {
    const auto forEachPart = [&](auto action) {
        for (const auto& member : _members) {
            if (member->body == &body && member->IsActive()) action(*member);
        }
    };

    body.AdoptTeleport();
    body.Fall(static_cast<float>(Step));
    // Puts the object at the end of its fall, because the parts take their placement from its
    // transform.
    body.Show(1);
    forEachPart([&](Member& part) { StopAtSolids(body, part); });

    // The parts sweep the way that the body has really gone.
    body.Show(0);
    forEachPart([](Member& part) { part.shape.Follow(part.collider, NoSweep); });
    body.Show(1);
    // The round before left each pose at the start of the step. Here the end becomes the goal and
    // the full share goes there, so `Crosses` sees the whole way, already shortened by any stop.
    forEachPart([](Member& part) {
        part.shape.Follow(part.collider, AnyDistance);
        part.shape.StepToGoal(1);
    });
}

void PhysicsWorld::StopAtSolids(RigidBody& body, Member& part) {
    if (!part.Is(ColliderKind::Solid)) return;
    part.shape.Follow(part.collider, NoSweep);
    for (const auto& other : _members) {
        if (!other->Is(ColliderKind::Solid) || !part.Senses(*other)) continue;
        const auto hit = part.shape.PenetrationInto(other->shape);
        // A wall's normal has a y near 0 and does not stop the body. The limit of 0.5 is ground 60
        // degrees steep.
        if (!hit || std::abs(hit->normal.y) < SteepestGround) continue;

        // Turns the depth along the normal into a vertical one: 0.08 deep at a normal y of 0.8
        // needs a correction of 0.1.
        const float depth = hit->depth / std::abs(hit->normal.y);
        hit->normal.y > 0 ? body.HitFloor(depth) : body.HitCeiling(depth);
        // Once corrected, the two may no longer overlap enough to count as touching, so the stop
        // itself is noted for `IsMade`.
        _stops.push_back({&part, other.get()});
        // The next solid must be tested against the corrected position, or the same depth could be
        // corrected twice.
        body.Show(1);
        part.shape.Follow(part.collider, NoSweep);
    }
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::FindContacts() const {
    std::vector<Contact> found;
    for (const auto& sensor : _members) {
        if (!sensor->IsSensor()) continue;
        for (const auto& other : _members) {
            if (!sensor->Senses(*other)) continue;
            if (const Contact contact{sensor.get(), other.get()}; IsMade(contact)) found.push_back(contact);
        }
    }
    return found;
}

bool PhysicsWorld::IsMade(Contact contact) const {
    const MovingShape& sensor = contact.sensor->shape;
    const MovingShape& other = contact.other->shape;
    if (contact.IsIn(_stops)) return true;
    // Two solids 0.01 apart stay in contact if they were so before, but that gap alone does not
    // begin a contact.
    if (contact.IsIn(_contacts)) return sensor.Touches(other, contact.IsCollision() ? GapToEnd : 0);
    // `Crosses` catches a pair that met during the step and is apart again at its end. It enters
    // now and is gone in the next step unless it touches then.
    return sensor.Touches(other, contact.IsCollision() ? -OverlapToBegin : 0) || sensor.Crosses(other);
}

void PhysicsWorld::Report(Contact contact, bool isNew) {
    // A lasting collision is reported once, at its start; only a pair with a trigger or zone goes
    // on to `OnTriggerStay`.
    if (contact.IsCollision() && !isNew) return;
    Message message = &IContactListener::OnTriggerStay;
    if (isNew)
        message = contact.IsCollision() ? &IContactListener::OnCollisionEnter : &IContactListener::OnTriggerEnter;
    contact.sensor->Tell(message, *contact.other);
    contact.other->Tell(message, *contact.sensor);
}

}  // namespace Platform
