// The collaborators of the game control that are not built yet stand in through unbuilt_collaborators.cpp, which
// writes down what they are asked, as "CameraToMenu" or "DeathSound 3". Each goes when its own class is built. The
// analytics events ("level_end[level=1.3]") and the effects asked of the sound service ("Sound meow_01") go into the
// same list.
#pragma once

#include <string>
#include <vector>

namespace Purrbit::Testing {

std::vector<std::string>& Calls();

}  // namespace Purrbit::Testing
