#include "drawing/PlotGeometry.h"

#include <cmath>
#include <limits>

#include <QTest>

#include "drawing/PlotDrawing.h"
#include "results/GraphPlot.h"

using namespace tarne;
using namespace tarne::drawing;

Q_DECLARE_METATYPE(tarne::drawing::TAxisRange)

namespace {

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

}  // namespace

class PlotGeometryTest : public QObject {
    Q_OBJECT
private slots:
    void ranges_data() {
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        QTest::addColumn<TAxisRange>("x");
        QTest::addColumn<TAxisRange>("y");
        QTest::newRow("0..250 keeps its ends, step 10") << QList<double>{0, 7} << QList<double>{0, 250}
                                                         << TAxisRange{0, 7} << TAxisRange{0, 250};
        QTest::newRow("0..437 rounds out to 0..500") << QList<double>{1, 2} << QList<double>{100, 437}
                                                     << TAxisRange{0, 2} << TAxisRange{0, 500};
        QTest::newRow("all zero") << QList<double>{0, 0} << QList<double>{0, 0} << TAxisRange{-0.01, 0.01}
                                  << TAxisRange{-0.01, 0.01};
        QTest::newRow("negative values, zero included") << QList<double>{-37, -5} << QList<double>{12, 3}
                                                        << TAxisRange{-40, 0} << TAxisRange{0, 12};
        QTest::newRow("both signs") << QList<double>{-37, 12} << QList<double>{-0.31, 0.052}
                                    << TAxisRange{-40, 20} << TAxisRange{-0.4, 0.1};
    }
    void ranges() {
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        QFETCH(TAxisRange, x);
        QFETCH(TAxisRange, y);
        TGraphPlot g;
        g.SetLineCount(2);
        g.SetPointCount(xs.size());
        for (int j = 0; j < xs.size(); ++j) {
            // The second line, inactive, counts as well.
            g.Point(j % 2, j).X = xs[j];
            g.Point(j % 2, j).Y = ys[j];
        }
        g.Line(1).Active = false;
        const TPlotRange r = ComputeRange(g);
        QVERIFY(r.Valid);
        QVERIFY2(Near(r.X.Min, x.Min) && Near(r.X.Max, x.Max),
                 qPrintable(QStringLiteral("X %1..%2").arg(r.X.Min).arg(r.X.Max)));
        QVERIFY2(Near(r.Y.Min, y.Min) && Near(r.Y.Max, y.Max),
                 qPrintable(QStringLiteral("Y %1..%2").arg(r.Y.Min).arg(r.Y.Max)));
    }

