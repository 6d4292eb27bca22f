#include "project/Ags4CptFile.h"

#include <algorithm>
#include <optional>

#include "core/InOutError.h"
#include "core/NumberText.h"
#include "core/UnitTokens.h"
#include "project/CptImport.h"

namespace tarne {
namespace {

// The fields of one row. Quoted fields may hold commas and doubled quotes;
// an unquoted field is taken as it stands.
std::vector<std::string> Fields(std::string_view row, std::size_t lineNumber) {
    std::vector<std::string> fields;
    std::size_t i = 0;
    for (;;) {
        while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i;
        std::string field;
        if (i < row.size() && row[i] == '"') {
            ++i;
            for (;;) {
                if (i >= row.size()) ThrowLineError(lineNumber, "a closing double quote was expected.");
                if (row[i] == '"') {
                    if (i + 1 < row.size() && row[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += row[i++];
            }
            while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i;
            if (i < row.size() && row[i] != ',')
                ThrowLineError(lineNumber, "a comma was expected after the field \"" + field + "\".");
        } else {
            const std::size_t end = row.find(',', i);
            field = std::string(TrimBlanks(row.substr(i, end == std::string_view::npos ? end : end - i)));
            i = end == std::string_view::npos ? row.size() : end;
        }
        fields.push_back(std::move(field));
        if (i >= row.size()) return fields;
        ++i;  // the comma
    }
}

struct ScptColumns {
    std::size_t location = 0, test = 0, depth = 0, qc = 0;
    bool hasTest = false;
    std::size_t count = 0;  // fields of the HEADING row, descriptor included
};

}  // namespace

std::string TAgsCptSounding::Label() const { return Test.empty() ? Location : Location + ", test " + Test; }

std::vector<std::string> Ags4SoundingLabels(const std::vector<TAgsCptSounding>& soundings) {
    std::vector<std::string> labels;
    for (const TAgsCptSounding& s : soundings) {
        const auto atLocation = std::count_if(soundings.begin(), soundings.end(),
                                              [&](const TAgsCptSounding& o) { return o.Location == s.Location; });
        labels.push_back(atLocation > 1 ? s.Label() : s.Location);
    }
    return labels;
}

std::vector<TAgsCptSounding> ReadAgs4Cpt(std::string_view content, int units) {
    const std::vector<std::string_view> lines = SplitTextLines(content);
    std::vector<TAgsCptSounding> soundings;
    bool inScpt = false, seenScpt = false, haveHeading = false;
    std::size_t headingLine = 0;
    ScptColumns col;
    bool haveUnits = false;
    long double depthFactor = 1.0L, qcFactor = 1.0L;

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        if (TrimBlanks(lines[i]).empty()) {
            inScpt = false;  // a blank line ends the group
            continue;
        }
        const std::vector<std::string> f = Fields(lines[i], lineNumber);
        const std::string& descriptor = f.front();
        if (descriptor == "GROUP") {
            inScpt = f.size() > 1 && f[1] == "SCPT";
            if (inScpt) {
                seenScpt = true;
                haveHeading = false;
                haveUnits = false;
            }
            continue;
        }
        if (descriptor != "HEADING" && descriptor != "UNIT" && descriptor != "TYPE" && descriptor != "DATA")
            ThrowLineError(lineNumber, "a row starting with \"GROUP\", \"HEADING\", \"UNIT\", \"TYPE\" or \"DATA\" "
                                       "was expected.");
        if (!inScpt) continue;

        if (descriptor == "HEADING") {
            const auto find = [&](const char* name) -> std::optional<std::size_t> {
                const auto it = std::find(f.begin(), f.end(), name);
                if (it == f.end()) return std::nullopt;
                return static_cast<std::size_t>(it - f.begin());
            };
            for (const char* name : {"LOCA_ID", "SCPT_DPTH", "SCPT_RES"})
                if (!find(name))
                    ThrowLineError(lineNumber, std::string("the heading \"") + name + "\" was expected in the SCPT group.");
            col.location = *find("LOCA_ID");
            col.depth = *find("SCPT_DPTH");
            col.qc = *find("SCPT_RES");
            col.hasTest = find("SCPG_TESN").has_value();
            col.test = col.hasTest ? *find("SCPG_TESN") : 0;
            col.count = f.size();
            haveHeading = true;
            headingLine = lineNumber;
            continue;
        }
        if (!haveHeading) ThrowLineError(lineNumber, "the \"HEADING\" row of the SCPT group was expected first.");
        if (f.size() != col.count)
            ThrowLineError(lineNumber, std::to_string(col.count) + " fields were expected, as in the HEADING row on line " +
                                           std::to_string(headingLine) + ", but " + std::to_string(f.size()) +
                                           " were found.");
        if (descriptor == "UNIT") {
            const auto metre = LengthUnitToMetre(f[col.depth]);
            if (!metre)
                ThrowLineError(lineNumber, "a length unit (m, cm, mm, ft, in) was expected for SCPT_DPTH, but \"" +
                                               f[col.depth] + "\" was found.");
            const auto kilopascal = StressUnitToKilopascal(f[col.qc]);
            if (!kilopascal)
                ThrowLineError(lineNumber, "a stress unit (MPa, kPa, ...) was expected for SCPT_RES, but \"" +
                                               f[col.qc] + "\" was found.");
            depthFactor = *metre * UnitFactor("L2", kSIUnits, units);
            qcFactor = *kilopascal * UnitFactor("F1/L2^2", kSIUnits, units);
            haveUnits = true;
            continue;
        }
        if (descriptor == "TYPE") continue;

        // DATA
        if (!haveUnits) ThrowLineError(lineNumber, "the \"UNIT\" row of the SCPT group was expected before its data.");
        if (TrimBlanks(f[col.qc]).empty()) continue;
        const auto number = [&](std::size_t column, const char* name) {
            const auto v = ParseDecimal(TrimBlanks(f[column]));
            if (!v)
                ThrowLineError(lineNumber, std::string("a number was expected for ") + name + ", but \"" + f[column] +
                                               "\" was found.");
            return *v;
        };
        const TCptPoint point{number(col.depth, "SCPT_DPTH") * depthFactor, number(col.qc, "SCPT_RES") * qcFactor};
        const std::string& location = f[col.location];
        const std::string test = col.hasTest ? f[col.test] : std::string();
        auto it = std::find_if(soundings.begin(), soundings.end(),
                               [&](const TAgsCptSounding& s) { return s.Location == location && s.Test == test; });
        if (it == soundings.end()) {
            soundings.push_back(TAgsCptSounding{location, test, {}});
            it = soundings.end() - 1;
        }
        it->Points.push_back(point);
    }
    if (!seenScpt) throw EInOutError("No \"SCPT\" group (cone penetration test results) was found in the file.");
    if (soundings.empty()) throw EInOutError("The \"SCPT\" group holds no DATA row with a depth and a cone resistance.");
    return soundings;
}

std::vector<TAgsCptSounding> ReadAgs4CptFile(const std::filesystem::path& path, int units) {
    return ReadAgs4Cpt(ReadWholeFile(path), units);
}

}  // namespace tarne
