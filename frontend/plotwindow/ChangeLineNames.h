// TfrmLineNames ("Legend"): edits the legend texts of the curves. The plot
// window fills Names with the name of every curve line (active or not) in
// line order; when the dialog closes Names holds the list's texts, which
// the window applies on OK.
#pragma once

#include <functional>

#include <QDialog>
#include <QStringList>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace tarne {

class TfrmLineNames : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLineNames(QWidget* parent = nullptr);

    QStringList Names;

    QListWidget* lbLines;
    QLineEdit* edLine;
    QPushButton* btnOK;
    QPushButton* btnCancel;

    // Sends the dialog's message ("The line must have a name!") to
    // `handler` instead of a message box (an empty one restores the box);
    // returns the handler it replaces.
    using MessageHandler = std::function<void(const QString& text)>;
    MessageHandler SetMessageHandler(MessageHandler handler);

    // Takes the edit's text into the selected item; an empty text is
    // refused with the message and the edit shows the item's text again.
    void edLineExit();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lbLinesClick();

    MessageHandler Handler_;
};

}  // namespace tarne
