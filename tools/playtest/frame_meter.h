// What frames cost on the machine's own clock.
#pragma once

#include <chrono>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Purrbit {

class FrameMeter {
public:
    using Moment = std::chrono::steady_clock::time_point;

    static Moment Now() { return std::chrono::steady_clock::now(); }

    /// For work that began at `start` and has just ended.
    void AddUpdate(Moment start);
    void AddRender(Moment start, int drawCalls);

    /// The line of `measure`, for the frames since the last one.
    nlohmann::ordered_json TakeReport();

private:
    std::vector<float> _updateMs;
    std::vector<float> _renderMs;
    /// Each frame's update and, when it was drawn, its drawing.
    std::vector<float> _frameMs;
    int _mostDrawCalls = 0;
};

}  // namespace Purrbit
