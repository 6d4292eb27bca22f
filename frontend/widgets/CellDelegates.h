// Item delegates for the cells of the grids: a drop-down list, a numeric
// entry field and a push button. A view sets them per column
// (QAbstractItemView::setItemDelegateForColumn); every row of the column
// then looks like its control and is edited through it.
#pragma once

#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

namespace tarne {

class TDataEdit;

// A drop-down list over a cell whose edit value is the 1-based number of an
// item. Every row is painted as a drop-down list; a click opens the list at
// once, and a choice is stored straight away as its item number (the item's
// position + 1, as text).
class TComboDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `itemsOf` gives the items offered for a cell.
    using ItemsOf = std::function<QStringList(const QModelIndex&)>;
    explicit TComboDelegate(ItemsOf itemsOf, QObject* parent = nullptr);

    // Lines the open list shows before it scrolls.
    int MaxVisibleItems = 11;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    ItemsOf ItemsOf_;
};

// A numeric entry field (TDataEdit) over a cell: the text may be an
// expression, and the field's exit check runs when the field is left, on
// Enter and on Tab, with the field's own messages. A refused entry keeps the
// field open with the cursor in it; only an accepted one reaches the model
// (as the field's text, the value in its canonical form), and only when the
// user typed in the field.
class TNumberDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // `setup` may set bounds, IntegerOnly or the unit of a cell's field.
    using Setup = std::function<void(TDataEdit& field, const QModelIndex& index)>;
    explicit TNumberDelegate(QObject* parent = nullptr, Setup setup = {});

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // Runs the exit check of an open field unless it ran since the text was
    // last typed; true when the entry is acceptable. A refused entry shows
    // its message once, however many times it is asked.
    static bool Check(TDataEdit& field);
    // Whether `editor` is a field whose entry was checked and refused, and
    // not typed in since (no message).
    static bool Refuses(const QWidget* editor);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Setup Setup_;
};

// A push button in every cell, captioned with the cell's display text. A
// click (press and release on the same cell) emits Clicked.
class TButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TButtonDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget*, const QStyleOptionViewItem&, const QModelIndex&) const override { return nullptr; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void Clicked(const QModelIndex& index);

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    QPersistentModelIndex Pressed_;
};

}  // namespace tarne
