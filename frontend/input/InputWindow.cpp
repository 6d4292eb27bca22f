#include "input/InputWindow.h"

#include <QApplication>
#include <QCloseEvent>

#include "document/ProjectDocument.h"
#include "widgets/DataEdit.h"

namespace tarne {

InputWindow::InputWindow(ProjectDocument& document, QWidget* parent) : QWidget(parent), Document_(&document) {
    setAttribute(Qt::WA_DeleteOnClose);
}

bool InputWindow::commit() {
    // The active field is the focused TDataEdit inside this window, if any.
    if (auto* field = qobject_cast<TDataEdit*>(QApplication::focusWidget()); field && isAncestorOf(field)) {
        if (!field->Validate()) return false;
    }
    saveToProject();
    return true;
}

void InputWindow::closeEvent(QCloseEvent* event) {
    if (!canClose() || !commit()) {
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace tarne
