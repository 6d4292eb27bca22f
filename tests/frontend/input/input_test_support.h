// Helpers of the input-window tests: an active window (so that fields take
// the focus on the offscreen platform) and the messages the windows show.
#pragma once

#include <QApplication>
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

// Collects every message of the input windows and their fields while it
// lives, instead of showing boxes.
class MessageRecorder {
public:
    MessageRecorder() {
        PreviousWindow_ = setInputMessageHandler([this](const QString& text, InputMessageKind) { Messages << text; });
        PreviousField_ = TDataEdit::SetMessageHandler(
            [this](TDataEdit&, const QString& text, TDataEdit::MessageKind) { Messages << text; });
    }
    ~MessageRecorder() {
        setInputMessageHandler(PreviousWindow_);
        TDataEdit::SetMessageHandler(PreviousField_);
    }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList Messages;

private:
    InputMessageHandler PreviousWindow_;
    TDataEdit::MessageHandler PreviousField_;
};

}  // namespace tarne::test
