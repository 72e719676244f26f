/*
 * Reads a whole file into a shared text asset, const from then on, without parsing it.
 */
#include "platform/assets/text_asset.h"

#include "platform/runtime/files.h"

namespace Platform {

Asset<TextAsset> TextAsset::Load(const std::filesystem::path& file) {
    return std::make_shared<const TextAsset>(TextAsset{.name = file.stem(), .text = Files::ReadText(file)});
}

}  // namespace Platform
