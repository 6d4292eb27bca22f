#include "app/AnalysisRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <clocale>

#include "document/ProjectDocument.h"
#include "project/ProgramData.h"

using namespace tarne;

namespace {

QString Example(const char* name) { return QStringLiteral(TARNE_EXAMPLES_DIR "/") + QLatin1String(name); }

// A copy of an example project (data and CPT file) in `folder`.
QString CopyExample(const QTemporaryDir& folder, const char* stem) {
    for (const char* extension : {".tq7d", ".cpt"}) {
        const QString from = Example(stem) + QLatin1String(extension);
        if (QFile::exists(from)) QFile::copy(from, folder.filePath(QLatin1String(stem) + QLatin1String(extension)));
    }
    return folder.filePath(QLatin1String(stem) + QLatin1String(".tq7d"));
}

// Whether the engine library is loaded into this process now.
bool LibraryMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(kEngineLibrary);
}

}  // namespace

class AnalysisRunTest : public QObject {
    Q_OBJECT

private slots:
    // The checks with their messages word for word; "" = the project runs.
    void validateInput_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("expected");
        const QString taper = QStringLiteral(
            "Taper angle is large since it generates a negative diameter at tip of pile.\r"
            "Taper angle should be smaller than 0.955 degrees.\rPlease check input data (Pile Material Window)");
        const QString modulus =
            QStringLiteral("Modulus of Elasticity should be greater than zero.\rPlease check input data (Pile Material Window)");
        QTest::newRow("taper 0.5 deg runs") << "taper 0.5" << QStringList{};
        QTest::newRow("taper 1 deg refused") << "taper 1" << QStringList{taper};
        QTest::newRow("taper 1 deg without FHWA runs") << "taper 1 nofhwa" << QStringList{};
        QTest::newRow("taper 1 deg on a pipe pile runs") << "taper 1 pipe" << QStringList{};
        QTest::newRow("modulus 0") << "modulus 0" << QStringList{modulus};
        QTest::newRow("taper and modulus both reported") << "taper 1 modulus 0" << QStringList{taper, modulus};
        QTest::newRow("remolded 0 without cone methods runs") << "remolded 0" << QStringList{};
        QTest::newRow("remolded 0 with ICP/MTD")
            << "remolded 0 icp fugro"
            << QStringList{QStringLiteral("Remolded Shear Strength for layer 2 should be greater than zero \r"
                                          "while using ICP/MTD Method.\rPlease check input data (Soils/Clay Window)")};
        QTest::newRow("the first failing layer alone is reported")
            << "remolded 0 uwa endfactor 0"
            << QStringList{QStringLiteral("Remolded Shear Strength for layer 2 should be greater than zero \r"
                                          "while using UWA Method.\rPlease check input data (Soils/Clay Window)")};
        QTest::newRow("remolded 0 with UWA")
            << "remolded 0 uwa"
            << QStringList{QStringLiteral("Remolded Shear Strength for layer 2 should be greater than zero \r"
                                          "while using UWA Method.\rPlease check input data (Soils/Clay Window)")};
        QTest::newRow("end factor 0 on layer 3")
            << "endfactor 0"
            << QStringList{QStringLiteral("Reduction/Resistance Factor on End Bearing for layer 3 should be greater "
                                          "than zero.\rPlease check input data (Soils Window)")};
    }
    void validateInput() {
        QFETCH(QString, change);
        QFETCH(QStringList, expected);
        ProjectDocument document;
        document.load(Example("tapered_timber_fhwa_english.tq7d"), kCurrentFormat);
        TProgramData& p = document.project();
        QCOMPARE(p.PileType, 2);
        QVERIFY(ValidateInput(p).isEmpty());
        // A 12 in timber pile 30 ft long (tip 5.7 in at 0.5 degrees).
        p.OutsideDiameter = 12;
        p.TotalLength = 30;
        p.TaperAngle = 0;
        const QStringList words = change.split(QLatin1Char(' '));
        for (qsizetype i = 0; i < words.size(); ++i) {
            const QString& w = words[i];
            if (w == QLatin1String("taper")) p.TaperAngle = words[++i].toDouble();
            if (w == QLatin1String("nofhwa")) p.MethodSwitch[1] = 0;
            if (w == QLatin1String("pipe")) p.PileType = 1;
            if (w == QLatin1String("modulus")) p.ElasticModulus = words[++i].toDouble();
            if (w == QLatin1String("icp")) p.MethodSwitch[7] = 1;
            if (w == QLatin1String("fugro")) p.MethodSwitch[8] = 1;
            if (w == QLatin1String("uwa")) p.MethodSwitch[9] = 1;
            if (w == QLatin1String("endfactor")) p.Tables().D.Cell(LayerColumn::EndFactor, 2).SetFloat(0);
            if (w == QLatin1String("remolded")) {
                TGridTable& clay = *p.Tables().D.Cell(LayerColumn::Properties, 1).AsTable();
                QCOMPARE(p.Tables().D.Cell(LayerColumn::Type, 1).AsInteger(), kClay);
                clay.Cell(ClayColumn::RemoldedStrength, 0).SetFloat(0);
                clay.Cell(ClayColumn::RemoldedStrength, 1).SetFloat(0);
            }
        }
        QCOMPARE(ValidateInput(p), expected);
    }

    void runControlText() {
        QCOMPARE(TEngineRun::RunControlText(QStringLiteral("/w/p1.tq7d")),
                 QStringLiteral("2015.7.6\r\n\r\n\r\n0\r\n/w/p1.tq7d\r\n/w/p1.tq7o\r\n/w/p1.tq7p\r\n/w/p1.cpt\r\n"));
    }

    // The engine library from the program folder runs the saved project in a
    // private folder; the current folder is the same afterwards and no
    // run-control file is left anywhere.
    void runsEngineAndCleansUp() {
        QTemporaryDir folder;
        const QString data = CopyExample(folder, "pipe_pile_english");
        const QString before = QDir::currentPath();
        QStringList busy;
        TEngineRun run;
        QCOMPARE(run.run(data, QCoreApplication::applicationDirPath(),
                         [&](bool on) {
                             QVERIFY(LibraryMapped());
                             busy << (on ? QStringLiteral("on ") + QDir::currentPath() : QStringLiteral("off"));
                         }),
                 TEngineRun::Outcome::Completed);
        QCOMPARE(QDir::currentPath(), before);
        QCOMPARE(busy.size(), 2);
        QVERIFY(busy[0].contains(QLatin1String("tarne-run-")));  // the engine ran in its own folder
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("pipe_pile_english.tq7o"))));
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("pipe_pile_english.tq7p"))));
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("names.dat"))));
        QVERIFY(!QFile::exists(QStringLiteral("names.dat")));
        const QString runFolder = busy[0].mid(3);
        QVERIFY(!QDir(runFolder).exists());
        // The library is gone after the run, so the next run starts from the
        // engine's initial state.
        QVERIFY(!LibraryMapped());
        QCOMPARE(run.run(data, QCoreApplication::applicationDirPath()), TEngineRun::Outcome::Completed);
        QVERIFY(!LibraryMapped());
    }

    // The engine runs inside the desktop program, whose locale is the
    // user's: a comma-decimal locale changes no number it writes.
    void commaLocaleChangesNothing() {
        QTemporaryDir folder;
        const QString data = CopyExample(folder, "concrete_pile_si");
        const auto runIn = [&](const char* locale) {
            const std::string previous = std::setlocale(LC_ALL, nullptr);
            if (!std::setlocale(LC_ALL, locale)) return QByteArray();
            TEngineRun().run(data, QCoreApplication::applicationDirPath());
            std::setlocale(LC_ALL, previous.c_str());
            QByteArray all;
            for (const char* extension : {".tq7p", ".tq7o"}) {
                QFile file(folder.filePath(QStringLiteral("concrete_pile_si") + QLatin1String(extension)));
                if (!file.open(QIODevice::ReadOnly)) return QByteArray();
                for (const QByteArray& line : file.readAll().split('\n'))
                    if (!line.contains("Date:")) all += line + '\n';
                file.remove();
            }
            return all;
        };
        const QByteArray classic = runIn("C");
        const QByteArray comma = runIn("de_DE.UTF-8");
        if (comma.isEmpty()) QSKIP("no de_DE.UTF-8 locale on this machine");
        QVERIFY(classic.contains("2965.9"));
        QVERIFY(classic == comma);
    }

    void missingLibrary() {
        QTemporaryDir folder;
        QTemporaryDir emptyProgramFolder;
        const QString data = CopyExample(folder, "pipe_pile_english");
        const QString before = QDir::currentPath();
        bool called = false;
        TEngineRun run;
        QCOMPARE(run.run(data, emptyProgramFolder.path(), [&](bool) { called = true; }),
                 TEngineRun::Outcome::LibraryFailed);
        QVERIFY(!called);
        QCOMPARE(QDir::currentPath(), before);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("pipe_pile_english.tq7o"))));
        // Not a library at all.
        QFile fake(emptyProgramFolder.filePath(QLatin1String(kEngineLibrary)));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a library");
        fake.close();
        QCOMPARE(run.run(data, emptyProgramFolder.path()), TEngineRun::Outcome::LibraryFailed);
    }
};

QTEST_GUILESS_MAIN(AnalysisRunTest)
#include "AnalysisRun_test.moc"
