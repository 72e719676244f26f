#include <random>

#include <CLI/CLI.hpp>

#include "app/console.h"
#include "app/window_loop.h"

using namespace Purrbit;

int main(int argc, char** argv) {
    AppOptions options;
    CLI::App parser("Purrbit: click to jump, Escape to go back.");
    AddAppOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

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
