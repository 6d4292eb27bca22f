// Which result graphs can be shown (and so exported) for a project whose
// results are loaded: all ten, except the t-z curves at user depths when
// the project asks for none, and the tip resistance and Q-w curve under
// tension loading. The Graphics menu, the export dialog and `tarne export`
// share this rule.
#pragma once

#include <array>

namespace tarne {

class TProgramData;

// By the graphs' order in TResultGraphs::Results(); all false when no
// results are loaded.
std::array<bool, 10> AvailableGraphs(const TProgramData& project, bool resultsLoaded);

}  // namespace tarne
