// Reading the CPT points of a GEF file (Geotechnical Exchange Format, CPT
// report). The header, lines "#KEYWORD= value, value, ..." up to "#EOH=",
// describes the data block:
//   #COLUMNINFO= column, unit, quantity, quantity number
//     quantity number 1 penetration length, 11 corrected depth (preferred
//     when both are present), 2 cone resistance qc;
//   #COLUMNVOID= column, value      records holding it there are skipped;
//   #COLUMNSEPARATOR= c             between values (default blanks);
//   #RECORDSEPARATOR= c             ends each record (optional).
// Keywords are read whatever their case and blanks around them. The depth and
// qc units of #COLUMNINFO are converted to the project's (ft and ksf, or m
// and kPa), so nothing is left for the user to scale.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "project/ProjectTables.h"

namespace tarne {

// The points of a GEF CPT file in unit system `units` (1 English, 2 S.I.),
// in file order. Throws EInOutError naming the line and what was expected:
// a header line that is no keyword, no "#EOH=", no depth or qc column, a
// unit that is not a length or stress, a record without a number where the
// depth or qc should be, or no record at all.
std::vector<TCptPoint> ReadGefCpt(std::string_view content, int units);
std::vector<TCptPoint> ReadGefCptFile(const std::filesystem::path& path, int units);

}  // namespace tarne
