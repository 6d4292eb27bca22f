#include "input/TZPrint.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "document/ProjectDocument.h"

using namespace tarne;

class TZPrintTest : public QObject {
    Q_OBJECT

private slots:
    void printBoxAndDepths() {
        ProjectDocument doc;
        doc.project().ExtraTzCurves = 1;
        TDlgTZPrint form(doc);
        form.setAttribute(Qt::WA_DeleteOnClose, false);
        form.loadFromProject();
        form.show();
        QVERIFY(form.printBox()->isChecked());
        QVERIFY(form.editDepthsButton()->isEnabled());
        QList<TGridTable*> requested;
        connect(&form, &TDlgTZPrint::tableWindowRequested, this, [&](TGridTable& table) { requested << &table; });
        form.editDepthsButton()->click();
        QCOMPARE(requested, QList<TGridTable*>{&doc.tables().TblTZDepth});

        form.printBox()->click();
        QVERIFY(!form.editDepthsButton()->isEnabled());
        QVERIFY(doc.isModified());
        QCOMPARE(doc.project().ExtraTzCurves, 1);  // written when the window is left
        form.saveToProject();
        QCOMPARE(doc.project().ExtraTzCurves, 0);

        form.printBox()->click();
        QVERIFY(form.editDepthsButton()->isEnabled());
        form.saveToProject();
        QCOMPARE(doc.project().ExtraTzCurves, 1);
    }
};

QTEST_MAIN(TZPrintTest)
#include "TZPrint_test.moc"
