// The result graphs written to a spreadsheet workbook (.xlsx) with native
// charts: an index sheet "Legend", then for every graph a data sheet
// "Page_n" with the X-Y points of each curve and a chart sheet "Plot_n"
// that draws them as an X-Y scatter chart with lines and markers.
//
// Values are written as numbers, so the charts and any further calculation
// work whatever the reader's locale. The units are the graph's own (its
// axis titles name them).
#pragma once

#include <string>
#include <vector>

namespace tarne {

class TGraphPlot;

// Column name of column `column` (1-based): "A" … "Z" for 1 … 26, "AA" …
// "ZZ" for 27 … 702; empty outside 1 … 702.
std::string GetExcelCol(int column);

// Writes the workbook to `path`, one data and one chart sheet per graph in
// the order given (none: only "Legend"; a graph without curves gets its
// data sheet and no chart sheet). The workbook is written to a
// temporary file beside `path` that replaces it only when complete; any
// failure throws EInOutError naming the file and the cause and leaves an
// earlier file at `path` as it was.
void WriteGraphWorkbook(const std::string& path, const std::vector<const TGraphPlot*>& graphs);

}  // namespace tarne
