// Small parts shared by the input windows: the label-and-field rows, the
// messages they show, placing a window in the main window's client area,
// closing it, and keeping the project's modified state across a refill.
#pragma once

#include <QString>
#include <functional>

class QGridLayout;
class QHBoxLayout;
class QPushButton;
class QLabel;
class QWidget;

namespace tarne {

class ProjectDocument;
class TDataEdit;

// A numeric field with its companion label in row `row` of `grid`: the label
// in column `column`, the field in the next one. The label reads the caption
// followed by the unit of `units` (a unit-token string; empty for none).
TDataEdit* addField(QGridLayout* grid, int row, int column, const QString& caption, const QString& units);

// The value of a field, checked when it was left; `fallback` when its text
// does not evaluate.
long double fieldValue(const TDataEdit* field, long double fallback);

// The stick-up check of the section windows: leaving `field` with a
// negative length tells the user, sets it to 0 and keeps the focus there.
void checkStickupOnExit(TDataEdit* field);

// Keeps the project's modified state as it was when the keeper was made:
// filling a window's controls from the project is not an edit.
class ModifiedKeeper {
public:
    explicit ModifiedKeeper(ProjectDocument& document);
    ~ModifiedKeeper();
    ModifiedKeeper(const ModifiedKeeper&) = delete;
    ModifiedKeeper& operator=(const ModifiedKeeper&) = delete;

private:
    ProjectDocument& Document_;
    bool Was_;
};

// Closes an input window: its frame in the main window's client area when it
// has one (whose close asks the window first), else the window itself.
void closeInputWindow(QWidget* window);

// A row with a "Close" button at its right end that runs `action`, by
// default closeInputWindow(window); the button is handed out through
// `button`.
QHBoxLayout* closeRow(QWidget* window, QPushButton** button = nullptr, std::function<void()> action = {});

// Puts the window's frame `offset` pixels below the top of the client area
// the first time it is shown there; the user may move it afterwards.
void placeBelowTop(QWidget* window, int offset);

// Messages of the input windows: a warning keeps the user in the window to
// correct an entry, an information tells what the program did, an error is
// an arithmetic fault of a field's expression. "\r" in a text is a line
// break.
enum class InputMessageKind { Warning, Information, Error };
using InputMessageHandler = std::function<void(const QString& text, InputMessageKind kind)>;
// Shows a message of the window that holds `from`.
void showInputMessage(QWidget* from, const QString& text, InputMessageKind kind);
// Sends the messages of `window` and of the numeric fields it holds now to
// `handler` instead of message boxes (an empty one restores the boxes).
void setInputMessageHandler(QWidget* window, InputMessageHandler handler);

}  // namespace tarne
