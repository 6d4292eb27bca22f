// Pictures of the section windows, drawn with QPainter.
//
// PileSketch is an elevation of the pile standing in the ground with its
// dimensions labelled (outer and inner diameter, total length, zero-friction
// length, stick-up length, and for an open pipe the lower-end section with
// its length and inner diameter). Clicking a dimension puts the focus into
// the field that holds it. Dimensions whose field is disabled are drawn
// grey and do not react.
//
// SectionSketch is a small cross-section of a noncircular pile with its
// dimensions L1, L2 (and W1, W2 of an H section), for the worked examples of
// perimeter and area.
#pragma once

#include <QHash>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QPainter;

namespace tarne {

class PileSketch : public QWidget {
    Q_OBJECT
public:
    // The labelled dimensions.
    enum class Part { OuterDiameter, InnerDiameter, TotalLength, ZeroFriction, EndInnerDiameter, EndLength, Stickup };
    // Circular: a pipe or round pile, hollow when it has an inner diameter.
    // Noncircular: a solid pile without diameters.
    enum class Kind { Circular, Noncircular };

    explicit PileSketch(Kind kind, QWidget* parent = nullptr);

    // The field a click on `part` focuses; parts without a field are not
    // drawn.
    void setPartField(Part part, QWidget* field);
    // Whether the pile is drawn hollow (it has an inner diameter), with a
    // lower-end section of thicker wall, and closed at the tip.
    void setShape(bool hollow, bool lowerEnd, bool closedEnd);

    // Where a part is drawn (its dimension line and label), in widget
    // coordinates; empty when the part is not drawn.
    QRectF partRect(Part part) const;
    bool partEnabled(Part part) const;

    QSize sizeHint() const override { return {250, 400}; }
    QSize minimumSizeHint() const override { return {210, 320}; }

signals:
    void partClicked(tarne::PileSketch::Part part);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    struct Dimension {
        QPointF From, To;    // the dimension line, arrows at both ends
        QString Label;
        QRectF LabelRect;    // where the label is written
    };
    QHash<int, Dimension> dimensions() const;
    const Part* partAt(const QPointF& point) const;
    void draw(QPainter& painter) const;

    Kind Kind_;
    bool Hollow_ = true;
    bool LowerEnd_ = true;
    bool ClosedEnd_ = false;
    QHash<int, QPointer<QWidget>> Fields_;
};

class SectionSketch : public QWidget {
    Q_OBJECT
public:
    // Square: a solid rectangle L1 x L2. HSection: an H of flange width L1,
    // depth L2, flange thickness W1 and web thickness W2. EnclosedH: the H
    // within the rectangle that encloses it (dashed).
    enum class Shape { Square, HSection, EnclosedH };
    explicit SectionSketch(Shape shape, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {120, 100}; }
    QSize minimumSizeHint() const override { return {110, 90}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape Shape_;
};

}  // namespace tarne
