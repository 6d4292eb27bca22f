// Opens the result graphs of a project in plot windows inside an MDI area,
// as the main window does, for looking at them under a display.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <iostream>

#include "document/ProjectDocument.h"
#include "plotwindow/PlotForm.h"
#include "project/ProgramData.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: plotwindow_show PROJECT.tq7d [GRAPH-INDEX]\n";
        return 2;
    }
    const QString data = QString::fromLocal8Bit(argv[1]);
    tarne::ProjectDocument document;
    document.load(data, tarne::kCurrentFormat);
    QString plot = data;
    plot.replace(plot.size() - 1, 1, QLatin1Char('p'));
    if (!document.loadResults(plot)) {
        std::cerr << "the plot data do not read\n";
        return 1;
    }
    QMainWindow window;
    auto* area = new QMdiArea(&window);
    window.setCentralWidget(area);
    window.resize(1280, 860);
    window.show();
    const int index = argc > 2 ? std::atoi(argv[2]) : 0;
    const auto graphs = document.graphs().Results();
    tarne::TPlotForm::Open(*area, document, *graphs.at(static_cast<std::size_t>(index)));
    return app.exec();
}
