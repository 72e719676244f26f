/*
 * Works out a pose each time it is needed: the rest pose is copied, the shown clip is applied at
 * its time, and below full weight the result is blended with the kept pose. Pieces then chains the
 * bones' matrices and pairs each slot with a sprite of the current skin. `_skin` and `_clip` point
 * at parts of the rig, so they hold good only while `_data` keeps that rig.
 */
#include "platform/animation/skeleton.h"

#include "platform/render/painter.h"
#include "platform/runtime/errors.h"

namespace Platform {

Skeleton::Skeleton(SkeletonData data) {
    SetData(std::move(data));
}

void Skeleton::SetData(SkeletonData data) {
    // Looked up before `_data` changes, so a skin that raises leaves the skeleton as it was.
    _skin = data ? &data.rig->GetSkin(data.skin) : nullptr;
    if (data.rig != _data.rig) {
        // The clip belongs to the old rig, and the kept pose has that rig's bone and slot counts.
        _clip = nullptr;
        _kept = {};
    }
    _data = std::move(data);
}

void Skeleton::SetSkin(std::string_view skin) {
    _skin = &GetRig().GetSkin(skin);
    _data.skin = _skin->name;
}

std::string_view Skeleton::SkinName() const {
    return _skin ? _skin->name : std::string_view();
}

ClipTiming Skeleton::TimingOf(std::string_view clip) const {
    return GetRig().GetClip(clip).timing;
}

void Skeleton::KeepPose() {
    // A pose kept in mid-fade is the blended one, so the next fade starts from what was showing.
    if (_data) _kept = CurrentPose();
}

void Skeleton::ShowClip(std::string_view clip, float time, float weight) {
    _clip = &GetRig().GetClip(clip);
    _time = time;
    _weight = weight;
}

std::vector<Skeleton::Piece> Skeleton::Pieces() const {
    if (!_data) return {};
    const Rig& rig = GetRig();
    const Pose pose = CurrentPose();

    std::vector<Matrix> boneToRig(rig.bones.size());
    for (size_t i = 0; i < rig.bones.size(); ++i) {
        // A parent must stand before its children in the rig, because its finished matrix is read
        // here.
        const auto parent = rig.bones[i].parent;
        boneToRig[i] = parent ? boneToRig[*parent] * pose.bones[i].ToMatrix() : pose.bones[i].ToMatrix();
    }

    std::vector<Piece> pieces;
    pieces.reserve(rig.slots.size());
    for (size_t i = 0; i < rig.slots.size(); ++i) {
        const Sprite& sprite = _skin->sprites[pose.slots[i].picture];
        const Matrix toRig = boneToRig[rig.slots[i].bone] * rig.slots[i].offset;
        const float alpha = Clamp01(pose.slots[i].alpha);
        if (sprite && alpha > 0 && glm::determinant(toRig) != 0) pieces.push_back({&sprite, toRig, alpha});
    }
    return pieces;
}

void Skeleton::Paint(Painter& painter, const Matrix& rigToWorld, Color tint, const Material* material) const {
    if (tint.a <= 0) return;
    for (const Piece& piece : Pieces())
        painter.Draw(*piece.sprite, rigToWorld * piece.toRig, tint.WithAlpha(tint.a * piece.alpha), material);
}

const Rig& Skeleton::GetRig() const {
    if (!_data) throw NullError("The skeleton has no rig.");
    return *_data.rig;
}

Skeleton::Pose Skeleton::RestPose() const {
    const Rig& rig = GetRig();
    Pose pose;
    pose.bones.reserve(rig.bones.size());
    pose.slots.reserve(rig.slots.size());
    for (const Rig::Bone& bone : rig.bones) pose.bones.push_back(bone.rest);
    for (const Rig::Slot& slot : rig.slots) pose.slots.push_back({slot.picture, slot.alpha});
    return pose;
}

Skeleton::Pose Skeleton::CurrentPose() const {
    Pose pose = RestPose();
    if (!_clip) return pose;
    ApplyClip(pose);
    if (_weight < 1) BlendWithKept(pose);
    return pose;
}

void Skeleton::ApplyClip(Pose& pose) const {
    for (const Rig::BoneTrack& track : _clip->bones) {
        Rig::Placement& bone = pose.bones[track.bone];
        // Clips are relative to rest: a rest x of 10 and a sample of 3 give 13, while scales
        // multiply.
        bone.position += Vector2(track.x.Sample(_time), track.y.Sample(_time));
        bone.rotation += track.rotation.Sample(_time);
        bone.scale *= Vector2(track.scaleX.Sample(_time, 1), track.scaleY.Sample(_time, 1));
    }
    for (const Rig::SlotTrack& track : _clip->slots) {
        Pose::Slot& slot = pose.slots[track.slot];
        slot.alpha = track.alpha.Sample(_time, slot.alpha);
        for (const auto& key : track.pictures) {
            // The last key reached wins, so keys must be in time order: with keys at 0.2 and 0.5,
            // time 0.3 shows the first.
            if (key.time <= _time) slot.picture = key.picture;
        }
    }
}

void Skeleton::BlendWithKept(Pose& pose) const {
    // With nothing kept both loops do nothing, and the clip shows in full at any weight.
    for (size_t i = 0; i < _kept.bones.size(); ++i) {
        const Rig::Placement& from = _kept.bones[i];
        Rig::Placement& bone = pose.bones[i];
        bone.position = Lerp(from.position, bone.position, _weight);
        // The short way round, or a somersault would unwind as it fades.
        bone.rotation = from.rotation + DeltaAngle(from.rotation, bone.rotation) * _weight;
        bone.scale = Lerp(from.scale, bone.scale, _weight);
    }
    // Pictures are not blended: the clip's own shows from the start of a fade.
    for (size_t i = 0; i < _kept.slots.size(); ++i)
        pose.slots[i].alpha = Lerp(_kept.slots[i].alpha, pose.slots[i].alpha, _weight);
}

}  // namespace Platform
