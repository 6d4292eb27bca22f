#include "input/AboutBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLocale>
#include <QNetworkInterface>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarne {
namespace {

// The program icon when the application has none: a pile driven into the
// ground, with its load arrow.
QPixmap drawnIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2b, 0x5d, 0x8c));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.12, s * 0.12);
    p.setBrush(QColor(0xee, 0xe3, 0xc8));
    p.drawRect(QRectF(s * 0.06, s * 0.5, s * 0.88, s * 0.44));
    p.setBrush(QColor(0xb4, 0xb9, 0xbe));
    p.drawRect(QRectF(s * 0.42, s * 0.28, s * 0.16, s * 0.58));
    QPainterPath arrow;
    arrow.moveTo(s * 0.5, s * 0.26);
    arrow.lineTo(s * 0.38, s * 0.14);
    arrow.lineTo(s * 0.46, s * 0.14);
    arrow.lineTo(s * 0.46, s * 0.06);
    arrow.lineTo(s * 0.54, s * 0.06);
    arrow.lineTo(s * 0.54, s * 0.14);
    arrow.lineTo(s * 0.62, s * 0.14);
    arrow.closeSubpath();
    p.setBrush(QColor(0xf2, 0xb1, 0x34));
    p.drawPath(arrow);
    return pixmap;
}

}  // namespace

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("About TARNE"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::StyledPanel);
    auto* panelLayout = new QGridLayout(panel);
    auto* icon = new QLabel;
    const QIcon appIcon = QApplication::windowIcon();
    icon->setPixmap(appIcon.isNull() ? drawnIcon(64) : appIcon.pixmap(64, 64));
    panelLayout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    auto* product = new QLabel(QStringLiteral("TARNE"));
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.8);
    big.setBold(true);
    product->setFont(big);
    panelLayout->addWidget(product, 0, 1);
    Version_ = new QLabel(QStringLiteral("Version ") + QString::fromLatin1(kVersionText) + QStringLiteral(" - Offshore"));
    panelLayout->addWidget(Version_, 1, 1);
    auto* description = new QLabel(QStringLiteral(
        "A program for analyzing the axial capacity and short-term settlement of driven piles under axial loading."));
    description->setWordWrap(true);
    description->setFixedWidth(330);
    panelLayout->addWidget(description, 2, 1);

    auto* facts = new QGridLayout;
    Today_ = new QLabel;
    Release_ = new QLabel;
    Address_ = new QLabel;
    Address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts->addWidget(new QLabel(QStringLiteral("Today's Date:")), 0, 0);
    facts->addWidget(Today_, 0, 1);
    facts->addWidget(new QLabel(QStringLiteral("Current Release Date:")), 1, 0);
    facts->addWidget(Release_, 1, 1);
    facts->addWidget(new QLabel(QStringLiteral("IP Address :")), 2, 0);
    facts->addWidget(Address_, 2, 1);
    facts->setColumnStretch(1, 1);
    panelLayout->addLayout(facts, 3, 1);
    layout->addWidget(panel);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    FormActivate();
}

QDate TAboutBox::ReleaseDate(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('/'));
    if (parts.size() != 3) return {};
    bool okMonth = false, okDay = false, okYear = false;
    const int month = parts[0].toInt(&okMonth), day = parts[1].toInt(&okDay), year = parts[2].toInt(&okYear);
    if (!okMonth || !okDay || !okYear || year < 0 || year > 99) return {};
    return QDate(2000 + year, month, day);
}

QString TAboutBox::LocalAddress() {
    for (const QNetworkInterface& net : QNetworkInterface::allInterfaces()) {
        const auto flags = net.flags();
        if (!(flags & QNetworkInterface::IsUp) || !(flags & QNetworkInterface::IsRunning) ||
            (flags & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : net.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback()) return address.toString();
        }
    }
    return QStringLiteral("127.0.0.1");
}

void TAboutBox::FormActivate() {
    const QLocale locale;
    Today_->setText(locale.toString(QDate::currentDate(), QLocale::ShortFormat));
    Release_->setText(locale.toString(ReleaseDate(), QLocale::ShortFormat));
    Address_->setText(LocalAddress());
}

void TAboutBox::showEvent(QShowEvent* event) {
    FormActivate();
    QDialog::showEvent(event);
}

}  // namespace tarne
