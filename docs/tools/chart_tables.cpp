// Writes the technical manual's chapter of design-chart tables from the
// engine's own breakpoint tables, so the manual cannot drift from them.
//
//   chart_tables            the chapter on standard output
//   chart_tables FILE.md    exit 0 when FILE.md holds exactly that chapter,
//                           1 (with a message) when it differs
#include <cctype>
#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "charts.h"
#include "load_transfer.h"
#include "methods/fhwa_charts.h"
#include "methods/usace_charts.h"

namespace {

using tarne::Chart;

// How a family of curves is presented: its heading, the argument and value
// with their units, and a sentence on how the engine reads it.
struct Family {
    std::string prefix;  // the chart names' text before the last comma (the whole name when none)
    std::string heading;
    std::string x;
    std::string y;
    std::string note;
};

const std::vector<Family>& families() {
    static const std::vector<Family> f = {
        {"friction angle from blow count", "Friction angle from the blow count", "N (blows)", "phi (degrees)",
         "One curve per effective stress; the rules that combine them are in the capacity framework chapter."},
        {"API sand limiting unit side friction", "API RP-2A limiting unit side friction in sand",
         "phi (degrees)", "f_max", "Used where a sand layer's maximum unit side friction is given as 9999. "
         "The SI column is the table's own, not a conversion of the English one."},
        {"API sand limiting unit end bearing", "API RP-2A limiting unit end bearing in sand", "phi (degrees)",
         "q_max", "Used where a sand layer gives no maximum unit end bearing. The SI column is the table's own."},
        {"offshore clay interface friction angle from plasticity index",
         "Interface friction angle of clay (cone-based clay rule)", "PI (%)", "delta (degrees)", ""},
        {"USACE bearing capacity factor Nq in sand", "USACE bearing capacity factor Nq", "phi (degrees)", "Nq", ""},
        {"USACE adhesion factor of clay", "USACE adhesion factor of clay", "su", "alpha",
         "The kPa line is the same line as the ksf one, with its own breakpoints."},
        {"delta/phi", "FHWA (Nordlund): delta/phi by pile type", "V (ft3/ft)", "delta/phi",
         "V is the displaced volume per foot of pile."},
        {"CF", "FHWA (Nordlund): correction factor CF", "phi (degrees)", "CF",
         "Between the curves of delta/phi 0.2 to 1.2 the factor is linear in delta/phi and held at the outer "
         "curves; a ratio above 1.2 takes the \"above 1.2\" curve."},
        {"K-delta, phi 25", "FHWA (Nordlund): K-delta for phi = 25 degrees", "omega (degrees)", "K-delta",
         "One curve per displaced volume V (ft3/ft); linear in V between the curves and held at V = 0.1 and 10."},
        {"K-delta, phi 30", "FHWA (Nordlund): K-delta for phi = 30 degrees", "omega (degrees)", "K-delta", ""},
        {"K-delta, phi 35", "FHWA (Nordlund): K-delta for phi = 35 degrees", "omega (degrees)", "K-delta", ""},
        {"K-delta, phi 40", "FHWA (Nordlund): K-delta for phi = 40 degrees", "omega (degrees)", "K-delta", ""},
        {"alpha-t", "FHWA (Nordlund): tip coefficient alpha-t", "phi (degrees)", "alpha-t",
         "One curve per depth-to-diameter ratio; linear in the ratio between the curves and held at 20 and 45."},
        {"N'q", "FHWA (Nordlund): bearing capacity factor N'q", "phi (degrees)", "N'q", ""},
        {"limiting tip resistance (half ksf)", "FHWA (Nordlund): limiting unit tip resistance",
         "phi (degrees)", "chart value", "The limit is twice the chart value in ksf, or 2 x 47.88 x the value "
         "in kPa."},
        {"adhesion, case 1", "FHWA (Tomlinson): adhesion factor, case 1 (sand over clay)", "su (ksf)", "alpha",
         "One curve per penetration ratio; linear in the ratio between the curves and held at the outer ones."},
        {"adhesion, case 2", "FHWA (Tomlinson): adhesion factor, case 2 (soft clay over stiff clay)", "su (ksf)",
         "alpha", ""},
        {"adhesion, case 3", "FHWA (Tomlinson): adhesion factor, case 3 (stiff clay)", "su (ksf)", "alpha", ""},
    };
    return f;
}

std::string family_of(const std::string& name) {
    for (const Family& f : families())
        if (name.compare(0, f.prefix.size(), f.prefix) == 0) return f.prefix;
    const auto comma = name.rfind(", ");
    return comma == std::string::npos ? name : name.substr(0, comma);
}

std::string curve_of(const std::string& name, const std::string& family) {
    std::string rest = name.substr(family.size());
    while (!rest.empty() && (rest[0] == ',' || rest[0] == ' ')) rest.erase(0, 1);
    return rest.empty() ? "value" : rest;
}

// Shortest text that reads back as the same double.
std::string number(double v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string number(float v) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

// The fixed shapes of the t-z and Q-w curves, one table per curve kind with
// a row per ordinate.
void curve_shape_tables(std::ostream& out) {
    out << "## Load-transfer curve shapes\n\n"
           "The ten points of every t-z and Q-w curve the engine builds; how each is scaled is in the "
           "load-transfer chapter. The values are single-precision numbers in the engine.\n\n";
    const auto shapes = tarne::curve_shapes();
    for (std::size_t i = 0; i < shapes.size();) {
        const std::string name = shapes[i].name;
        const std::string curve = name.substr(0, name.find(':'));
        out << "### " << char(std::toupper(curve[0])) << curve.substr(1) << "\n\n| point";
        for (std::size_t p = 1; p <= shapes[i].values.size(); ++p) out << " | " << p;
        out << " |\n|---";
        for (std::size_t p = 0; p < shapes[i].values.size(); ++p) out << "|---";
        out << "|\n";
        for (; i < shapes.size() && std::string(shapes[i].name).rfind(curve + ":", 0) == 0; ++i) {
            const std::string row = shapes[i].name;
            out << "| " << row.substr(curve.size() + 2);
            for (const float v : shapes[i].values) out << " | " << number(v);
            out << " |\n";
        }
        out << "\n";
    }
}

bool same_arguments(const Chart& a, const Chart& b) {
    if (a.points.size() != b.points.size()) return false;
    for (std::size_t i = 0; i < a.points.size(); ++i)
        if (a.points[i].x != b.points[i].x) return false;
    return true;
}

void table(std::ostream& out, const Family& f, const std::string& family, const std::vector<const Chart*>& curves) {
    out << "| " << f.x;
    for (const Chart* c : curves) out << " | " << f.y << ": " << curve_of(c->name, family);
    out << " |\n|---";
    for (std::size_t i = 0; i < curves.size(); ++i) out << "|---";
    out << "|\n";
    for (std::size_t i = 0; i < curves.front()->points.size(); ++i) {
        out << "| " << number(curves.front()->points[i].x);
        for (const Chart* c : curves) out << " | " << number(c->points[i].y);
        out << " |\n";
    }
    out << "\n";
}

std::string chapter() {
    std::vector<const Chart*> all = {
        &tarne::charts::blow_count_phi_0psi,         &tarne::charts::blow_count_phi_20psi,
        &tarne::charts::blow_count_phi_40psi,        &tarne::charts::api_side_friction_limit_ksf,
        &tarne::charts::api_side_friction_limit_kpa, &tarne::charts::api_end_bearing_limit_ksf,
        &tarne::charts::api_end_bearing_limit_kpa,   &tarne::charts::interface_friction_chart,
        &tarne::charts::usace_nq,                    &tarne::charts::usace_adhesion_ksf,
        &tarne::charts::usace_adhesion_kpa,
    };
    for (const Chart* c : tarne::fhwa_chart_tables()) all.push_back(c);

    std::ostringstream out;
    out << "# Design chart tables\n\n"
           "<!-- Generated by docs/tools/chart_tables from the engine's breakpoint tables; "
           "regenerate with `cmake --build build --target manual_chart_tables`. -->\n\n"
           "Every design chart the engine uses is a table of breakpoints (x, y). Between two breakpoints the "
           "value is linear in x; below the first and above the last breakpoint it is held at the end value. "
           "A chart of several curves is read on each curve at x first; the curves' values are then "
           "interpolated linearly in the chart's second argument, and held at the outer curves. The tables "
           "below are printed from the engine's own tables.\n\n";
    for (std::size_t i = 0; i < all.size();) {
        const std::string family = family_of(all[i]->name);
        std::size_t end = i;
        while (end < all.size() && family_of(all[end]->name) == family) ++end;
        Family f{family, family, "x", "y", ""};
        for (const Family& known : families())
            if (known.prefix == family) f = known;
        out << "## " << f.heading << "\n\n";
        if (!f.note.empty()) out << f.note << "\n\n";
        // Curves sharing their arguments go in one table; others get a table each.
        for (std::size_t a = i; a < end;) {
            std::vector<const Chart*> curves = {all[a]};
            std::size_t b = a + 1;
            while (b < end && same_arguments(*all[a], *all[b])) curves.push_back(all[b++]);
            table(out, f, family, curves);
            a = b;
        }
        i = end;
    }
    curve_shape_tables(out);
    std::string text = out.str();
    text.pop_back();  // one newline at the end of the file
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string text = chapter();
    if (argc < 2) {
        std::cout << text;
        return 0;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream held;
    held << in.rdbuf();
    if (in && held.str() == text) return 0;
    std::cerr << argv[1] << " differs from the engine's chart tables; regenerate it with "
                            "`cmake --build build --target manual_chart_tables`\n";
    return 1;
}