    void rangeSteps_data() {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("step");
        QTest::newRow("250") << 0.0 << 250.0 << 10.0;
        QTest::newRow("437") << 0.0 << 437.0 << 100.0;
        QTest::newRow("0.02") << -0.01 << 0.01 << 0.001;
        QTest::newRow("1") << 0.0 << 1.0 << 0.1;
        QTest::newRow("3") << 0.0 << 3.0 << 1.0;
        QTest::newRow("empty") << 5.0 << 5.0 << 0.0;
        QTest::newRow("infinite") << 0.0 << std::numeric_limits<double>::infinity() << 0.0;
    }
    void rangeSteps() {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, step);
        QVERIFY(Near(RangeStep(min, max), step));
    }

    // A value that does not fit a range (here an infinite one) leaves the
    // view without a usable step: the plot shows its empty frame.
    void infiniteValueIsNoValidRange() {
        TGraphPlot g;
        g.SetLineCount(1);
        g.SetPointCount(2);
        g.Point(0, 1).Y = std::numeric_limits<long double>::infinity();
        QVERIFY(!ComputeRange(g).Valid);
    }

    void ticks_data() {
        QTest::addColumn<TAxisRange>("range");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("textHeight");
        QTest::addColumn<double>("step");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // n = 600 / 84 = 7; 250 / 7 = 35.7: major 20, minor 4.
        QTest::newRow("0..250") << TAxisRange{0, 250} << 600 << 14 << 4.0 << 0 << 62;
        // n = 3; 0.02 / 3 = 0.0067: major 0.005, minor 0.001.
        QTest::newRow("all zero") << TAxisRange{-0.01, 0.01} << 300 << 14 << 0.001 << -10 << 10;
        // The run always holds tick 0.
        QTest::newRow("away from zero") << TAxisRange{5, 9} << 840 << 14 << 0.04 << 0 << 225;
        QTest::newRow("negative") << TAxisRange{-500, -100} << 168 << 14 << 40.0 << -12 << 0;
        QTest::newRow("major 10g") << TAxisRange{0, 95} << 84 << 14 << 20.0 << 0 << 4;
        QTest::newRow("too short") << TAxisRange{0, 250} << 83 << 14 << 0.0 << 0 << 0;
    }
    void ticks() {
        QFETCH(TAxisRange, range);
        QFETCH(int, pixels);
        QFETCH(int, textHeight);
        QFETCH(double, step);
        QFETCH(int, first);
        QFETCH(int, last);
        const TTicks t = ComputeTicks(range, pixels, textHeight);
        QVERIFY2(Near(t.Step, step), qPrintable(QString::number(t.Step)));
        if (step == 0.0) {
            QVERIFY(t.None());
            return;
        }
        QCOMPARE(t.First, first);
        QCOMPARE(t.Last, last);
    }

    void worldAndScreen_data() {
        QTest::addColumn<bool>("xOnTop");
        QTest::addColumn<QPointF>("world");
        QTest::addColumn<QPoint>("pixel");
        // Plot 100..500 x 50..450; X 0..100, Y 0..200.
        QTest::newRow("depth graph") << true << QPointF(25, 50) << QPoint(200, 150);
        QTest::newRow("y upwards") << false << QPointF(25, 50) << QPoint(200, 350);
        QTest::newRow("origin, depth graph") << true << QPointF(0, 0) << QPoint(100, 50);
        QTest::newRow("origin, y upwards") << false << QPointF(0, 0) << QPoint(100, 450);
        QTest::newRow("far corner") << true << QPointF(100, 200) << QPoint(500, 450);
    }
    void worldAndScreen() {
        QFETCH(bool, xOnTop);
        QFETCH(QPointF, world);
        QFETCH(QPoint, pixel);
        const QRect plot(QPoint(100, 50), QPoint(500, 450));
        const TPlotRange view{{0, 100}, {0, 200}, true};
        QCOMPARE(WorldToScreen(plot, view, xOnTop, world.x(), world.y()), pixel);
        const QPointF back = ScreenToWorld(plot, view, xOnTop, pixel);
        QVERIFY(Near(back.x(), world.x()) && Near(back.y(), world.y()));
        // Left or right of the plot there is no world point.
        QCOMPARE(ScreenToWorld(plot, view, xOnTop, QPoint(99, 200)), QPointF(0, 0));
        QCOMPARE(ScreenToWorld(plot, view, xOnTop, QPoint(501, 200)), QPointF(0, 0));
    }

    void zoomIn_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<TAxisRange>("expected");
        QTest::newRow("wide selection, either order") << 30.0 << 10.0 << TAxisRange{10, 30};
        QTest::newRow("exactly a twentieth") << 40.0 << 45.0 << TAxisRange{40, 45};
        QTest::newRow("narrow: a twentieth around the centre") << 40.0 << 42.0 << TAxisRange{38.5, 43.5};
        QTest::newRow("narrow at the low end: shifted inside") << 0.0 << 1.0 << TAxisRange{0, 5};
        QTest::newRow("narrow at the high end: shifted inside") << 100.0 << 99.0 << TAxisRange{95, 100};
    }
    void zoomIn() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(TAxisRange, expected);
        const TAxisRange r = ZoomIn({0, 100}, a, b);
        QVERIFY2(Near(r.Min, expected.Min) && Near(r.Max, expected.Max),
                 qPrintable(QStringLiteral("%1..%2").arg(r.Min).arg(r.Max)));
    }

    // Right clicks double the width around the click, never leave the full
    // range, and end at the full range.
    void zoomOutReturnsToFullRange() {
        const TAxisRange full{0, 100};
        TAxisRange r{38.5, 43.5};
        r = ZoomOut(r, full, 41);
        QVERIFY(Near(r.Min, 36) && Near(r.Max, 46));
        r = ZoomOut(r, full, 2);  // near the edge: kept inside
        QVERIFY(Near(r.Min, 0) && Near(r.Max, 20));
        for (int click = 0; click < 10; ++click) {
            r = ZoomOut(r, full, 90);
            QVERIFY(r.Min >= full.Min - 1e-9 && r.Max <= full.Max + 1e-9);
        }
        QVERIFY(Near(r.Min, 0) && Near(r.Max, 100));
    }

    void markerPoints_data() {
        QTest::addColumn<int>("spacing");
        QTest::addColumn<QList<int>>("marked");
        QTest::newRow("every 3rd") << 3 << QList<int>{0, 3, 6, 9};
        QTest::newRow("every point") << 1 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("never") << 0 << QList<int>{};
    }
    void markerPoints() {
        QFETCH(int, spacing);
        QFETCH(QList<int>, marked);
        QList<int> got;
        for (int j = 0; j < 10; ++j)
            if (IsMarkerPoint(j, spacing)) got << j;
        QCOMPARE(got, marked);
    }

    // Shapes repeat after 10 curves, colours after 17.
    void colourAndShapeCycles() {
        QCOMPARE(CurveColor(0), QColor(0, 0, 0));
        QCOMPARE(CurveColor(1), QColor(0, 0, 255));
        QCOMPARE(CurveColor(2), QColor(255, 0, 0));
        QCOMPARE(CurveColor(16), QColor(0, 255, 255));
        for (int i = 0; i < 17; ++i) QCOMPARE(CurveColor(i + 17), CurveColor(i));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(MarkerShape(i), i + 1);
            QCOMPARE(MarkerShape(i + 10), MarkerShape(i));
        }
        QVERIFY(CurveColor(10) != CurveColor(0));  // curve 11 looks like curve 1 only in its marker
    }

    void markerOutlines() {
        const QPointF c(50, 50);
        const QPolygonF triangle = MarkerPolygon(1, c, 3, 3);
        QCOMPARE(triangle.size(), 3);
        QVERIFY(Near(triangle[0].x(), 50) && Near(triangle[0].y(), 53));  // apex downwards
        QCOMPARE(MarkerPolygon(2, c, 3, 3).size(), 4);
        for (int shape = 3; shape <= 10; ++shape) {
            const QPolygonF p = MarkerPolygon(shape, c, 3, 3);
            QCOMPARE(p.size(), shape);
            QVERIFY(Near(p[0].x(), 50) && Near(p[0].y(), 47));  // a corner straight above
        }
    }
};

QTEST_GUILESS_MAIN(PlotGeometryTest)
#include "PlotGeometry_test.moc"
