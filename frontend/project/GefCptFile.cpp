#include "project/GefCptFile.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>

#include "core/InOutError.h"
#include "core/NumberText.h"
#include "core/UnitTokens.h"
#include "project/CptImport.h"

namespace tarne {
namespace {

constexpr int kPenetrationLength = 1;
constexpr int kConeResistance = 2;
constexpr int kCorrectedDepth = 11;

std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The comma-separated parts of a keyword's value, trimmed.
std::vector<std::string> Parts(std::string_view value) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = value.find(',', start);
        parts.emplace_back(TrimBlanks(value.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

std::optional<int> WholeNumber(const std::string& text) {
    const auto v = ParseDecimal(text);
    if (!v || *v != static_cast<long double>(static_cast<long long>(*v)) || *v < 1 || *v > 100000) return std::nullopt;
    return static_cast<int>(*v);
}

struct ColumnInfo {
    std::string unit;
    std::string quantity;
    std::size_t line = 0;  // of its #COLUMNINFO
};

struct Header {
    std::map<int, ColumnInfo> columns;        // by quantity number
    std::map<int, long double> voids;          // by column (1-based)
    std::map<int, int> columnOfQuantity;       // quantity number -> column
    char columnSeparator = ' ';                // ' ' = runs of blanks and tabs
    char recordSeparator = 0;                  // 0 = the line end
    std::size_t firstDataLine = 0;             // index into the lines
};

Header ReadHeader(const std::vector<std::string_view>& lines) {
    Header h;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::size_t lineNumber = i + 1;
        const std::string_view line = TrimBlanks(lines[i]);
        if (line.empty()) continue;
        const std::size_t equals = line.find('=');
        if (line.front() != '#' || equals == std::string_view::npos)
            ThrowLineError(lineNumber, "a header keyword such as \"#COLUMNINFO= ...\" was expected before \"#EOH=\".");
        const std::string keyword = Upper(TrimBlanks(line.substr(1, equals - 1)));
        const std::string_view value = TrimBlanks(line.substr(equals + 1));
        if (keyword == "EOH") {
            h.firstDataLine = i + 1;
            return h;
        }
        if (keyword == "COLUMNINFO") {
            const std::vector<std::string> p = Parts(value);
            const auto column = p.size() >= 4 ? WholeNumber(p[0]) : std::nullopt;
            const auto quantity = p.size() >= 4 ? WholeNumber(p[3]) : std::nullopt;
            if (!column || !quantity)
                ThrowLineError(lineNumber,
                               "#COLUMNINFO= column number, unit, quantity, quantity number was expected.");
            h.columnOfQuantity[*quantity] = *column;
            h.columns[*quantity] = ColumnInfo{p[1], p[2], lineNumber};
        } else if (keyword == "COLUMNVOID") {
            const std::vector<std::string> p = Parts(value);
            const auto column = p.size() >= 2 ? WholeNumber(p[0]) : std::nullopt;
            const auto voidValue = p.size() >= 2 ? ParseDecimal(p[1]) : std::nullopt;
            if (!column || !voidValue) ThrowLineError(lineNumber, "#COLUMNVOID= column number, value was expected.");
            h.voids[*column] = *voidValue;
        } else if (keyword == "COLUMNSEPARATOR") {
            h.columnSeparator = value.empty() ? ' ' : value.front();
        } else if (keyword == "RECORDSEPARATOR") {
            h.recordSeparator = value.empty() ? 0 : value.front();
        }
    }
    ThrowLineError(lines.size(), "the header ends without \"#EOH=\".");
}

// The values of one record.
std::vector<std::string_view> Fields(std::string_view record, char separator) {
    std::vector<std::string_view> fields;
    if (separator == ' ' || separator == '\t') {
        std::size_t start = 0;
        while ((start = record.find_first_not_of(" \t", start)) != std::string_view::npos) {
            const std::size_t end = record.find_first_of(" \t", start);
            fields.push_back(record.substr(start, end == std::string_view::npos ? end : end - start));
            if (end == std::string_view::npos) break;
            start = end;
        }
        return fields;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = record.find(separator, start);
        fields.push_back(TrimBlanks(record.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
}

}  // namespace

std::vector<TCptPoint> ReadGefCpt(std::string_view content, int units) {
    const std::vector<std::string_view> lines = SplitTextLines(content);
    if (lines.empty()) throw EInOutError("The file is empty: a GEF header was expected.");
    const Header h = ReadHeader(lines);

    const int depthQuantity = h.columns.count(kCorrectedDepth) ? kCorrectedDepth : kPenetrationLength;
    if (!h.columns.count(depthQuantity))
        throw EInOutError("No depth column: \"#COLUMNINFO= ..., 1\" (penetration length) or \"..., 11\" "
                          "(corrected depth) was expected in the header.");
    if (!h.columns.count(kConeResistance))
        throw EInOutError("No cone resistance column: \"#COLUMNINFO= ..., 2\" was expected in the header.");
    const ColumnInfo& depthInfo = h.columns.at(depthQuantity);
    const ColumnInfo& qcInfo = h.columns.at(kConeResistance);
    const auto metre = LengthUnitToMetre(depthInfo.unit);
    if (!metre)
        ThrowLineError(depthInfo.line, "the unit \"" + depthInfo.unit + "\" of " + depthInfo.quantity +
                                           " is not a length unit (m, cm, mm, ft, in).");
    const auto kilopascal = StressUnitToKilopascal(qcInfo.unit);
    if (!kilopascal)
        ThrowLineError(qcInfo.line, "the unit \"" + qcInfo.unit + "\" of " + qcInfo.quantity +
                                        " is not a stress unit (MPa, kPa, ...).");
    const long double depthFactor = *metre * UnitFactor("L2", kSIUnits, units);
    const long double qcFactor = *kilopascal * UnitFactor("F1/L2^2", kSIUnits, units);

    const int depthColumn = h.columnOfQuantity.at(depthQuantity);
    const int qcColumn = h.columnOfQuantity.at(kConeResistance);
    const auto voidOf = [&](int column) -> std::optional<long double> {
        const auto it = h.voids.find(column);
        return it == h.voids.end() ? std::nullopt : std::optional<long double>(it->second);
    };
    const auto depthVoid = voidOf(depthColumn);
    const auto qcVoid = voidOf(qcColumn);

    std::vector<TCptPoint> points;
    for (std::size_t i = h.firstDataLine; i < lines.size(); ++i) {
        std::string_view record = lines[i];
        if (h.recordSeparator != 0) {
            const std::size_t end = record.rfind(h.recordSeparator);
            if (end != std::string_view::npos) record = record.substr(0, end);
        }
        record = TrimBlanks(record);
        if (record.empty()) continue;
        const std::vector<std::string_view> fields = Fields(record, h.columnSeparator);
        const auto value = [&](int column, const std::string& name) {
            if (static_cast<std::size_t>(column) > fields.size())
                ThrowLineError(i + 1, "a value of " + name + " was expected in column " + std::to_string(column) +
                                          ", but the record has " + std::to_string(fields.size()) + " values.");
            const std::string_view text = fields[static_cast<std::size_t>(column) - 1];
            const auto v = ParseDecimal(text);
            if (!v)
                ThrowLineError(i + 1, "a number was expected for " + name + " in column " + std::to_string(column) +
                                          ", but \"" + std::string(text) + "\" was found.");
            return *v;
        };
        const long double depth = value(depthColumn, depthInfo.quantity);
        const long double qc = value(qcColumn, qcInfo.quantity);
        if ((depthVoid && depth == *depthVoid) || (qcVoid && qc == *qcVoid)) continue;
        points.push_back(TCptPoint{depth * depthFactor, qc * qcFactor});
    }
    if (points.empty()) ThrowLineError(lines.size(), "no CPT record with a depth and a cone resistance was found after \"#EOH=\".");
    return points;
}

std::vector<TCptPoint> ReadGefCptFile(const std::filesystem::path& path, int units) {
    return ReadGefCpt(ReadWholeFile(path), units);
}

}  // namespace tarne
