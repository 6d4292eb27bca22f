// The numbers of a plot, without painting: axis ranges and tick steps, where
// the plot rectangle lies on its surface, the conversion between world
// values and pixels, and the zoom rules of the plot window.
//
// Every size is in pixels of the target surface, derived from its pixels
// per inch (PX horizontally, PY vertically), so one layout serves the
// screen, a printer page and an image of any resolution.
#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>

namespace tarne {
class TGraphPlot;
}

namespace tarne::drawing {

// World values at the two edges of an axis.
struct TAxisRange {
    double Min = 0.0;
    double Max = 0.0;
    double Width() const { return Max - Min; }
    friend bool operator==(const TAxisRange&, const TAxisRange&) = default;
};

// The X and Y ranges of a view. Valid is false when the Y range has no
// usable step (non-finite values): the plot then shows its empty frame.
struct TPlotRange {
    TAxisRange X;
    TAxisRange Y;
    bool Valid = true;
};

// Step to which a range is rounded out: 10^floor(log10(width)), a tenth of
// that when the mantissa of the width is below 3. 0 when there is none.
double RangeStep(double min, double max);

// The full ranges of a graph: minimum and maximum of X and Y over every
// point of every curve line (active or not), always including 0; equal
// ends are first moved 0.01 apart, then both ends are rounded outwards to
// the step (0..250 stays 0..250 with step 10; 0..437 becomes 0..500).
TPlotRange ComputeRange(const TGraphPlot& graph);

// Minor ticks of one axis: Step is a fifth of the major step (1, 2, 5 or
// 10 times a power of ten, about one major step per six text heights);
// tick k lies at k * Step for k from First to Last, a run that always holds
// 0. Step is 0 when the axis is too short for a single step.
struct TTicks {
    double Step = 0.0;
    int First = 0;
    int Last = 0;
    bool None() const { return Step <= 0.0; }
};
TTicks ComputeTicks(const TAxisRange& range, int pixels, int textHeight);

// The surfaces a plot is laid out for. The printer page has its margins
// outside the outer rectangle, so the plot reaches its right and far edges.
enum class TSurface { Screen, Printer, Bitmap };

// Base text height of every surface: 14 pixels at 96 pixels per inch.
inline constexpr double kBaseFontInches = 14.0 / 96.0;

struct TPlotLayout {
    QRect Outer;       // the whole drawing surface
    QRect Plot;        // inside the axes
    QRect Layers;      // the soil-layer column; empty without ShowLayers
    double PX = 96.0;  // pixels per inch, horizontally
    double PY = 96.0;  // and vertically
    int BaseFont = 14; // base text height, pixels
    int F = 14;        // text height of titles, tick labels and legend: BaseFont * SizeFont / 10
};
TPlotLayout ComputeLayout(const TGraphPlot& graph, const QRect& outer, double px, double py, TSurface surface);

// World point to pixel of the plot rectangle: Y grows downwards when the X
// axis is on top (depth graphs), upwards otherwise. The F variant does not
// round and serves the curves.
QPointF WorldToScreenF(const QRect& plot, const TPlotRange& view, bool xOnTop, double x, double y);
QPoint WorldToScreen(const QRect& plot, const TPlotRange& view, bool xOnTop, double x, double y);
// Pixel to world point; (0, 0) for a pixel left or right of the plot.
QPointF ScreenToWorld(const QRect& plot, const TPlotRange& view, bool xOnTop, QPoint pixel);

// Zoom to the selection a..b of one axis (either order). A selection
// narrower than a twentieth of the full range becomes exactly a twentieth,
// centred on the selection and shifted back inside the full range.
TAxisRange ZoomIn(const TAxisRange& full, double a, double b);
// Zoom out around `at`: the width doubles, at most to the full range, and
// the result stays inside the full range.
TAxisRange ZoomOut(const TAxisRange& current, const TAxisRange& full, double at);

// Whether point `index` of a curve carries a marker: the first point and
// every `spacing`-th one; none for a spacing of 0 or less.
bool IsMarkerPoint(int index, int spacing);

}  // namespace tarne::drawing
