// How the interface plays its sounds, without knowing the sound service.
#pragma once

#include "framework/core/quorvel.h"
#include "platform/assets/asset.h"

namespace Platform {
class AudioClip;
}

namespace Quorvel {

class IUISoundPlayer {
public:
    virtual ~IUISoundPlayer() = default;

    virtual void Play(Asset<AudioClip> clip) = 0;
};

}  // namespace Quorvel
