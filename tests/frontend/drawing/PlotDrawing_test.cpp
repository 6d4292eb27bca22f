// Draws small known graphs into images and checks what a person looking at
// the picture would check.
#include "drawing/PlotDrawing.h"

#include <limits>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "results/GraphPlot.h"

using namespace tarne;
using namespace tarne::drawing;

namespace {

constexpr double kPpi = 96.0;

// Two curves: a flat black one (position 0) and a blue diagonal from (0, 0)
// to (10, 10) (position 1).
void TwoCurves(TGraphPlot& g) {
    g.XCaption = "Load";
    g.YCaption = "Depth";
    g.Markers = 0;
    g.SetLineCount(2);
    g.SetPointCount(3);
    for (int j = 0; j < 3; ++j) {
        g.Point(0, j) = {1.0L * j, 0.0L};
        g.Point(1, j) = {5.0L * j, 5.0L * j};
    }
}

struct Picture {
    QImage image;
    TPlotLayout layout;
};

Picture Draw(const TGraphPlot& g, const TPlotView& view, QSize size = {640, 480}) {
    Picture p{QImage(size, QImage::Format_RGB32), {}};
    p.image.fill(Qt::magenta);
    QPainter painter(&p.image);
    p.layout = draw(painter, g, QRectF(QPointF(0, 0), size), view);
    return p;
}

TPlotView ViewOf(const TGraphPlot& g) {
    TPlotView v;
    v.Range = ComputeRange(g);
    v.PX = v.PY = kPpi;
    v.Legend = false;
    return v;
}

// A curve pixel of colour `c`: strongly that colour (antialiased edges
// are paler).
bool IsColour(QRgb pixel, const QColor& c) {
    return std::abs(qRed(pixel) - c.red()) < 60 && std::abs(qGreen(pixel) - c.green()) < 60 &&
           std::abs(qBlue(pixel) - c.blue()) < 60;
}

// The colour appears at `at` or next to it (a thin line may fall between pixels).
bool ColourNear(const QImage& image, QPoint at, const QColor& c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (IsColour(image.pixel(at + QPoint(dx, dy)), c)) return true;
    return false;
}

bool Dark(QRgb pixel) { return qGray(pixel) < 100; }

// Longest run of dark pixels along any row of `r`.
int LongestRun(const QImage& image, const QRect& r) {
    int longest = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int run = 0;
        for (int x = r.left(); x <= r.right(); ++x) {
            run = Dark(image.pixel(x, y)) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

int DarkCount(const QImage& image, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += Dark(image.pixel(x, y));
    return n;
}

}  // namespace

class PlotDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void curveRunsInItsColourInsideThePlotOnly_data() {
        QTest::addColumn<bool>("xOnTop");
        QTest::newRow("depth graph") << true;
        QTest::newRow("y upwards") << false;
    }
    void curveRunsInItsColourInsideThePlotOnly() {
        QFETCH(bool, xOnTop);
        TGraphPlot g;
        TwoCurves(g);
        g.XOnTop = xOnTop;
        TPlotView view = ViewOf(g);
        // Zoomed to the lower half: the diagonal leaves the plot.
        view.Range.X = {0, 5};
        view.Range.Y = {0, 5};
        const Picture p = Draw(g, view);
        const QColor blue = CurveColor(1);
        // Where the curve runs, it is blue.
        const QPoint mid = WorldToScreen(p.layout.Plot, view.Range, xOnTop, 2.5, 2.5);
        QVERIFY(ColourNear(p.image, mid, blue));
        // Nothing blue outside the plot rectangle; the surface is all painted.
        const QRect inside = p.layout.Plot.adjusted(-1, -1, 2, 2);
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) {
                const QRgb pixel = p.image.pixel(x, y);
                QVERIFY(pixel != qRgb(255, 0, 255));
                if (!inside.contains(x, y)) QVERIFY2(!IsColour(pixel, blue), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
    }

    // A hidden curve is not drawn; an inactive one gives up its colour.
    void hiddenAndInactiveCurves() {
        TGraphPlot g;
        TwoCurves(g);
        g.Line(1).Visible = false;
        TPlotView view = ViewOf(g);
        Picture p = Draw(g, view);
        const QPoint mid = WorldToScreen(p.layout.Plot, view.Range, g.XOnTop, 3, 3);
        QVERIFY(!ColourNear(p.image, mid, CurveColor(1)));
        g.Line(1).Visible = true;
        g.Line(0).Active = false;  // the diagonal is now the first active curve: black
        p = Draw(g, view);
        QVERIFY(ColourNear(p.image, mid, CurveColor(0)));
    }

    // The legend box carries the curves' colours.
    void printedLegendShowsCurveColours() {
        TGraphPlot g;
        TwoCurves(g);
        TPlotView view = ViewOf(g);
        view.Legend = true;
        view.LegendAt = QPointF(1.0, 0.0);  // top right
        const Picture p = Draw(g, view);
        const QRect box(QPoint(p.layout.Plot.center().x(), p.layout.Plot.top() + 1),
                        QPoint(p.layout.Plot.right() - 1, p.layout.Plot.top() + 80));
        int blue = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) blue += IsColour(p.image.pixel(x, y), CurveColor(1));
        QVERIFY(blue > 20);
    }

    // Sand is a stipple of dots, clay rows of dashes: two patterns.
    void layerColumnShowsSandAndClay() {
        TGraphPlot g;
        TwoCurves(g);
        g.ShowLayers = true;
        g.SetLayerLineCount(2);
        g.SetLayerPointCount(1);
        g.LayerPoint(0, 0) = {7.0L, 5.0L};
        g.LayerLine(0).Name = " SAND ";
        g.LayerPoint(1, 0) = {1.0L, 10.0L};
        g.LayerLine(1).Name = " CLAY ";
        const TPlotView view = ViewOf(g);
        const Picture p = Draw(g, view, {640, 800});
        const QRect column = p.layout.Layers;
        QVERIFY(!column.isEmpty());
        QVERIFY(column.left() > p.layout.Plot.right());
        const int boundary = WorldToScreen(p.layout.Plot, view.Range, g.XOnTop, 0, 5).y();
        // Upper quarter of each layer, away from the outline and the name.
        const QRect sand(QPoint(column.left() + 3, p.layout.Plot.top() + 3),
                         QPoint(column.right() - 3, p.layout.Plot.top() + (boundary - p.layout.Plot.top()) / 4));
        const QRect clay(QPoint(column.left() + 3, boundary + 3),
                         QPoint(column.right() - 3, boundary + (boundary - p.layout.Plot.top()) / 4));
        QVERIFY(DarkCount(p.image, sand) > 20);
        QVERIFY(DarkCount(p.image, clay) > 20);
        QVERIFY2(LongestRun(p.image, sand) <= 4, qPrintable(QString::number(LongestRun(p.image, sand))));
        QVERIFY2(LongestRun(p.image, clay) >= 8, qPrintable(QString::number(LongestRun(p.image, clay))));
    }

    // No usable Y step: the frame alone, no curves.
    void invalidRangeShowsTheEmptyFrame() {
        TGraphPlot g;
        TwoCurves(g);
        g.Point(1, 2).Y = std::numeric_limits<long double>::infinity();
        const TPlotView view = ViewOf(g);
        QVERIFY(!view.Range.Valid);
        const Picture p = Draw(g, view);
        QVERIFY(Dark(p.image.pixel(p.layout.Plot.topLeft())));
        QVERIFY(Dark(p.image.pixel(p.layout.Plot.bottomRight())));
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) QVERIFY(!IsColour(p.image.pixel(x, y), CurveColor(1)));
    }

