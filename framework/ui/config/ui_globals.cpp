/*
 * Reads the animation presets from a content file and keeps one configuration in force in the
 * engine. `Load` builds a shared constant object that has no effect until it is handed to `SetS`,
 * which copies it. `S` asks the engine anew at each call.
 */
#include "framework/ui/config/ui_globals.h"

#include "platform/assets/content_node.h"
#include "platform/runtime/engine.h"

namespace Quorvel {
namespace {

// Without the key `ease` stays untouched, so the struct's default survives. The numbers below do
// the same by passing their present value as the fallback.
void ReadEase(const ContentNode& node, std::string_view key, Ease& ease) {
    if (const auto name = node.Find(key)) ease = name->Enum<Ease>();
}

void ReadPreset(const ContentNode& node, UIAnimationScalePreset& preset) {
    preset.maxScale = node.Float("maxScale", preset.maxScale);
    preset.scaleDurationSec = node.Float("scaleDurationSec", preset.scaleDurationSec);
    ReadEase(node, "pointerDownEase", preset.pointerDownEase);
    ReadEase(node, "pointerUpEase", preset.pointerUpEase);
}

void ReadPreset(const ContentNode& node, UIAnimationShakePreset& preset) {
    preset.shakeDurationSec = node.Float("shakeDurationSec", preset.shakeDurationSec);
    preset.shakeStrength = node.Float("shakeStrength", preset.shakeStrength);
    preset.shakeVibrato = node.Int("shakeVibrato", preset.shakeVibrato);
    ReadEase(node, "shakeEase", preset.shakeEase);
}

UIAnimations ReadAnimations(const ContentNode& root) {
    const ContentNode node = root["animations"];
    UIAnimations animations;
    ReadPreset(node["scaleUpButton"], animations.scaleUpButton);
    ReadPreset(node["scaleDownButton"], animations.scaleDownButton);
    ReadPreset(node["disabledButton"], animations.disabledButton);
    return animations;
}

}  // namespace

Asset<UIGlobals> UIGlobals::Load(const std::filesystem::path& file) {
    return std::make_shared<const UIGlobals>(ReadContent(file, ReadAnimations));
}

UIGlobals* UIGlobals::S() {
    return Engine::FindInstance<UIGlobals>();
}

void UIGlobals::SetS(const UIGlobals& globals) {
    // Overwriting in place keeps pointers got from `S` valid and lets them see the new values. The
    // sound player is overwritten too, and it is null in globals fresh from `Load`.
    if (UIGlobals* current = S()) {
        *current = globals;
    } else {
        Engine::Current().Install(std::make_unique<UIGlobals>(globals));
    }
}

}  // namespace Quorvel
