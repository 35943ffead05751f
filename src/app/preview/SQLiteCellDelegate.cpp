/*
 * Edits a cell in a frameless line field and dims marked cells. The view calls createEditor(),
 * then setEditorData() to fill the field, and setModelData() to store its text; the model's edit
 * and alignment roles supply the rest.
 */
#include "app/preview/SQLiteCellDelegate.h"

#include <QLineEdit>

namespace quon {

QWidget* SQLiteCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* field = new QLineEdit(parent);
    field->setFrame(false);
    field->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    // A NULL cell edits as an empty field, so that typing replaces the word.
    if (index.data(Qt::EditRole).isNull())
        field->setPlaceholderText(QStringLiteral("NULL"));
    return field;
}

void SQLiteCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The cast is unchecked and relies on createEditor() making nothing but line fields.
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void SQLiteCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void SQLiteCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    // The base call fills in the option, palette included, so the dimming must follow it.
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(dimRole).toBool()) {
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
    }
}

} // namespace quon
