// ProjectDocument: the one open project as the windows see it. It owns the
// project (TProgramData with its grid tables), the result graphs and the
// modified state, and announces every change with a signal. Windows read
// and edit the project through it and listen to it; they never reach into
// each other's widgets. No widgets here: the main window owns the windows.
#pragma once

#include <functional>

#include <QObject>
#include <QString>

#include "project/ProgramData.h"
#include "project/ProjectTables.h"
#include "results/ResultGraphs.h"

namespace tarne {

class ProjectDocument : public QObject {
    Q_OBJECT
public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    TProgramData& project() { return Project_; }
    TProjectTables& tables() { return Tables_; }
    TResultGraphs& graphs() { return Graphs_; }

    // The data file's path (the project's FileName).
    QString fileName() const;

    // The project's own flag or any grid table's. Setting sets the own flag;
    // clearing clears them all. modifiedChanged is emitted when the answer
    // changes through these calls.
    bool isModified();
    void setModified(bool modified);

    // A new project with the defaults. aboutToReplaceProject comes first
    // (windows close), then projectReplaced.
    void newProject();

    // Replaces the project with the data file at `path` in `format`
    // (kCurrentFormat, kPreviousFormat, kOldestFormat). The signals are
    // emitted as for newProject even when the file fails to load; then the
    // loader's error is rethrown and the project holds what was read.
    void load(const QString& path, int format);

    // Writes the data file and the CPT file (TProgramData::SaveToFile) under
    // the project's FileName; throws EInOutError on failure.
    void save();
    // Saves under another name.
    void saveAs(const QString& path);

    // Switches the unit system, converting every value; unitsChanged follows.
    void setUnits(int system);

    // Whether the result graphs hold the results of a run since the project
    // was created or loaded.
    bool hasResults() const { return HasResults_; }
    // Reads the plot data file into the result graphs and the transfer
    // profile, then emits resultsLoaded. Returns false (graphs keep what
    // was read, no signal) when the file does not read back; `failure`
    // receives the message and its cause.
    bool loadResults(const QString& plotPath,
                     const std::function<void(const std::string&, const std::string&)>& failure = {});

signals:
    void aboutToReplaceProject();
    void projectReplaced();
    void unitsChanged(int system);
    void resultsLoaded();
    void modifiedChanged(bool modified);

private:
    void resetResults();

    TProjectTables Tables_;
    TProgramData Project_;
    TResultGraphs Graphs_;
    bool HasResults_ = false;
    bool LastModified_ = false;
};

}  // namespace tarne
