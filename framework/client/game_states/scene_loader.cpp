/*
 * Loads scenes one after another, passing through the empty scene first, and maps the progress of
 * each onto its equal share of the whole. A single scene takes the same path as a list of one.
 */
#include "framework/client/game_states/scene_loader.h"

#include "framework/core/collections/enumerable_text.h"
#include "framework/core/math/range.h"
#include "platform/runtime/log.h"
#include "platform/runtime/tasks.h"
#include "platform/scene/scene_manager.h"

namespace Quorvel {

/// Turns the progress of one scene into its share of the whole.
class SceneLoader::RemapProgress final : public IProgress<float> {
public:
    RemapProgress(RangeF range, IProgress<float>* whole) : _range(range), _whole(whole) {}

    void Report(float value) override {
        if (_whole) _whole->Report(_range.Lerp(value));
    }

private:
    RangeF _range;
    IProgress<float>* _whole;
};

Task<> SceneLoader::LoadSceneAsync(std::string sceneName, IProgress<float>* progress, CancellationToken token) {
    // This method is no coroutine, so the error reaches the caller directly and not through a
    // task.
    if (sceneName.empty()) throw ArgumentError("The argument 'sceneName' is empty.");
    return LoadScenesAsync({std::move(sceneName)}, progress, std::move(token));
}

Task<> SceneLoader::LoadScenesAsync(std::vector<std::string> sceneNames, IProgress<float>* progress,
                                    CancellationToken token) {
    // Checked before the UI scene is added, since afterwards an empty list could pass as a request
    // for that scene alone.
    if (sceneNames.empty()) throw ArgumentError("The argument 'sceneNames' is empty.");
    // The UI scene goes first, so it replaces the empty scene and the others are added to it.
    if (!_config.uiSceneName.empty()) sceneNames.insert(sceneNames.begin(), _config.uiSceneName);
    Log::Info("Loading scenes: {}", EnumerableExtensions::JoinToString(sceneNames, ", "));

    co_await Scenes().LoadAsync(_config.emptySceneName, LoadMode::Single, {}, token);
    co_await Tasks::NextFrame(token);

    // The UI scene counts too: with it and one requested scene, the shares are 0 to 0.5 and 0.5 to
    // 1.
    const float step = 1.0f / static_cast<float>(sceneNames.size());
    for (size_t i = 0; i < sceneNames.size(); ++i) {
        RemapProgress share({step * static_cast<float>(i), step * static_cast<float>(i + 1)}, progress);
        // The callback holds its own copy of `share`, but that copy still points to the caller's
        // `progress`.
        const auto report = [share](float value) mutable { share.Report(value); };
        co_await Scenes().LoadAsync(sceneNames[i], i == 0 ? LoadMode::Single : LoadMode::Additive, report, token);
        co_await Tasks::NextFrame(token);
    }
}

}  // namespace Quorvel
