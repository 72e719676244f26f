// The physics step of the frame: moves the bodies in fixed steps of scaled time and reports contacts after each.
//
// Box2D supplies the geometry: distances, penetrations and times of impact. Its solver is not used, since it neither
// senses between shapes that are moved by hand nor brings a body to an exact rest, and a body here has one axis only.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics/contact_listener.h"
#include "platform/physics/rigid_body.h"

namespace Platform {

class PhysicsWorld {
public:
    /// In seconds. A body is shown between its last two steps, so frames of any length look smooth.
    static constexpr double Step = 1.0 / 120;
    /// A collider that moves faster than this, in units per second, has been teleported and meets nothing on the way.
    static constexpr float FastestMotion = 60;

    PhysicsWorld();

    /// The collider takes part from the next frame on, for as long as the connection lives.
    Connection Add(Collider& collider);
    void Add(RigidBody& body) { _bodies.emplace_back(body); }

private:
    struct Member;

    struct Contact {
        /// Of a body, or a zone.
        Member* sensor;
        Member* other;

        bool IsCollision() const;
        bool IsInPlay() const;
        bool IsIn(const std::vector<Contact>& contacts) const;
        bool operator==(const Contact&) const = default;
    };

    void RunFrame();
    void UpdateMembers();
    void FollowTransforms(float reach);
    /// `share` is this step's part of what remains of the colliders' way in this frame.
    void RunStep(float share);
    void Move(RigidBody& body);
    void StopAtSolids(RigidBody& body, Member& part);
    std::vector<Contact> FindContacts() const;
    bool IsMade(Contact contact) const;
    static void Report(Contact contact, bool isNew);

    std::vector<Handle<RigidBody>> _bodies;
    std::vector<std::shared_ptr<Member>> _joining;
    std::vector<std::shared_ptr<Member>> _members;
    std::vector<Contact> _contacts;
    /// Where a solid has stopped a body in this step.
    std::vector<Contact> _stops;
    /// Scaled seconds that no step has covered yet, and those by which transforms have moved since they were read.
    double _unstepped = 0;
    double _unfollowed = 0;
    Connection _everyFrame;
};

}  // namespace Platform
