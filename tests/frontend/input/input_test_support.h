// Helpers of the input-window tests: an active window (so that fields take
// the focus on the offscreen platform) and the messages the windows show.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include "input/WindowParts.h"
#include "widgets/DataEdit.h"

namespace tarne::test {

// Shows the window and makes it the active one.
inline bool activate(QWidget* window) {
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Collects every message of an input window and its fields while it lives,
// instead of showing boxes.
class MessageRecorder {
public:
    explicit MessageRecorder(QWidget* window) : Window_(window) {
        setInputMessageHandler(window, [this](const QString& text, InputMessageKind) { Messages << text; });
    }
    ~MessageRecorder() {
        if (Window_) setInputMessageHandler(Window_, {});
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList Messages;

private:
    QPointer<QWidget> Window_;
};

}  // namespace tarne::test
