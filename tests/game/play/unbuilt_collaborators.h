// The collaborators of the game control that are not built yet stand in through unbuilt_collaborators.cpp, which
// writes down what they are asked, as "DeathSound 12". Each goes when its own class is built.
#pragma once

#include <string>
#include <vector>

namespace Purrbit::Testing {

std::vector<std::string>& Calls();

}  // namespace Purrbit::Testing
