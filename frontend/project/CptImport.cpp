#include "project/CptImport.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "core/InOutError.h"
#include "core/WordReader.h"

namespace tarne {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Blanks inside a unit ("kN / m2") do not change it.
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

template <std::size_t N>
std::optional<long double> Lookup(const std::pair<const char*, long double> (&table)[N], std::string_view unit) {
    const std::string key = Lower(unit);
    for (const auto& [name, factor] : table)
        if (key == name) return factor;
    return std::nullopt;
}

}  // namespace

TCptFileKind CptFileKindOf(const std::string& path) {
    const std::string ext = Lower(std::filesystem::path(path).extension().string());
    if (ext == ".gef") return TCptFileKind::Gef;
    if (ext == ".ags") return TCptFileKind::Ags4;
    return TCptFileKind::Text;
}

std::vector<TCptPoint> ReadCptText(TWordReader& reader, int headerLines, int lineCount, int columnCount,
                                   long double stressFactor) {
    for (int i = 0; i < headerLines; ++i) reader.ReadLine();
    std::vector<TCptPoint> points;
    points.reserve(static_cast<std::size_t>(std::clamp(lineCount, 0, 100000)));
    for (int i = 0; i < lineCount; ++i) {
        TCptPoint point;
        for (int column = 0; column < columnCount; ++column) {
            const long double value = reader.ReadFloat();
            if (column == 0) point.Depth = value;
            if (column == 1) point.Qc = stressFactor * value;
        }
        reader.ReadLine();  // the rest of the line
        points.push_back(point);
    }
    return points;
}

std::vector<TCptPoint> ReadCptTextFile(const std::filesystem::path& path, int headerLines, int lineCount,
                                       int columnCount, long double stressFactor) {
    TWordReader reader(path);
    return ReadCptText(reader, headerLines, lineCount, columnCount, stressFactor);
}

std::vector<TCptPoint> ThinCptPoints(const std::vector<TCptPoint>& points, int maxCount) {
    const std::size_t m = static_cast<std::size_t>(std::max(maxCount, 2));
    if (points.size() <= m) return points;
    std::vector<TCptPoint> kept;
    kept.reserve(m);
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < m; ++i) kept.push_back(points[(i * last + (m - 1) / 2) / (m - 1)]);
    return kept;
}

std::optional<long double> StressUnitToKilopascal(std::string_view unit) {
    static const std::pair<const char*, long double> kTable[] = {
        {"mpa", 1000.0L},        {"mn/m2", 1000.0L},      {"mn/m^2", 1000.0L},    {"n/mm2", 1000.0L},
        {"kpa", 1.0L},           {"kn/m2", 1.0L},         {"kn/m^2", 1.0L},       {"pa", 0.001L},
        {"bar", 100.0L},         {"kg/cm2", 98.0665L},    {"kgf/cm2", 98.0665L},  {"ksf", 47.880258980L},
        {"psf", 0.047880258980L}, {"tsf", 95.760517960L}, {"psi", 6.894757293L},  {"ksi", 6894.757293L},
    };
    return Lookup(kTable, unit);
}

std::optional<long double> LengthUnitToMetre(std::string_view unit) {
    static const std::pair<const char*, long double> kTable[] = {
        {"m", 1.0L}, {"cm", 0.01L}, {"mm", 0.001L}, {"ft", 0.3048L}, {"in", 0.0254L},
    };
    return Lookup(kTable, unit);
}

std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw EInOutError("Cannot open file \"" + path.string() + "\": " + std::strerror(errno), path.string());
    std::ostringstream content;
    content << file.rdbuf();
    if (file.bad()) throw EInOutError("Cannot read file \"" + path.string() + "\"", path.string());
    return content.str();
}

std::vector<std::string_view> SplitTextLines(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

void ThrowLineError(std::size_t lineNumber, const std::string& what) {
    throw EInOutError("Line " + std::to_string(lineNumber) + ": " + what, {}, static_cast<int>(lineNumber));
}

}  // namespace tarne
