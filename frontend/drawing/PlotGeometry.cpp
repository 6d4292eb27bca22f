#include "drawing/PlotGeometry.h"

#include <algorithm>
#include <cmath>

#include "results/GraphPlot.h"

namespace tarne::drawing {
namespace {

// Quotients that are whole numbers but for rounding noise (0.011 / 0.001)
// count as whole.
double Noise(double v) { return 1e-9 * std::max(1.0, std::fabs(v)); }

// Rounds away from zero: up for positive values, down for negative ones.
double RoundOut(double v) { return v >= 0.0 ? std::ceil(v - Noise(v)) : std::floor(v + Noise(v)); }

TAxisRange RoundRange(double min, double max, double step) {
    if (!(step > 0.0) || !std::isfinite(step)) return {min, max};
    return {step * RoundOut(min / step), step * RoundOut(max / step)};
}

void SpreadEqual(double& min, double& max) {
    if (max == min) {
        max += 0.01;
        min -= 0.01;
    }
}

}  // namespace

double RangeStep(double min, double max) {
    const double width = max - min;
    if (!(width > 0.0) || !std::isfinite(width)) return 0.0;
    const double a = std::log10(width);
    const double whole = std::floor(a);
    double step = std::pow(10.0, whole);
    if (a - whole < std::log10(3.0)) step /= 10.0;
    return std::isfinite(step) ? step : 0.0;
}

TPlotRange ComputeRange(const TGraphPlot& graph) {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    for (int i = 0; i < graph.LineCount(); ++i) {
        const TLine& line = graph.Line(i);
        for (int j = 0; j < line.PointCount(); ++j) {
            const double x = static_cast<double>(line.Point(j).X);
            const double y = static_cast<double>(line.Point(j).Y);
            xMin = std::min(xMin, x);
            xMax = std::max(xMax, x);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
    TPlotRange range;
    SpreadEqual(yMin, yMax);
    const double yStep = RangeStep(yMin, yMax);
    range.Valid = yStep > 0.0;
    range.Y = RoundRange(yMin, yMax, yStep);
    SpreadEqual(xMin, xMax);
    range.X = RoundRange(xMin, xMax, RangeStep(xMin, xMax));
    if (!(range.X.Width() > 0.0) || !std::isfinite(range.X.Width())) range.Valid = false;
    return range;
}

TTicks ComputeTicks(const TAxisRange& range, int pixels, int textHeight) {
    TTicks ticks;
    if (textHeight <= 0 || pixels <= 0) return ticks;
    const int n = pixels / (6 * textHeight);
    if (n == 0 || !(range.Width() > 0.0) || !std::isfinite(range.Width())) return ticks;
    const double s = range.Width() / n;
    const double g = std::pow(10.0, std::floor(std::log10(s)));
    const int h = static_cast<int>(s / g + 1e-9);
    double major = g;
    if (h >= 2 && h <= 4) major = 2 * g;
    else if (h >= 5 && h <= 8) major = 5 * g;
    else if (h >= 9) major = 10 * g;
    ticks.Step = major / 5.0;
    const double first = std::ceil(range.Min / ticks.Step - Noise(range.Min / ticks.Step));
    const double last = std::floor(range.Max / ticks.Step + Noise(range.Max / ticks.Step));
    ticks.First = static_cast<int>(std::min(first, 0.0));
    ticks.Last = static_cast<int>(std::max(last, 0.0));
    return ticks;
}

TPlotLayout ComputeLayout(const TGraphPlot& graph, const QRect& outer, double px, double py, TSurface surface) {
    TPlotLayout l;
    l.Outer = outer;
    l.PX = px;
    l.PY = py;
    l.BaseFont = std::max(1, static_cast<int>(std::lround(kBaseFontInches * py)));
    l.F = std::max(1, l.BaseFont * std::max(1, graph.SizeFont) / 10);
    const int F = l.F;
    const int PX = static_cast<int>(std::lround(px));
    const int PY = static_cast<int>(std::lround(py));
    const bool printer = surface == TSurface::Printer;
    const bool title = !graph.GraphTitle.empty();
    // Room for the Y title and the Y tick labels on the left, for the X
    // title and X tick labels on the X axis side, and a little air on the
    // other sides (none on paper, whose margins are outside).
    int left = outer.left() + 2 * F + PX / 8 + F / 8;
    int right = outer.right() - (printer ? 0 : PX / 4 + F / 2);
    int top, bottom;
    if (graph.XOnTop) {
        top = outer.top() + 2 * F + PY / 8 + F / 8;
        bottom = outer.bottom() - (printer ? 0 : PY / 4 + F / 2);
    } else {
        top = outer.top() + (printer ? 0 : F / 2 + PY / 4);
        bottom = outer.bottom() - (2 * F + PY / 8 + F / 8);
    }
    if (title) {
        if (graph.TitleOnTop) top += printer ? PY / 4 : F / 8 + F;
        else bottom -= printer ? PY / 2 : F;
    }
    if (graph.ShowLayers) {
        const int oldRight = right;
        right -= PX;
        l.Layers = QRect(QPoint(right + PX / 5, top), QPoint(oldRight, bottom));
    }
    l.Plot = QRect(QPoint(left, top), QPoint(right, bottom));
    return l;
}

QPointF WorldToScreenF(const QRect& plot, const TPlotRange& view, bool xOnTop, double x, double y) {
    const double w = plot.right() - plot.left();
    const double h = plot.bottom() - plot.top();
    const double sx = (x - view.X.Min) / view.X.Width() * w + plot.left();
    const double d = (y - view.Y.Min) / view.Y.Width() * h;
    return {sx, xOnTop ? plot.top() + d : plot.bottom() - d};
}

QPoint WorldToScreen(const QRect& plot, const TPlotRange& view, bool xOnTop, double x, double y) {
    const double w = plot.right() - plot.left();
    const double h = plot.bottom() - plot.top();
    const int sx = static_cast<int>(std::lround((x - view.X.Min) / view.X.Width() * w)) + plot.left();
    const int d = static_cast<int>(std::lround((y - view.Y.Min) / view.Y.Width() * h));
    return {sx, xOnTop ? plot.top() + d : plot.bottom() - d};
}

QPointF ScreenToWorld(const QRect& plot, const TPlotRange& view, bool xOnTop, QPoint pixel) {
    if (pixel.x() < plot.left() || pixel.x() > plot.right() || plot.width() <= 1 || plot.height() <= 1) return {0, 0};
    const double w = plot.right() - plot.left();
    const double h = plot.bottom() - plot.top();
    const double x = view.X.Min + (pixel.x() - plot.left()) / w * view.X.Width();
    const double f = xOnTop ? (pixel.y() - plot.top()) / h : (plot.bottom() - pixel.y()) / h;
    return {x, view.Y.Min + f * view.Y.Width()};
}

TAxisRange ZoomIn(const TAxisRange& full, double a, double b) {
    TAxisRange r{std::min(a, b), std::max(a, b)};
    const double W = full.Width();
    if (W > 20.0 * r.Width()) {
        const double c = (r.Min + r.Max) / 2.0;
        r = {c - W / 40.0, c + W / 40.0};
        if (r.Min < full.Min) r = {full.Min, full.Min + W / 20.0};
        if (r.Max > full.Max) r = {full.Max - W / 20.0, full.Max};
    }
    return r;
}

TAxisRange ZoomOut(const TAxisRange& current, const TAxisRange& full, double at) {
    const double d = std::min(current.Width(), full.Width() / 2.0);
    const double c = std::max(full.Min + d, std::min(at, full.Max - d));
    return {c - d, c + d};
}

bool IsMarkerPoint(int index, int spacing) { return spacing > 0 && index % spacing == 0; }

}  // namespace tarne::drawing
