#include "input/WindowParts.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <utility>

#include "core/Expression.h"
#include "core/InOutError.h"
#include "document/ProjectDocument.h"
#include "widgets/DataEdit.h"

namespace tarne {
namespace {

// A window's message handler, kept as a child object of the window.
class MessageHandlerHolder : public QObject {
public:
    MessageHandlerHolder(QWidget* window, InputMessageHandler handler)
        : QObject(window), Handler(std::move(handler)) {
        setObjectName(name());
    }
    static QString name() { return QStringLiteral("tarneInputMessageHandler"); }
    // The holder of `window` itself, if it has one.
    static MessageHandlerHolder* of(const QWidget* window) {
        return dynamic_cast<MessageHandlerHolder*>(
            window->findChild<QObject*>(name(), Qt::FindDirectChildrenOnly));
    }
    InputMessageHandler Handler;
};

// The handler of the nearest window around `from` that has one.
const InputMessageHandler* handlerOf(QWidget* from) {
    for (QWidget* w = from; w; w = w->parentWidget())
        if (const MessageHandlerHolder* holder = MessageHandlerHolder::of(w)) return &holder->Handler;
    return nullptr;
}

// Moves the frame once, when it is first shown.
class FirstShowPlacer : public QObject {
public:
    FirstShowPlacer(QWidget* window, int offset) : QObject(window), Window_(window), Offset_(offset) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == Window_ && event->type() == QEvent::Show) {
            if (auto* frame = qobject_cast<QMdiSubWindow*>(Window_->parentWidget())) frame->move(frame->x(), Offset_);
            Window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* Window_;
    int Offset_;
};

}  // namespace

TDataEdit* addField(QGridLayout* grid, int row, int column, const QString& caption, const QString& units) {
    auto* label = new QLabel;
    auto* field = new TDataEdit;
    field->SetCaption(caption);
    field->SetUnitsString(units);
    field->SetEditLabel(label);
    grid->addWidget(label, row, column);
    grid->addWidget(field, row, column + 1);
    return field;
}

long double fieldValue(const TDataEdit* field, long double fallback) {
    try {
        return field->Number();
    } catch (const EAssignError&) {
    } catch (const EMathError&) {
    }
    return fallback;
}

void checkStickupOnExit(TDataEdit* field) {
    QObject::connect(field, &TDataEdit::Exit, field, [field] {
        if (fieldValue(field, 0.0L) >= 0.0L) return;
        showInputMessage(field, QStringLiteral("Pile Stickup Length should be a positive number\rIt will be set as 0"),
                         InputMessageKind::Information);
        field->SetNumber(0.0L);
        if (field->isVisible()) field->setFocus(Qt::OtherFocusReason);
    });
}

ModifiedKeeper::ModifiedKeeper(ProjectDocument& document) : Document_(document), Was_(document.isModified()) {}

ModifiedKeeper::~ModifiedKeeper() { Document_.setModified(Was_); }

void closeInputWindow(QWidget* window) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        frame->close();
    else
        window->close();
}

QHBoxLayout* closeRow(QWidget* window, QPushButton** button, std::function<void()> action) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Close"));
    row->addWidget(close);
    if (!action) action = [window] { closeInputWindow(window); };
    QObject::connect(close, &QPushButton::clicked, window, std::move(action));
    if (button) *button = close;
    return row;
}

void placeBelowTop(QWidget* window, int offset) { new FirstShowPlacer(window, offset); }

void showInputMessage(QWidget* from, const QString& text, InputMessageKind kind) {
    if (const InputMessageHandler* handler = handlerOf(from)) {
        (*handler)(text, kind);
        return;
    }
    const QString shown = QString::fromStdString(shownMessage(text.toStdString(), MessageStyle::Box));
    const QString title = QGuiApplication::applicationDisplayName();
    switch (kind) {
        case InputMessageKind::Warning: QMessageBox::warning(from, title, shown); break;
        case InputMessageKind::Information: QMessageBox::information(from, title, shown); break;
        case InputMessageKind::Error: QMessageBox::critical(from, title, shown); break;
    }
}

void setInputMessageHandler(QWidget* window, InputMessageHandler handler) {
    delete MessageHandlerHolder::of(window);
    for (TDataEdit* field : window->findChildren<TDataEdit*>()) {
        if (!handler) {
            field->SetMessageHandler({});
            continue;
        }
        field->SetMessageHandler([handler](TDataEdit&, const QString& text, TDataEdit::MessageKind kind) {
            handler(text, kind == TDataEdit::MessageKind::Error ? InputMessageKind::Error : InputMessageKind::Information);
        });
    }
    if (handler) new MessageHandlerHolder(window, std::move(handler));
}

}  // namespace tarne
