// The results of a project as the desktop program holds them after a run:
// the project loaded from its data file and the result graphs read from
// its plot data. For the commands that draw or export the graphs.
#pragma once

#include <string>

#include "project/ProgramData.h"
#include "results/ResultGraphs.h"

namespace tarne::cli {

// Loads the project at `data_path` into `project`; when `run` is true the
// analysis runs first (report and plot data written beside the data file),
// otherwise the plot data already beside it are read. Returns why it
// failed, in one line, or nothing.
std::string load_results(const std::string& data_path, bool run, TProgramData& project, TResultGraphs& graphs);

}  // namespace tarne::cli
