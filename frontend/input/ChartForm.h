// TChartForm: the adhesion-chart window ("ChartForm"), opened modally from
// the clay page of the layer window. It draws one of Tomlinson's adhesion
// charts A, B and C (cases 1 to 3 of the FHWA method's clay friction): the
// adhesion factor against the undrained shear strength, one curve per
// penetration ratio, from the breakpoint tables the engine computes with.
#pragma once

#include <QDialog>
#include <QList>
#include <QPolygonF>
#include <QString>

class QPainter;

namespace tarne {

class TChartForm : public QDialog {
    Q_OBJECT
public:
    // Chart 1..3 (A..C), with the strength axis in unit system `units`
    // (1 English, lbs/ft^2; 2 S.I., kN/m^2).
    TChartForm(int chart, int units, QWidget* parent = nullptr);

    int Chart() const { return Chart_; }
    int Units() const { return Units_; }

    // One curve of a chart: the penetration ratio it is drawn for and its
    // points (undrained shear strength in the unit system's stress unit,
    // adhesion factor), reaching the right end of the chart.
    struct Curve {
        double Ratio;
        QPolygonF Points;
    };
    static QList<Curve> Curves(int chart, int units);
    // The chart's title, such as "Tomlinson Graph A", and what it is for.
    static QString Title(int chart);
    static QString Subtitle(int chart);

    // Draws chart `chart` into `area` of `painter`: axes with their titles in
    // the unit system's units, the curves and their legend.
    static void Draw(QPainter& painter, const QRectF& area, int chart, int units);

private:
    int Chart_;
    int Units_;
};

}  // namespace tarne
