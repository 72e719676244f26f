// One posed instance of a rig: what `SkeletonRenderer` and `SkeletonGraphic` have in common. It stands in its rest pose
// until an `Animator` on the same object moves it.
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/rig.h"

namespace Platform {

class Material;
class Painter;

class Skeleton : public IAnimated {
public:
    /// Without data it shows nothing.
    explicit Skeleton(SkeletonData data = {});

    const SkeletonData& Data() const { return _data; }
    /// Another skin of the same rig keeps the pose; another rig starts at rest.
    void SetData(SkeletonData data);

    /// Raises `ContentError` when the rig has no such skin.
    void SetSkin(std::string_view skin);
    std::string_view SkinName() const;

    ClipTiming TimingOf(std::string_view clip) const override;
    void KeepPose() override;
    void ShowClip(std::string_view clip, float time, float weight) override;

    /// A sprite that shows, and the map from its space to the rig's. Both are in canvas units.
    struct Piece {
        const Sprite* sprite = nullptr;
        Matrix toRig{1};
        float alpha = 1;
    };

    /// From back to front.
    std::vector<Piece> Pieces() const;

protected:
    void Paint(Painter& painter, const Matrix& rigToWorld, Color tint, const Material* material) const;

private:
    struct Pose {
        struct Slot {
            Rig::Picture picture = 0;
            float alpha = 1;
        };

        std::vector<Rig::Placement> bones;
        std::vector<Slot> slots;
    };

    const Rig& GetRig() const;
    Pose RestPose() const;
    Pose CurrentPose() const;
    void ApplyClip(Pose& pose) const;
    void BlendWithKept(Pose& pose) const;

    SkeletonData _data;
    const Rig::Skin* _skin = nullptr;
    // The pose is worked out from these only when it is drawn.
    const Rig::Clip* _clip = nullptr;
    float _time = 0;
    float _weight = 1;
    Pose _kept;
};

}  // namespace Platform
