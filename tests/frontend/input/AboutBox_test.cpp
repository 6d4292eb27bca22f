#include "input/AboutBox.h"

#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

using namespace tarne;

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void releaseDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::newRow("build date") << "01/06/15" << QDate(2015, 1, 6);
        QTest::newRow("end of year") << "12/31/99" << QDate(2099, 12, 31);
        QTest::newRow("not a date") << "13/40/15" << QDate();
        QTest::newRow("four-digit year") << "01/06/2015" << QDate();
        QTest::newRow("garbage") << "soon" << QDate();
    }
    void releaseDate() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(TAboutBox::ReleaseDate(text), date);
    }

    void showsDatesInTheShortFormatAndTheAddress() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        TAboutBox box;
        box.show();
        QCOMPARE(box.windowTitle(), QStringLiteral("About TARNE"));
        QCOMPARE(box.versionLabel()->text(), QStringLiteral("Version 2015.7.6 - Offshore"));
        QCOMPARE(box.releaseLabel()->text(), QStringLiteral("06.01.15"));
        QCOMPARE(box.todayLabel()->text(), QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
        const QRegularExpression ipv4(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
        QVERIFY2(ipv4.match(box.addressLabel()->text()).hasMatch(), qPrintable(box.addressLabel()->text()));
        QLocale::setDefault(before);
    }
};

QTEST_MAIN(AboutBoxTest)
#include "AboutBox_test.moc"