    // Less than an inch either way: white only.
    void tinySurfaceIsWhite() {
        TGraphPlot g;
        TwoCurves(g);
        const Picture p = Draw(g, ViewOf(g), {200, 90});
        for (int y = 0; y < p.image.height(); ++y)
            for (int x = 0; x < p.image.width(); ++x) QCOMPARE(p.image.pixel(x, y), qRgb(255, 255, 255));
    }

    // A picture at 300 pixels per inch is the 96 ppi one, only sharper: the
    // plot rectangle sits at the same place in inches.
    void layoutScalesWithResolution() {
        TGraphPlot g;
        TwoCurves(g);
        const TPlotLayout screen = ComputeLayout(g, QRect(0, 0, 576, 384), 96, 96, TSurface::Bitmap);
        const TPlotLayout sharp = ComputeLayout(g, QRect(0, 0, 1800, 1200), 300, 300, TSurface::Bitmap);
        QVERIFY(std::abs(screen.Plot.left() / 96.0 - sharp.Plot.left() / 300.0) < 0.03);
        QVERIFY(std::abs(screen.Plot.top() / 96.0 - sharp.Plot.top() / 300.0) < 0.03);
        QVERIFY(std::abs(screen.Plot.right() / 96.0 - sharp.Plot.right() / 300.0) < 0.03);
        QVERIFY(std::abs(screen.F / 96.0 - sharp.F / 300.0) < 0.01);
    }
};

QTEST_MAIN(PlotDrawingTest)
#include "PlotDrawing_test.moc"
