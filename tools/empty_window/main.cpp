// The least a window of the game's kind can cost: the game's own window and drawing context, cleared in bands of
// colour and swapped at the game's frame rate, with nothing else. The benchmark sets what the game costs beside it.
//
//     empty_window --size 486x864
#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/device/window.h"
#include "platform/render/gl/gpu.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"

using namespace Platform;

namespace {

using Steady = std::chrono::steady_clock;

constexpr int Bands = 32;
constexpr int FrameRate = 60;
constexpr Steady::duration FrameLength =
    std::chrono::duration_cast<Steady::duration>(std::chrono::seconds(1)) / FrameRate;

/// Bands from a sky blue to a sand yellow, so that no part of the picture is black.
Color BandColor(int band) {
    const float share = static_cast<float>(band) / (Bands - 1);
    const Color top{0.35f, 0.65f, 0.95f, 1};
    const Color bottom{0.95f, 0.85f, 0.45f, 1};
    return {glm::mix(top.r, bottom.r, share), glm::mix(top.g, bottom.g, share), glm::mix(top.b, bottom.b, share), 1};
}

void DrawBands(Gpu& gpu, Vector2Int size) {
    for (int band = 0; band < Bands; ++band) {
        const int bottom = size.y * band / Bands;
        const int top = size.y * (band + 1) / Bands;
        gpu.Clear({.origin = {0, bottom}, .size = {size.x, top - bottom}}, BandColor(band));
    }
}

std::optional<Vector2Int> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    std::istringstream stream(text);
    if (text.empty() || !(stream >> width >> separator >> height) || separator != 'x' || width <= 0 || height <= 0) {
        throw CLI::ValidationError("--size", "is WIDTHxHEIGHT, such as 486x864");
    }
    return Vector2Int(width, height);
}

}  // namespace

int main(int argc, char** argv) {
    std::string size;
    CLI::App parser("A window that only clears bands of colour and swaps, 60 times a second.");
    parser.add_option("--size", size, "The window's size, such as 486x864; else as the game would choose")
        ->type_name("WxH");
    CLI11_PARSE(parser, argc, argv);

    try {
        const SystemClock clock;
        Engine engine(clock, MakeSeededRandom(0));
        Window window({.title = "empty_window", .size = size.empty() ? std::nullopt : ParseSize(size)});
        Gpu gpu(window);
        bool first = true;
        for (auto due = Steady::now(); !engine.IsQuitRequested();) {
            window.PumpEvents();
            DrawBands(gpu, window.PixelSize());
            window.Swap();
            if (first) std::cout << "First picture shown." << std::endl;
            first = false;
            due = std::max(due + FrameLength, Steady::now());
            std::this_thread::sleep_until(due);
        }
    } catch (const std::exception& error) {
        std::cerr << "empty_window: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
