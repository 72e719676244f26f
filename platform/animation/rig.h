// A cut-out character from content/rigs/ (see docs/art-formats.md): `Assets().Get<Rig>("cat")`. Once loaded it is in
// canvas units with y up and angles counter-clockwise, and every sprite of every skin has been found.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animated.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/keyframes.h"
#include "platform/render/sprite.h"

namespace Platform {

struct Rig {
    static constexpr std::string_view Folder = "rigs";
    static constexpr std::string_view Extension = ".json";

    struct Placement {
        Vector2 position{0, 0};
        float rotation = 0;
        Vector2 scale{1, 1};

        Matrix ToMatrix() const { return MakeMatrix(position, rotation, scale); }
    };

    /// A sprite as slots name it, before a skin has had its say: an index into `Skin::sprites`.
    using Picture = size_t;

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        Placement rest;
    };

    struct Slot {
        std::string name;
        size_t bone = 0;
        Matrix offset{1};
        Picture picture = 0;
        float alpha = 1;
    };

    struct Skin {
        std::string name;
        std::vector<Sprite> sprites;
    };

    struct BoneTrack {
        size_t bone = 0;
        Keyframes x, y, rotation, scaleX, scaleY;
    };

    struct SlotTrack {
        struct PictureKey {
            float time = 0;
            Picture picture = 0;
        };

        size_t slot = 0;
        Keyframes alpha;
        std::vector<PictureKey> pictures;
    };

    struct Clip {
        std::string name;
        ClipTiming timing;
        std::vector<BoneTrack> bones;
        std::vector<SlotTrack> slots;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    /// Never empty: a file without skins gives one without a name.
    std::vector<Skin> skins;
    std::vector<Clip> clips;
    std::vector<Asset<AnimatorController>> controllers;

    static Asset<Rig> Load(const std::filesystem::path& file);

    /// These raise `ContentError` for an unknown name. An empty one is the first skin, or the first controller.
    const Skin& GetSkin(std::string_view skin = {}) const;
    const Asset<AnimatorController>& GetController(std::string_view controller = {}) const;
    const Clip& GetClip(std::string_view clip) const;
};

/// A rig in one of its skins: all that makes one character's look.
struct SkeletonData {
    Asset<Rig> rig;
    /// Empty for the first.
    std::string skin;

    /// From the catalog. Raises `ContentError` when there is no such rig or skin.
    static SkeletonData Get(std::string_view rig, std::string skin = {});

    explicit operator bool() const { return rig != nullptr; }
    bool operator==(const SkeletonData&) const = default;
};

}  // namespace Platform
