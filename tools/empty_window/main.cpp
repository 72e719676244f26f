// The least a window of the game's kind can cost: the game's own window and drawing context, cleared in bands of
// colour and swapped at the game's frame rate, with nothing else. The benchmark sets what the game costs beside it.
// With --picture, the bands are a picture of the window's size drawn over the whole window each frame instead, as the
// game draws its least layer: the floor that any picture on the screen sets.
//
//     empty_window --size 486x864 [--picture]
#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "platform/device/window.h"
#include "platform/render/gl/gpu.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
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

/// The same bands as a picture, from the top.
Image BandsPicture(Vector2Int size) {
    Image picture(size);
    for (int y = 0; y < size.y; ++y) {
        const Color32 color = ToColor32(BandColor(Bands - 1 - y * Bands / size.y));
        for (int x = 0; x < size.x; ++x) picture.At(x, y) = color;
    }
    return picture;
}

/// An opaque texture over the whole window, drawn without blending as the game draws such a layer.
void DrawPicture(Gpu& gpu, DrawList& list, const Texture& picture, Vector2Int size) {
    list.Reset(size);
    const Quad quad = MakeQuad({{0, 0}, Vector2(size)}, WholeTexture, Color32::White());
    list.Add({.texture = &picture}, quad, QuadIndices);
    gpu.Draw(list, {.size = size});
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
    bool picture = false;
    parser.add_flag("--picture", picture, "Draw a picture over the whole window each frame instead of clearing");
    CLI11_PARSE(parser, argc, argv);

    try {
        const SystemClock clock;
        Engine engine(clock, MakeSeededRandom(0));
        Window window({.title = "empty_window", .size = size.empty() ? std::nullopt : ParseSize(size)});
        // Installed, as the game's is, so that a texture can find it.
        Gpu& gpu = engine.Install(std::make_unique<Gpu>(window));
        std::unique_ptr<Texture> texture;
        DrawList list;
        bool first = true;
        for (auto due = Steady::now(); !engine.IsQuitRequested();) {
            window.PumpEvents();
            const Vector2Int pixels = window.PixelSize();
            if (!picture) {
                DrawBands(gpu, pixels);
            } else {
                if (!texture || texture->Size() != pixels) texture = std::make_unique<Texture>(BandsPicture(pixels));
                DrawPicture(gpu, list, *texture, pixels);
            }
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
