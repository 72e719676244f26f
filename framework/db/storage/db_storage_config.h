// Which assets are the definition tables.
#pragma once

#include "framework/assets/asset_label.h"

namespace Quorvel::DbStorageConfig {

/// At first "DbConfigs", which the files of content/db_configs carry.
const AssetLabel& GroupLabel();
void SetGroupLabel(AssetLabel label);

}  // namespace Quorvel::DbStorageConfig
