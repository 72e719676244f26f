// What the cat store asks of the run behind it: to stand still while the store shows and to go on when it closes, the
// store's sounds, the run cat's dress, the picture's colour and the bank window.
#pragma once

#include "game/shell/purrbit.h"

namespace Purrbit {

class ICatStoreRun {
public:
    virtual ~ICatStoreRun() = default;

    /// Time stops; once it has, this does nothing.
    virtual void StopTime() = 0;
    /// Back to the state before the store; if that was play and the current cat has changed since the store
    /// opened, the level is played afresh with the new cat instead.
    virtual void Resume(bool catChanged) = 0;

    virtual void PlayButtonClick() = 0;
    virtual void PlayOpenCatAudio() = 0;
    /// The run cat wears the current cat.
    virtual void DressCat() = 0;

    /// The run behind the store in full colour at once, until `RestoreColour`.
    virtual void ShowColour() = 0;
    virtual void RestoreColour() = 0;

    /// Over the store, without waiting for it.
    virtual void OpenBank() = 0;
};

}  // namespace Purrbit
