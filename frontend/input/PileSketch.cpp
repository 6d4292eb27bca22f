#include "input/PileSketch.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace tarne {
namespace {

const QColor kInk(0x20, 0x20, 0x20);
const QColor kDisabledInk(0xa8, 0xa8, 0xa8);
const QColor kSoil(0xee, 0xe3, 0xc8);
const QColor kSteel(0x70, 0x78, 0x80);
const QColor kSolid(0xb4, 0xb9, 0xbe);
const QColor kInside(0xfa, 0xf6, 0xec);

constexpr std::array kParts = {PileSketch::Part::OuterDiameter,    PileSketch::Part::InnerDiameter,
                               PileSketch::Part::TotalLength,      PileSketch::Part::ZeroFriction,
                               PileSketch::Part::EndInnerDiameter, PileSketch::Part::EndLength,
                               PileSketch::Part::Stickup};

int key(PileSketch::Part part) { return static_cast<int>(part); }

void drawArrowHead(QPainter& painter, const QPointF& tip, const QPointF& from) {
    const QLineF back(tip, from);
    QLineF side = back;
    side.setLength(7);
    QLineF one = side, two = side;
    one.setAngle(back.angle() + 20);
    two.setAngle(back.angle() - 20);
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(one.p2());
    head.lineTo(two.p2());
    head.closeSubpath();
    painter.fillPath(head, painter.pen().color());
}

// A dimension line with arrows at both ends.
void drawDimensionLine(QPainter& painter, const QPointF& from, const QPointF& to) {
    painter.drawLine(from, to);
    drawArrowHead(painter, from, to);
    drawArrowHead(painter, to, from);
}

}  // namespace

PileSketch::PileSketch(Kind kind, QWidget* parent) : QWidget(parent), Kind_(kind) {
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
}

void PileSketch::setPartField(Part part, QWidget* field) {
    Fields_[key(part)] = field;
    update();
}

void PileSketch::setShape(bool hollow, bool lowerEnd, bool closedEnd) {
    Hollow_ = hollow;
    LowerEnd_ = lowerEnd;
    ClosedEnd_ = closedEnd;
    update();
}

bool PileSketch::partEnabled(Part part) const {
    const QWidget* field = Fields_.value(key(part));
    return field && field->isEnabled();
}

QHash<int, PileSketch::Dimension> PileSketch::dimensions() const {
    const QFontMetricsF metrics(font());
    const qreal w = width(), h = height();
    const qreal lineHeight = metrics.height();
    const qreal headY = 0.10 * h, groundY = 0.27 * h, zeroFrictionY = 0.44 * h, endY = 0.72 * h, tipY = 0.93 * h;
    const qreal cx = 0.47 * w, pileWidth = 0.26 * w;
    const qreal left = cx - pileWidth / 2, right = cx + pileWidth / 2;
    const qreal wall = pileWidth * 0.12, endWall = pileWidth * 0.27;
    const qreal leftX = left - 30, rightX = right + 26;

    auto above = [&](const QPointF& a, const QPointF& b, const QString& text) {
        const qreal width = metrics.horizontalAdvance(text) + 4;
        return QRectF((a.x() + b.x() - width) / 2, a.y() - lineHeight - 1, width, lineHeight);
    };
    auto below = [&](const QPointF& a, const QPointF& b, const QString& text) {
        const qreal width = metrics.horizontalAdvance(text) + 4;
        return QRectF((a.x() + b.x() - width) / 2, a.y() + 2, width, lineHeight);
    };
    auto rightOf = [&](const QPointF& a, const QPointF& b, const QString& text) {
        return QRectF(a.x() + 5, (a.y() + b.y() - lineHeight) / 2, metrics.horizontalAdvance(text) + 4, lineHeight);
    };
    auto leftOf = [&](const QPointF& a, const QPointF& b, const QString& text) {
        const qreal width = metrics.horizontalAdvance(text) + 4;
        return QRectF(a.x() - 5 - width, (a.y() + b.y() - lineHeight) / 2, width, lineHeight);
    };
    auto make = [](QPointF a, QPointF b, const QString& text, auto place) {
        return Dimension{a, b, text, place(a, b, text)};
    };

    QHash<int, Dimension> result;
    auto add = [&](Part part, const Dimension& dimension) {
        if (Fields_.value(key(part))) result.insert(key(part), dimension);
    };
    add(Part::TotalLength, make({leftX, headY}, {leftX, tipY}, QStringLiteral("TL"), leftOf));
    add(Part::Stickup, make({rightX, headY}, {rightX, groundY}, QStringLiteral("PSL"), rightOf));
    add(Part::ZeroFriction, make({rightX, groundY}, {rightX, zeroFrictionY}, QStringLiteral("ZFL"), rightOf));
    if (Kind_ == Kind::Circular) {
        add(Part::OuterDiameter, make({left, headY - 12}, {right, headY - 12}, QStringLiteral("OD"), above));
        if (Hollow_)
            add(Part::InnerDiameter,
                make({left + wall, headY + 22}, {right - wall, headY + 22}, QStringLiteral("ID"), below));
        if (Hollow_ && LowerEnd_) {
            const qreal y = (endY + tipY) / 2 - lineHeight / 2;
            add(Part::EndInnerDiameter,
                make({left + endWall, y}, {right - endWall, y}, QStringLiteral("EID"), below));
            add(Part::EndLength, make({rightX, endY}, {rightX, tipY}, QStringLiteral("ESL"), rightOf));
        }
    }
    return result;
}

