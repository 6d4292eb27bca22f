#include "widgets/CellDelegates.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>

#include "widgets/DataEdit.h"

namespace tarne {
namespace {

// Property of an open field: its exit check ran since the text was last typed.
constexpr const char* kChecked = "tarneCellChecked";
// Property of an open field: the user typed in it since it was filled.
constexpr const char* kTyped = "tarneCellTyped";
// Property of an open drop-down list: it was opened by a click, so its list
// drops down at once.
constexpr const char* kDropDown = "tarneCellDropDown";

QAbstractItemView* ViewOf(const QStyleOptionViewItem& option) {
    return qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
}

// The style the view draws with.
const QStyle* StyleOf(const QStyleOptionViewItem& option) {
    return option.widget ? option.widget->style() : QApplication::style();
}

bool IsLeftPressIn(const QEvent* event, const QRect& rect) {
    if (event->type() != QEvent::MouseButtonPress) return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton && rect.contains(mouse->position().toPoint());
}

}  // namespace

// ---- drop-down list ----

TComboDelegate::TComboDelegate(ItemsOf itemsOf, QObject* parent)
    : QStyledItemDelegate(parent), ItemsOf_(std::move(itemsOf)) {}

QWidget* TComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* combo = new QComboBox(parent);
    combo->setMaxVisibleItems(MaxVisibleItems);
    combo->addItems(ItemsOf_(index));
    // A choice is stored at once, as the drop-down lists of a form do.
    auto* self = const_cast<TComboDelegate*>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] {
        emit self->commitData(combo);
        emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    return combo;
}

void TComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = static_cast<QComboBox*>(editor);
    combo->setCurrentIndex(index.data(Qt::EditRole).toInt() - 1);
    if (combo->property(kDropDown).toBool()) {
        combo->setProperty(kDropDown, false);
        QTimer::singleShot(0, combo, [combo] {
            if (combo->isVisible()) combo->showPopup();
        });
    }
}

void TComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    const int item = static_cast<QComboBox*>(editor)->currentIndex();
    // Choosing the item the cell holds changes nothing.
    if (item >= 0 && item + 1 != index.data(Qt::EditRole).toInt())
        model->setData(index, QString::number(item + 1), Qt::EditRole);
}

void TComboDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

void TComboDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionComboBox combo;
    combo.rect = option.rect;
    combo.state = option.state & (QStyle::State_Enabled | QStyle::State_HasFocus);
    combo.currentText = index.data(Qt::DisplayRole).toString();
    combo.editable = false;
    combo.frame = true;
    const QStyle* style = StyleOf(option);
    style->drawComplexControl(QStyle::CC_ComboBox, &combo, painter, option.widget);
    style->drawControl(QStyle::CE_ComboBoxLabel, &combo, painter, option.widget);
}

QSize TComboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionComboBox combo;
    combo.currentText = index.data(Qt::DisplayRole).toString();
    const QSize text = option.fontMetrics.size(Qt::TextSingleLine, combo.currentText);
    const QStyle* style = StyleOf(option);
    return style->sizeFromContents(QStyle::CT_ComboBox, &combo, text, option.widget);
}

bool TComboDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
    // One click opens the list, as on a drop-down list of its own.
    if (IsLeftPressIn(event, option.rect) && (index.flags() & Qt::ItemIsEditable)) {
        if (QAbstractItemView* view = ViewOf(option)) {
            view->setCurrentIndex(index);
            view->edit(index);
            if (auto* combo = qobject_cast<QComboBox*>(view->indexWidget(index))) {
                combo->setProperty(kDropDown, true);
                setEditorData(combo, index);
            }
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

// ---- numeric entry field ----

TNumberDelegate::TNumberDelegate(QObject* parent, Setup setup) : QStyledItemDelegate(parent), Setup_(std::move(setup)) {}

QWidget* TNumberDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
    auto* field = new TDataEdit(parent);
    field->setFrame(false);
    if (Setup_) Setup_(*field, index);
    connect(field, &QLineEdit::textEdited, field, [field] {
        field->setProperty(kChecked, false);
        field->setProperty(kTyped, true);
    });
    return field;
}

void TNumberDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* field = static_cast<TDataEdit*>(editor);
    // What the user is typing is not overwritten by a refresh of the cell.
    if (field->property(kTyped).toBool()) return;
    field->setText(index.data(Qt::EditRole).toString());
    field->setProperty(kChecked, false);
    if (const QVariant align = index.data(Qt::TextAlignmentRole); align.isValid())
        field->setAlignment(Qt::Alignment(align.toInt()));
}

void TNumberDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* field = static_cast<TDataEdit*>(editor);
    if (!Check(*field)) return;
    // A field only passed through keeps the cell's value as it is (the
    // text shown may be shorter than the value).
    if (!field->property(kTyped).toBool()) return;
    model->setData(index, field->text(), Qt::EditRole);
    field->setProperty(kTyped, false);
}

bool TNumberDelegate::Check(TDataEdit& field) {
    if (field.property(kChecked).toBool()) return field.Valid();
    field.setProperty(kChecked, true);
    return field.Validate();
}

bool TNumberDelegate::Refuses(const QWidget* editor) {
    const auto* field = qobject_cast<const TDataEdit*>(editor);
    return field && field->property(kChecked).toBool() && !field->Valid();
}

bool TNumberDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* field = qobject_cast<TDataEdit*>(object);
    if (!field) return QStyledItemDelegate::eventFilter(object, event);
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The window losing activation (a message box, another window) or
        // a context menu: the field stays open and unchecked; the window
        // validates its active field itself when it is deactivated.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return false;
        if (!Check(*field)) return true;  // the field took the focus back
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
            !Check(*field)) {
            field->selectAll();
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// ---- push button ----

TButtonDelegate::TButtonDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void TButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(Qt::DisplayRole).toString();
    button.state = (option.state & QStyle::State_Enabled) | QStyle::State_Raised;
    if (Pressed_.isValid() && Pressed_ == index) button.state |= QStyle::State_Sunken;
    button.fontMetrics = option.fontMetrics;
    const QStyle* style = StyleOf(option);
    style->drawControl(QStyle::CE_PushButton, &button, painter, option.widget);
}

QSize TButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionButton button;
    button.text = index.data(Qt::DisplayRole).toString();
    const QSize text = option.fontMetrics.size(Qt::TextShowMnemonic, button.text);
    const QStyle* style = StyleOf(option);
    return style->sizeFromContents(QStyle::CT_PushButton, &button, text, option.widget);
}

bool TButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) {
    if (!(index.flags() & Qt::ItemIsEnabled)) return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (IsLeftPressIn(event, option.rect)) {
        Pressed_ = index;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && Pressed_.isValid()) {
        const bool on = Pressed_ == index && option.rect.contains(static_cast<QMouseEvent*>(event)->position().toPoint());
        Pressed_ = QPersistentModelIndex();
        if (on) emit Clicked(index);
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        emit Clicked(index);
        return true;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

}  // namespace tarne
