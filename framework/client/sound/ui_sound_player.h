// Plays the sounds of the interface through the sound service.
#pragma once

#include <utility>

#include "framework/client/sound/i_sound_service.h"
#include "framework/ui/config/i_ui_sound_player.h"
#include "platform/container/contracts.h"

namespace Quorvel {

class UISoundPlayer final : public IUISoundPlayer {
public:
    using Interfaces = InterfaceList<IUISoundPlayer>;

    explicit UISoundPlayer(ISoundService& soundService) : _soundService(soundService) {}

    void Play(Asset<AudioClip> clip) override { _soundService.PlaySoundFx(std::move(clip), 1, 1); }

private:
    ISoundService& _soundService;
};

}  // namespace Quorvel
