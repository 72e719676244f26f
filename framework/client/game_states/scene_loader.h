// Replaces the open scenes by the UI scene and those asked for, by way of the empty scene.
#pragma once

#include <string>
#include <vector>

#include "framework/client/core/core_config.h"
#include "framework/core/async/progress.h"
#include "platform/container/contracts.h"
#include "platform/runtime/cancellation.h"
#include "platform/runtime/task.h"

namespace Quorvel {

/// The progress goes from 0 to 1, in equal shares for the scenes. It may be null; if not, it outlives the task.
class ISceneLoader {
public:
    virtual ~ISceneLoader() = default;

    /// An empty name raises `ArgumentError` at once.
    virtual Task<> LoadSceneAsync(std::string sceneName, IProgress<float>* progress, CancellationToken token) = 0;
    /// Completes a frame after the last scene has loaded.
    virtual Task<> LoadScenesAsync(std::vector<std::string> sceneNames, IProgress<float>* progress,
                                   CancellationToken token) = 0;
};

class SceneLoader final : public ISceneLoader, public Tracked {
public:
    using Interfaces = InterfaceList<ISceneLoader>;

    explicit SceneLoader(const CoreConfig& config) : _config(config) {}

    Task<> LoadSceneAsync(std::string sceneName, IProgress<float>* progress, CancellationToken token) override;
    Task<> LoadScenesAsync(std::vector<std::string> sceneNames, IProgress<float>* progress,
                           CancellationToken token) override;

private:
    class RemapProgress;

    const CoreConfig& _config;
};

}  // namespace Quorvel
