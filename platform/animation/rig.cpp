/*
 * Looks up a rig's parts by name with a linear search, and raises an error that names the rig when
 * nothing fits. SkeletonData::Get builds on this to pair a catalog rig with a skin known to exist.
 */
#include "platform/animation/rig.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/assets/asset_catalog.h"

namespace Platform {

const Rig::Skin& Rig::GetSkin(std::string_view skin) const {
    // With no skins at all, the first is also the end, so an empty name fails below like an
    // unknown one.
    const auto found = skin.empty() ? skins.begin() : std::ranges::find(skins, skin, &Skin::name);
    if (found == skins.end()) throw ContentError(fmt::format("The rig '{}' has no skin '{}'.", name, skin));
    return *found;
}

const Asset<AnimatorController>& Rig::GetController(std::string_view controller) const {
    const auto found = std::ranges::find_if(controllers, [controller](const auto& candidate) {
        return controller.empty() || candidate->name == controller;
    });
    if (found == controllers.end())
        throw ContentError(fmt::format("The rig '{}' has no controller '{}'.", name, controller));
    return *found;
}

const Rig::Clip& Rig::GetClip(std::string_view clip) const {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    if (found == clips.end()) throw ContentError(fmt::format("The rig '{}' has no clip '{}'.", name, clip));
    return *found;
}

SkeletonData SkeletonData::Get(std::string_view rig, std::string skin) {
    SkeletonData data{Assets().Get<Rig>(rig), std::move(skin)};
    // Called for its check alone: a wrong skin name is reported here, not at a later use.
    data.rig->GetSkin(data.skin);
    return data;
}

}  // namespace Platform
