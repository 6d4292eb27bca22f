// Writes sample workbooks of known graphs for the independent check in
// check_workbook.py, with the graphs' contents as JSON beside them:
//   OUTDIR/sample.xlsx  a depth graph of 3 curves x 10 points (X axis on
//                       top), then a graph of 26 curves x 4 points
//   OUTDIR/empty.xlsx   no graph chosen: only "Legend"
//   OUTDIR/no_curves.xlsx  a graph without curves, then the depth graph
//   OUTDIR/sample.json  what sample.xlsx must hold
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "export/GraphWorkbook.h"
#include "results/GraphPlot.h"

using tarne::TGraphPlot;

namespace {

void fill(TGraphPlot& g, int lines, int points, double scale) {
    g.SetLineCount(lines);
    g.SetPointCount(points);
    for (int k = 0; k < lines; ++k)
        for (int j = 0; j < points; ++j) {
            g.Point(k, j).X = scale * (k + 1) * j + 0.125;
            g.Point(k, j).Y = -1.5 * j;
        }
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

void writeJson(std::ofstream& out, const std::vector<const TGraphPlot*>& graphs) {
    out << "[";
    for (std::size_t n = 0; n < graphs.size(); ++n) {
        const TGraphPlot& g = *graphs[n];
        out << (n ? "," : "") << "{\"caption\":" << quoted(g.Caption) << ",\"x_title\":" << quoted(g.XTitle())
            << ",\"y_title\":" << quoted(g.YTitle()) << ",\"x_on_top\":" << (g.XOnTop ? "true" : "false")
            << ",\"lines\":[";
        for (int k = 0; k < g.LineCount(); ++k) {
            out << (k ? "," : "") << "{\"name\":" << quoted(g.LineName(g.Line(k))) << ",\"points\":[";
            for (int j = 0; j < g.PointCount(); ++j) {
                char buf[64];
                std::snprintf(buf, sizeof buf, "%s[%.17g,%.17g]", j ? "," : "", static_cast<double>(g.Point(k, j).X),
                              static_cast<double>(g.Point(k, j).Y));
                out << buf;
            }
            out << "]}";
        }
        out << "]}";
    }
    out << "]\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const std::string dir = argv[1];
    TGraphPlot depth;
    depth.Caption = "Total Capacity vs Depth";
    depth.XCaption = "Total Capacity";
    depth.XUnits = "F1";
    depth.YCaption = "Depth";
    depth.YUnits = "L2";
    depth.XOnTop = true;
    fill(depth, 3, 10, 10.0);
    depth.Line(1).Name = "API RP-2A";
    depth.Line(2).Active = false;  // exported all the same

    TGraphPlot many;
    many.Caption = "Internally-Generated t-z Curves";
    many.XCaption = "Pile Movement, z";
    many.XUnits = "L";
    many.YCaption = "Load Transfer, t";
    many.YUnits = "F/L^2";
    many.XOnTop = false;
    many.SetUnits(2);
    fill(many, 26, 4, 0.5);

    const std::vector<const TGraphPlot*> graphs{&depth, &many};
    try {
        tarne::WriteGraphWorkbook(dir + "/sample.xlsx", graphs);
        tarne::WriteGraphWorkbook(dir + "/empty.xlsx", {});
        TGraphPlot noCurves;
        noCurves.Caption = "Extra t-z curves at User Specified Depths";
        tarne::WriteGraphWorkbook(dir + "/no_curves.xlsx", {&noCurves, &depth});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::ofstream json(dir + "/sample.json");
    writeJson(json, graphs);
    return json ? 0 : 1;
}
