// Reading the CPT soundings of an AGS4 file. The file is a sequence of
// groups of comma-separated rows, every field in double quotes ("" stands
// for a quote inside a field); each row starts with its descriptor:
//   "GROUP","SCPT"                       the group of CPT results
//   "HEADING","LOCA_ID","SCPG_TESN","SCPT_DPTH","SCPT_RES",...
//   "UNIT","","","m","MPa",...
//   "TYPE","ID","X","2DP","3SF",...
//   "DATA","CPT01","1","0.50","1.23",...
// and a blank line ends a group. SCPT_DPTH is the depth and SCPT_RES the
// cone resistance qc, in the units of the UNIT row; the rows of one location
// (LOCA_ID) and test (SCPG_TESN) form one sounding. Rows without a qc value
// are skipped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "project/ProjectTables.h"

namespace tarne {

struct TAgsCptSounding {
    std::string Location;  // LOCA_ID
    std::string Test;      // SCPG_TESN, empty without that heading
    std::vector<TCptPoint> Points;

    // "CPT01", or "CPT01, test 2" when the location has a test reference.
    std::string Label() const;
};

// Names to offer for a choice among `soundings`: the location alone where
// it has one sounding, with its test reference where it has several.
std::vector<std::string> Ags4SoundingLabels(const std::vector<TAgsCptSounding>& soundings);

// The soundings of the SCPT group, in the order of their first row, with
// depth and qc in unit system `units` (ft and ksf, or m and kPa). Throws
// EInOutError naming the line and what was expected: a row that does not
// start with a descriptor, no SCPT group, a missing heading, no UNIT row or
// a unit that is not a length or stress, a DATA row with another number of
// fields than the HEADING row, or a depth or qc that is not a number.
std::vector<TAgsCptSounding> ReadAgs4Cpt(std::string_view content, int units);
std::vector<TAgsCptSounding> ReadAgs4CptFile(const std::filesystem::path& path, int units);

}  // namespace tarne
