/*
 * Keeps the real cost of each frame in milliseconds and sums it up as percentiles. AddUpdate opens
 * a frame's entry and AddRender adds to the latest one, so within a frame the update must be
 * reported first. TakeReport empties the lists, and reads the memory figures from /proc at that
 * moment.
 */
#include "tools/playtest/frame_meter.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/scene/scene_manager.h"

namespace Purrbit {
namespace {

using Json = nlohmann::ordered_json;

float MillisecondsSince(FrameMeter::Moment start) {
    return std::chrono::duration<float, std::milli>(FrameMeter::Now() - start).count();
}

double ToThousandths(double value) {
    return std::round(value * 1000) / 1000;
}

Json Summarize(std::vector<float> samples) {
    std::ranges::sort(samples);
    const auto percentile = [&samples](size_t percent) {
        // Nearest rank, counted from 0: of 200 samples p50 takes index (200 * 50 - 1) / 100 = 99,
        // and max takes 199. An empty list is answered first, because 0 - 1 would wrap around in
        // size_t.
        return samples.empty() ? 0 : ToThousandths(samples[(samples.size() * percent - 1) / 100]);
    };
    return {{"p50", percentile(50)}, {"p99", percentile(99)}, {"max", percentile(100)}};
}

double ResidentMebibytes() {
    int64_t allPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return ToThousandths(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20));
}

/// The most the process has held at once.
double PeakResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return ToThousandths(std::stod(line.substr(6)) / 1024);
    }
    return 0;
}

}  // namespace

void FrameMeter::AddUpdate(Moment start) {
    _updateMs.push_back(MillisecondsSince(start));
    _frameMs.push_back(_updateMs.back());
}

void FrameMeter::AddRender(Moment start, int drawCalls) {
    _renderMs.push_back(MillisecondsSince(start));
    if (!_frameMs.empty()) _frameMs.back() += _renderMs.back();
    _mostDrawCalls = std::max(_mostDrawCalls, drawCalls);
}

Json FrameMeter::TakeReport() {
    // Braced values are evaluated in order, so the frame count is read before the exchange empties
    // _updateMs.
    return {{"frames", _updateMs.size()},
            {"updateMs", Summarize(std::exchange(_updateMs, {}))},
            {"renderMs", Summarize(std::exchange(_renderMs, {}))},
            {"frameMs", Summarize(std::exchange(_frameMs, {}))},
            {"drawCalls", std::exchange(_mostDrawCalls, 0)},
            {"objects", Platform::Scenes().ObjectCount()},
            {"rssMb", ResidentMebibytes()},
            {"peakRssMb", PeakResidentMebibytes()}};
}

}  // namespace Purrbit
