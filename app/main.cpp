#include <iostream>
#include <random>

#include <CLI/CLI.hpp>
#include <malloc.h>

#include "app/console.h"
#include "app/version_line.h"
#include "app/window_loop.h"

using namespace Purrbit;

namespace {

/// Blocks this large come from the system and go back to it when freed.
constexpr int LargeBlockBytes = 256 * 1024;

/// The pictures of the atlases are decoded into blocks of several megabytes, which are freed once uploaded. Left to
/// itself, the allocator would take such blocks from its heap after the first few, where whatever is allocated after
/// them keeps the memory from being returned.
void KeepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

}  // namespace

// Outside RunProgram, main only builds the parser of its command line, which throws on a fault of this file alone.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    KeepLargeBlocksApart();
    AppOptions options;
    CLI::App parser("Purrbit: click to jump, Escape to go back.");
    AddAppOptions(parser, options);
    bool version = false;
    parser.add_flag("--version", version, "Print the version and exit");
    CLI11_PARSE(parser, argc, argv);

    if (version) {
        return RunProgram("purrbit", [] {
            std::cout << VersionLine() << '\n';
            return EXIT_SUCCESS;
        });
    }

    return RunProgram("purrbit", [&options] {
        const SystemClock clock;
        Application application(options, {.clock = clock,
                                          .seed = std::random_device()(),
                                          .display = Display::Desktop,
                                          .audio = AudioOutput::Speakers});
        const Connection echo = EchoProblems();
        application.Start();
        RunWindowLoop(application);
        return EXIT_SUCCESS;
    });
}
