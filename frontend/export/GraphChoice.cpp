#include "export/GraphChoice.h"

#include "project/ProgramData.h"

namespace tarne {

std::array<bool, 10> AvailableGraphs(const TProgramData& project, bool resultsLoaded) {
    std::array<bool, 10> available{};
    if (!resultsLoaded) return available;
    available.fill(true);
    constexpr int kTip = 2, kExtraTz = 8, kQw = 9;
    if (project.ExtraTzCurves == 0) available[kExtraTz] = false;
    if (project.LoadingType > 0) available[kTip] = available[kQw] = false;
    return available;
}

}  // namespace tarne