QRectF PileSketch::partRect(Part part) const {
    const auto all = dimensions();
    const auto it = all.constFind(key(part));
    if (it == all.constEnd()) return {};
    const QRectF line = QRectF(it->From, it->To).normalized().adjusted(-5, -5, 5, 5);
    return line.united(it->LabelRect.adjusted(-2, -2, 2, 2));
}

const PileSketch::Part* PileSketch::partAt(const QPointF& point) const {
    for (const Part& part : kParts)
        if (partEnabled(part) && partRect(part).contains(point)) return &part;
    return nullptr;
}

void PileSketch::mousePressEvent(QMouseEvent* event) {
    const Part* part = partAt(event->position());
    if (!part || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    QWidget* field = Fields_.value(key(*part));
    field->setFocus(Qt::MouseFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    emit partClicked(*part);
}

void PileSketch::mouseMoveEvent(QMouseEvent* event) {
    setCursor(partAt(event->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QWidget::mouseMoveEvent(event);
}

void PileSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
}

void PileSketch::draw(QPainter& painter) const {
    const qreal w = width(), h = height();
    const qreal headY = 0.10 * h, groundY = 0.27 * h, zeroFrictionY = 0.44 * h, endY = 0.72 * h, tipY = 0.93 * h;
    const qreal cx = 0.47 * w, pileWidth = 0.26 * w;
    const qreal left = cx - pileWidth / 2, right = cx + pileWidth / 2;
    const qreal wall = pileWidth * 0.12, endWall = pileWidth * 0.27;

    painter.fillRect(rect(), Qt::white);
    // The ground, hatched along its surface.
    painter.fillRect(QRectF(4, groundY, w - 8, h - groundY - 4), kSoil);
    painter.setPen(QPen(kInk, 1.5));
    painter.drawLine(QPointF(4, groundY), QPointF(w - 4, groundY));
    painter.setPen(QPen(kInk, 1));
    for (qreal x = 8; x < w - 8; x += 10) painter.drawLine(QPointF(x, groundY), QPointF(x - 6, groundY + 6));
    // No friction along the upper part of the shaft: a gap between pile and soil.
    painter.fillRect(QRectF(left - 5, groundY + 1, pileWidth + 10, zeroFrictionY - groundY), Qt::white);
    painter.setPen(QPen(kInk, 1, Qt::DotLine));
    painter.drawLine(QPointF(left - 5, groundY), QPointF(left - 5, zeroFrictionY));
    painter.drawLine(QPointF(right + 5, groundY), QPointF(right + 5, zeroFrictionY));

    // The pile.
    painter.setPen(Qt::NoPen);
    if (Kind_ == Kind::Circular && Hollow_) {
        painter.fillRect(QRectF(left, headY, pileWidth, tipY - headY), kInside);
        const qreal wallEnd = LowerEnd_ ? endY : tipY;
        painter.fillRect(QRectF(left, headY, wall, wallEnd - headY), kSteel);
        painter.fillRect(QRectF(right - wall, headY, wall, wallEnd - headY), kSteel);
        if (LowerEnd_) {
            painter.fillRect(QRectF(left, endY, endWall, tipY - endY), kSteel);
            painter.fillRect(QRectF(right - endWall, endY, endWall, tipY - endY), kSteel);
        }
        if (ClosedEnd_) painter.fillRect(QRectF(left, tipY - wall, pileWidth, wall), kSteel);
    } else {
        painter.fillRect(QRectF(left, headY, pileWidth, tipY - headY), Kind_ == Kind::Circular ? kSteel : kSolid);
    }
    painter.setPen(QPen(kInk, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(left, headY, pileWidth, tipY - headY));

    // Extension lines from the pile to the dimension lines.
    const auto all = dimensions();
    painter.setPen(QPen(kDisabledInk, 1, Qt::DashLine));
    for (const Dimension& d : all) {
        if (d.From.x() != d.To.x()) continue;  // horizontal ones sit on the pile
        const qreal edge = d.From.x() < left ? left : right;
        for (const QPointF& end : {d.From, d.To}) painter.drawLine(QPointF(edge, end.y()), end);
    }
    // Dimension lines and labels.
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QColor ink = partEnabled(static_cast<Part>(it.key())) ? kInk : kDisabledInk;
        painter.setPen(QPen(ink, 1.2));
        drawDimensionLine(painter, it->From, it->To);
        painter.fillRect(it->LabelRect, QColor(255, 255, 255, 210));
        painter.drawText(it->LabelRect, Qt::AlignCenter, it->Label);
    }
}

SectionSketch::SectionSketch(Shape shape, QWidget* parent) : QWidget(parent), Shape_(shape) {}

void SectionSketch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    const QFontMetricsF metrics(font());
    const qreal textH = metrics.height();
    // The section in a box that leaves room for the labels at the top and left.
    const QRectF box(metrics.horizontalAdvance(QStringLiteral("L2")) + 14, textH + 8,
                     width() - metrics.horizontalAdvance(QStringLiteral("L2")) - 22, height() - textH - 14);
    const qreal side = std::min(box.width(), box.height());
    const QRectF section(box.left(), box.top(), side * (Shape_ == Shape::Square ? 0.8 : 1.0), side);

    painter.setPen(QPen(kInk, 1.2));
    if (Shape_ == Shape::Square) {
        painter.setBrush(kSolid);
        painter.drawRect(section);
    } else {
        const qreal flange = section.height() * 0.16, web = section.width() * 0.14;
        QPainterPath h;
        h.addRect(QRectF(section.left(), section.top(), section.width(), flange));
        h.addRect(QRectF(section.left(), section.bottom() - flange, section.width(), flange));
        h.addRect(QRectF(section.center().x() - web / 2, section.top() + flange, web, section.height() - 2 * flange));
        painter.setBrush(kSolid);
        painter.drawPath(h.simplified());
        if (Shape_ == Shape::EnclosedH) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(kInk, 1, Qt::DashLine));
            painter.drawRect(section);
            painter.setPen(QPen(kInk, 1.2));
        } else {
            // Flange and web thickness.
            painter.drawText(QRectF(section.right() - 2 - 30, section.top() + flange, 30, textH), Qt::AlignRight,
                             QStringLiteral("W1"));
            painter.drawText(QRectF(section.center().x() + web / 2 + 2, section.center().y() - textH / 2, 30, textH),
                             Qt::AlignLeft, QStringLiteral("W2"));
        }
    }
    // L1 across the top, L2 down the left side.
    const QPointF topLeft(section.left(), section.top() - 5), topRight(section.right(), section.top() - 5);
    drawDimensionLine(painter, topLeft, topRight);
    painter.drawText(QRectF(section.left(), 0, section.width(), textH), Qt::AlignCenter, QStringLiteral("L1"));
    const QPointF leftTop(section.left() - 5, section.top()), leftBottom(section.left() - 5, section.bottom());
    drawDimensionLine(painter, leftTop, leftBottom);
    painter.drawText(QRectF(0, section.center().y() - textH / 2, section.left() - 7, textH), Qt::AlignRight,
                     QStringLiteral("L2"));
}

}  // namespace tarne
