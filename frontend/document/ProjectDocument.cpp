#include "document/ProjectDocument.h"

#include <exception>

#include "results/PlotFileReader.h"

namespace tarne {

ProjectDocument::ProjectDocument(QObject* parent) : QObject(parent), Project_(Tables_) {}

ProjectDocument::~ProjectDocument() = default;

QString ProjectDocument::fileName() const { return QString::fromStdString(Project_.FileName); }

bool ProjectDocument::isModified() {
    LastModified_ = Tables_.Modified();
    return LastModified_;
}

void ProjectDocument::setModified(bool modified) {
    const bool before = LastModified_;
    Tables_.SetModified(modified);
    LastModified_ = Tables_.Modified();
    if (LastModified_ != before) emit modifiedChanged(LastModified_);
}

void ProjectDocument::resetResults() {
    for (TGraphPlot* graph : Graphs_.Results()) {
        graph->SetLineCount(0);
        graph->SetLayerLineCount(0);
    }
    HasResults_ = false;
}

void ProjectDocument::newProject() {
    emit aboutToReplaceProject();
    Project_.Create();
    resetResults();
    LastModified_ = false;
    emit projectReplaced();
    emit modifiedChanged(false);
}

void ProjectDocument::load(const QString& path, int format) {
    emit aboutToReplaceProject();
    std::exception_ptr error;
    try {
        Project_.LoadFromFile(path.toStdString(), format);
    } catch (...) {
        error = std::current_exception();
    }
    resetResults();
    LastModified_ = false;
    emit projectReplaced();
    emit modifiedChanged(false);
    if (error) std::rethrow_exception(error);
}

void ProjectDocument::save() {
    Project_.SaveToFile();
    setModified(false);
}

void ProjectDocument::saveAs(const QString& path) {
    Project_.FileName = path.toStdString();
    save();
}

void ProjectDocument::setUnits(int system) {
    Project_.SetUnits(system);
    emit unitsChanged(Project_.Units);
}

bool ProjectDocument::loadResults(const QString& plotPath,
                                  const std::function<void(const std::string&, const std::string&)>& failure) {
    if (!ReadPlotData(plotPath.toStdString(), Graphs_, Project_, failure)) return false;
    HasResults_ = true;
    emit resultsLoaded();
    return true;
}

}  // namespace tarne
