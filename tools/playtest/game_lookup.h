// Finding the game's parts from outside, at any moment: before start-up, and while scenes come and go.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/shell/purrbit.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/scope.h"

namespace Purrbit {

struct PlanetDefinition;

/// The first active `T` of the loaded scenes, or null.
template <class T>
T* FindComponent() {
    std::vector<Scene*> scenes = Scenes().Loaded();
    scenes.push_back(&Scenes().Surviving());
    for (const Scene* scene : scenes) {
        if (const std::vector<T*> found = scene->FindComponents<T>(); !found.empty()) return found.front();
    }
    return nullptr;
}

/// Every active `T` of the loaded scenes.
template <class T>
std::vector<T*> FindComponents() {
    std::vector<Scene*> scenes = Scenes().Loaded();
    scenes.push_back(&Scenes().Surviving());
    std::vector<T*> all;
    for (const Scene* scene : scenes) {
        const std::vector<T*> found = scene->FindComponents<T>();
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// Without building a scope that the game has not built yet.
template <class T>
T* FindService() {
    std::vector<Scene*> scenes = Scenes().Loaded();
    scenes.push_back(&Scenes().Surviving());
    for (const Scene* scene : scenes) {
        for (Scope* scope : scene->FindComponents<Scope>()) {
            if (T* service = scope->GetContainer().TryResolve<T>()) return service;
        }
    }
    return nullptr;
}

/// What the run's game control shows at one moment.
struct RunView {
    /// The main screen's mode: "WaitToPlay", "RunGame" or "NeedReplay".
    std::string_view uiState;
    /// Turned since the level began, in degrees.
    float angle = 0;
    /// In degrees a second; negative on a backward level.
    float speed = 0;
    bool isBoost = false;
    /// After a tap.
    bool isFly = false;
    /// After a tap, and on a trampoline's or a bounce's flight too.
    bool airborne = false;
    /// A level runs, and the run takes taps.
    bool levelRunning = false;
    /// How far the planet has yet to turn before each thing that kills the cat reaches it, in degrees from -180 to
    /// 180: negative for those that have passed.
    std::vector<float> threats;
};

/// None until the run's scene has its game control.
std::optional<RunView> ReadRun(bool withThreats = false);

/// The planet has that level, and it holds something that scores, without which it could never be won.
bool IsLevelPlayable(const PlanetDefinition& planet, int level);

}  // namespace Purrbit
