// The library's exported entry. It is an exception firewall: nothing thrown
// inside the engine reaches the caller, which only sees the status.
#include <unistd.h>

#include <iostream>
#include <memory>

#include "run.h"
#include "state.h"
#include "tarne/tarne_engine.h"

extern "C" __attribute__((visibility("default"))) int32_t ITARNE(int32_t request) {
    if (request != TARNE_REQUEST_RUN) return 1;
    try {
        // Every call starts from a fresh analysis record, whatever ran before
        // in this process. The prompts for a missing "names.dat" are asked
        // only of a user at a terminal: a program that loads the library
        // has nobody to answer them.
        const auto state = std::make_unique<tarne::AnalysisState>();
        tarne::Console console{&std::cout, isatty(STDIN_FILENO) ? &std::cin : nullptr};
        return tarne::run_from_run_control(*state, "names.dat", console).status;
    } catch (...) {
        return 1;
    }
}

extern "C" __attribute__((visibility("default"), alias("ITARNE"))) int32_t _ITARNE(int32_t request);
