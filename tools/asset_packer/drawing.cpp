/*
 * Draws an SVG file by running rsvg-convert, and works out the size, pivot and borders that go
 * with the picture. The opening tag is searched as text, its numbers are checked, and only then is
 * the program started with a width and height in pixels. Its PNG comes back through a pipe, so no
 * temporary file is needed. Whatever fails on the way is thrown as a plain message, to which
 * `Render` adds the path.
 */
#include "tools/asset_packer/drawing.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace AssetPacker {
namespace {

namespace fs = std::filesystem;

/// The `<svg ...>` tag.
std::string ReadOpeningTag(const fs::path& svg) {
    std::ifstream file(svg);
    // Splitting at '>' rather than at line ends keeps a tag whole when it spans several lines. The
    // piece lacks its '>', and whatever stands before `<svg` is cut off. A file that cannot be
    // opened gives no pieces and ends in the error below.
    for (std::string piece; std::getline(file, piece, '>');) {
        if (const size_t start = piece.find("<svg"); start != std::string::npos) return piece.substr(start);
    }
    throw std::runtime_error("there is no <svg> element");
}

// A missing attribute gives nothing, so that the caller can choose a default, but one that is
// there with the wrong count of numbers throws.
template <size_t Count>
std::optional<std::array<float, Count>> ReadNumbers(const std::string& tag, std::string_view attribute) {
    std::smatch match;
    // The leading space keeps the name from matching the end of a longer attribute's name.
    if (!std::regex_search(tag, match, std::regex(fmt::format(R"(\s{}\s*=\s*["']([^"']*))", attribute)))) return {};

    std::string text = match[1];
    // Commas and spaces both separate, so "0,0,40,50" reads like "0 0 40 50".
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<float, Count> numbers{};
    for (float& number : numbers) stream >> number;
    // The stream has failed if there were too few numbers, and a further word means too many.
    if (std::string rest; !stream || stream >> rest)
        throw std::runtime_error(fmt::format("{}: expected {} number(s)", attribute, Count));
    return numbers;
}

std::vector<uint8_t> ReadToEnd(int descriptor) {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 65'536> block;
    // A read may bring less than a block, so only `count` bytes are kept. It gives 0 once no write
    // end of the pipe is open any more.
    for (ssize_t count = 0; (count = read(descriptor, block.data(), block.size())) > 0;)
        bytes.insert(bytes.end(), block.begin(), block.begin() + count);
    return bytes;
}

/// Runs a program, and gives what it writes to its standard output.
std::vector<uint8_t> OutputOf(std::vector<std::string> command) {
    // The pointers lead into the strings of `command`, which must stay unchanged until the program
    // has started. The null marks the end of the list.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    std::array<int, 2> ends{};
    // Several drawings may be rendered at once. Without O_CLOEXEC, a program started by another
    // thread could inherit this write end and hold the pipe open. The copy that dup2 makes as
    // standard output does not carry the flag.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const auto [readEnd, writeEnd] = ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, STDOUT_FILENO);
    pid_t child = 0;
    const bool started = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // Our own write end must go before reading, or the pipe would never come to its end.
    close(writeEnd);
    // Read before waiting: a program whose output overfills the pipe stops until someone reads,
    // and would never exit.
    std::vector<uint8_t> output = ReadToEnd(readEnd);
    close(readEnd);

    int status = 0;
    // Checked only now, so that both ends of the pipe are closed before anything throws.
    if (!started) throw std::runtime_error("cannot start " + command[0]);
    // Any status but 0 counts as failure, be it an exit code or a signal.
    if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error(command[0] + " failed");
    return output;
}

int EvenPixels(float units, float scale, int largestSide) {
    // Rounded up to an even number: 25 units at a scale of 1.5 are 37.5 pixels, which become 38.
    const float pixels = std::ceil(units * scale / 2) * 2;
    if (units <= 0 || scale <= 0) throw std::runtime_error("the size and data-scale must be above 0");
    // Compared before the cast, since a float too large for an int must not be converted.
    if (pixels > static_cast<float>(largestSide))
        throw std::runtime_error(fmt::format("a side of {} pixels is over {}: lower data-scale", pixels, largestSide));
    return static_cast<int>(pixels);
}

}  // namespace

Drawing Drawing::Render(const fs::path& svg, int largestSide) try {
    const std::string tag = ReadOpeningTag(svg);
    const auto viewBox = ReadNumbers<4>(tag, "viewBox");
    if (!viewBox) throw std::runtime_error("viewBox is missing");
    const auto [x, y, width, height] = *viewBox;

    const auto borders = ReadNumbers<4>(tag, "data-slice").value_or(std::array<float, 4>{});
    const auto [left, top, right, bottom] = borders;
    if (std::ranges::min(borders) < 0 || left + right > width || top + bottom > height)
        throw std::runtime_error("data-slice: the borders do not fit the viewBox");

    const float scale = ReadNumbers<1>(tag, "data-scale").value_or(std::array{1.0f})[0];
    const auto png = OutputOf({"rsvg-convert", fmt::format("--width={}", EvenPixels(width, scale, largestSide)),
                               fmt::format("--height={}", EvenPixels(height, scale, largestSide)), fs::absolute(svg)});
    // The pivot is the origin of the SVG, whose y grows downwards, seen from the lower left
    // corner. A viewBox of "-10 -20 40 50" gives (10, 30).
    return {.name = svg.stem(),
            .size = {width, height},
            .pivot = {-x, y + height},
            .borders = borders,
            .pixels = Bitmap::DecodePng(png)};
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", svg.string(), error.what()));
}

}  // namespace AssetPacker
