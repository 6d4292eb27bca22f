// InputWindow: the base of every input window (a child window of the main
// window's multi-document area). The main window creates a window on the
// first command that asks for it and brings it forward afterwards; the
// window fills its controls from the project on every activation and writes
// them back on deactivation and on close, after the active numeric field has
// validated (a field that fails keeps the window active).
//
// Windows read and write the project only through the document, and listen
// to its signals; they never touch another window's widgets.
#pragma once

#include <QWidget>

namespace tarne {

class ProjectDocument;

class InputWindow : public QWidget {
    Q_OBJECT
public:
    explicit InputWindow(ProjectDocument& document, QWidget* parent = nullptr);

    ProjectDocument& document() const { return *Document_; }

    // Fills the controls from the project (FormActivate). Called on every
    // activation and after the document changes units.
    virtual void loadFromProject() = 0;
    // Writes the controls back into the project (FormDeactivate).
    virtual void saveToProject() = 0;

    // Validates the numeric field that has the focus, then writes the
    // controls back. False when the field refused its text: the caller keeps
    // this window active and nothing was written.
    virtual bool commit();

    // Checks made when the user closes the window ("Close" checks of the
    // windows that have them); false keeps it open. The default accepts.
    virtual bool canClose() { return true; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ProjectDocument* Document_;
};

}  // namespace tarne
