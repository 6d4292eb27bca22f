#include "document/ProjectDocument.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "core/InOutError.h"

using tarne::ProjectDocument;

class ProjectDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // The document is the one place that announces a replaced project and
    // a unit switch; windows close or refresh on these signals. The signals
    // are in order: windows close before the project changes under them.
    void replacingAndUnitSwitchAreAnnounced() {
        ProjectDocument document;
        QStringList order;
        connect(&document, &ProjectDocument::aboutToReplaceProject, this, [&] {
            order << QStringLiteral("about to replace, title ") + QString::fromStdString(document.project().Title);
        });
        connect(&document, &ProjectDocument::projectReplaced, this, [&] {
            order << QStringLiteral("replaced, title ") + QString::fromStdString(document.project().Title);
        });
        QSignalSpy units(&document, &ProjectDocument::unitsChanged);

        document.project().Title = "Pier 7";
        document.newProject();
        QCOMPARE(order, (QStringList{"about to replace, title Pier 7", "replaced, title New Pile"}));

        document.setUnits(2);
        QCOMPARE(units.count(), 1);
        QCOMPARE(units.at(0).at(0).toInt(), 2);
        QCOMPARE(document.tables().D.Units(), 2);

        // A file that does not load still replaces the project, then throws.
        order.clear();
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.tq7d"));
        QVERIFY_THROWS_EXCEPTION(tarne::EInOutError, document.load(missing, tarne::kCurrentFormat));
        QCOMPARE(order, (QStringList{"about to replace, title New Pile", "replaced, title New Pile"}));
        QCOMPARE(document.fileName(), missing);
        QCOMPARE(document.project().Units, 1);
        QCOMPARE(units.count(), 1);  // loading is a replacement, not a unit switch
    }
};

QTEST_GUILESS_MAIN(ProjectDocumentTest)
#include "ProjectDocument_test.moc"
