/*
 * Keeps the label in a `State` got through `Engine::Instance`; a new label counts from the next
 * time it is read.
 */
#include "framework/db/storage/db_storage_config.h"

#include "platform/runtime/engine.h"

namespace Quorvel::DbStorageConfig {
namespace {

struct State {
    AssetLabel groupLabel{"DbConfigs"};
};

}  // namespace

const AssetLabel& GroupLabel() {
    return Engine::Instance<State>().groupLabel;
}

void SetGroupLabel(AssetLabel label) {
    Engine::Instance<State>().groupLabel = std::move(label);
}

}  // namespace Quorvel::DbStorageConfig
