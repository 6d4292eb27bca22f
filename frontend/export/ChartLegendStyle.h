// The chart legends of a finished workbook get a black border and a white
// interior. The workbook writer has no setting for a legend's outline and
// fill, so the chart parts of the package are amended after it is written.
#pragma once

#include <string>

namespace tarne {

// Adds the outline and fill to the legend of every chart in the .xlsx file
// at `path`, in place. Throws EInOutError when the file cannot be read or
// rewritten.
void StyleChartLegends(const std::string& path);

// The same change on the text of one chart part (DrawingML chart XML):
// shape properties placed where the schema wants them inside <c:legend>.
std::string StyleLegendXml(const std::string& chartXml);

}  // namespace tarne
