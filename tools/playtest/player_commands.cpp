/*
 * Turns script words into what a player or the device does: input, waiting, leaving and coming
 * back. Waits, taps, clicks and the back key run frames through Playtest, while pause, resume and
 * skip run none, so the game gets its next frame from a later command.
 */
#include "platform/device/device.h"
#include "platform/device/notification_center.h"
#include "platform/device/screen.h"
#include "tools/playtest/commands.h"

namespace Purrbit {
namespace {

void WaitSeconds(Playtest& playtest, const Arguments& arguments) {
    // Rounded up to whole frames.
    playtest.RunSeconds(arguments.Number(0));
}

void Tap(Playtest& playtest, const Arguments& arguments) {
    playtest.Tap(Screen::FromWindowFraction({arguments.Number(0, 1), arguments.Number(1, 1)}));
}

void Click(Playtest& playtest, const Arguments& arguments) {
    playtest.Click(arguments.words[0]);
}

void Back(Playtest& playtest, const Arguments&) {
    playtest.PressBack();
}

void Pause(Playtest&, const Arguments&) {
    Device::SetInBackground(true);
}

void Resume(Playtest& playtest, const Arguments&) {
    if (playtest.GetApplication().GetEngine().IsQuitRequested()) throw PlaytestFailure("The game has quit.");
    Device::SetInBackground(false);
}

void Skip(Playtest& playtest, const Arguments& arguments) {
    // The clock moves first, so that notifications whose time falls within the skip are due when
    // DeliverDue runs; no frame runs here to deliver them.
    playtest.Clock().Skip(FromSeconds(arguments.Number(0)));
    if (!playtest.GetApplication().GetEngine().IsQuitRequested()) Notifications().DeliverDue();
}

}  // namespace

Commands PlayerCommands() {
    return {
        {"wait SECONDS", "Run frames", WaitSeconds},
        {"tap X Y", "Tap at a fraction of the window, from its top left", Tap},
        {"click NAME", "Tap the button whose path ends with NAME", Click},
        {"back", "Press the back key", Back},
        {"pause", "Send the game to the background", Pause},
        {"resume", "Bring it back", Resume},
        {"skip SECONDS", "Move the wall and boot clocks, without frames", Skip},
    };
}

}  // namespace Purrbit
