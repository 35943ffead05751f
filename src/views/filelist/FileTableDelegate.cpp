/*
 * Draws the cells from the FileTableModel's entries and runs the inline rename. paint() lays down
 * the mark's tint, then the selection, then the text, and passes the name column to paintName()
 * for icon and badge. The active state and drop row are set from outside and read while painting.
 * In a rename, Qt calls createEditor(), setEditorData() and updateEditorGeometry(), and on commit
 * setModelData(), which passes the text to the committed callback.
 */
#include "views/filelist/FileTableDelegate.h"

#include "model/filelist/EntryIcons.h"
#include "model/filelist/FileTableModel.h"
#include "model/settings/EntryColours.h"
#include "model/settings/Theme.h"

#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace quon {

namespace {

// An empty text means no badge, and paintName() then reserves no room for one.
QString badgeText(const std::optional<GitMark>& mark)
{
    if (!mark)
        return {};
    return mark->kind == GitMark::Kind::containsChanges ? QStringLiteral("●") : QString(mark->code);
}

} // namespace

FileTableDelegate::FileTableDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

int FileTableDelegate::rowHeight(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The sum is rounded up so that a fraction of a pixel does not cut the text: 11.2 + 3.1 + 0
    // gives 15, and 19 with the margin. The bridge sets the table's row height from this too.
    return int(std::ceil(metrics.ascent() + metrics.descent() + metrics.leading())) + 4;
}

void FileTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // index.model() is const, but paintName() takes a non-const model. A model of another type
    // casts to null and the cell is left unpainted.
    auto* model = qobject_cast<FileTableModel*>(const_cast<QAbstractItemModel*>(index.model()));
    const FileEntry* entry = model ? model->entry(index.row()) : nullptr;
    if (!entry)
        return;
    const QWidget* widget = option.widget;
    const int row = index.row();
    const bool selected = option.state & QStyle::State_Selected;
    const bool marked = model->isMarked(row);
    const QRect rect = option.rect;

    if (marked) {
        QColor fill = Theme::marked().resolve(widget->palette());
        fill.setAlphaF(0.16f);
        painter->fillRect(rect, fill);
    }
    // The mark's colour does not read on the cursor's blue: a marked cursor row is a darker blue.
    const bool markedCursor = marked && selected && m_panelActive;
    // The selection goes over the mark's tint. A marked row in the inactive panel gets the plain
    // inactive fill.
    if (selected) {
        const ThemeColor& fill = markedCursor ? Theme::markedSelection()
            : m_panelActive                   ? Theme::selection()
                                              : Theme::selectionInactive();
        painter->fillRect(rect, fill.resolve(widget->palette()));
    }

    const QString column = model->columnID(index.column());
    const bool isName = column == u"name";
    QColor text;
    // The order of the cases matters: a mark outranks the selection, so a marked, selected row in
    // the inactive panel keeps the mark's text colour. In a plain row the git mark colours the
    // name column alone.
    if (markedCursor)
        text = Theme::markedSelectionText().resolve(widget->palette());
    else if (marked)
        text = Theme::marked().resolve(widget->palette());
    else if (selected)
        text = (m_panelActive ? Theme::selectionText() : Theme::listText()).resolve(widget->palette());
    else
        text = (isName ? EntryColours::of(*entry, model->gitMark(row)) : EntryColours::of(*entry))
                   .resolve(widget->palette());

    // The view shares one painter between cells, so font and pen must be put back afterwards.
    painter->save();
    painter->setFont(option.font);
    if (isName) {
        paintName(painter, rect, *model, row, text, selected, widget);
    } else {
        painter->setPen(text);
        const QRect area = rect.adjusted(3, 0, -3, 0);
        painter->drawText(area, int(FileCellText::alignment(column)),
            model->fittedText(row, column, option.fontMetrics, area.width()));
    }
    // Drawn last, over the text. The outline is inset by 1 so that the pen of width 2 stays inside
    // the cell.
    if (row == m_dropRow) {
        painter->setPen(QPen(Theme::selection().resolve(widget->palette()), 2));
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

void FileTableDelegate::paintName(QPainter* painter, const QRect& rect, FileTableModel& model, int row,
    const QColor& text, bool selected, const QWidget* widget) const
{
    // The row must have an entry; paint() has checked that before calling.
    const FileEntry& entry = *model.entry(row);
    const bool parentRow = entry.name == u"..";
    int x = rect.left() + textWithoutIcon;
    if (!parentRow) {
        const QRect box(rect.left() + 2, rect.top() + (rect.height() - iconSize) / 2, iconSize, iconSize);
        QIcon icon = model.icon(row);
        if (icon.isNull())
            icon = EntryIcons::icon(entry);
        if (!icon.isNull()) {
            icon.paint(painter, box);
        } else {
            EntryIcons::paintStandIn(*painter, box, entry, text);
        }
        x = rect.left() + textWithIcon;
    }
    const std::optional<GitMark> mark = model.gitMark(row);
    const QString badge = badgeText(mark);
    const QFontMetrics metrics = painter->fontMetrics();
    const int badgeWidth = badge.isEmpty() ? 0 : std::max(metrics.horizontalAdvance(badge), int(leastBadge));
    // QRect::right() is one less than the true edge, hence the + 1. In a cell 200 wide starting at
    // 0, text after an icon gets 200 - 22 - 2 = 176. A badge of 14 leaves 158, so the text ends at
    // 180 and the badge starts at 184.
    int width = rect.right() + 1 - x - 2;
    if (badgeWidth > 0) {
        width -= badgeWidth + 4;
        const QRect badgeBox(rect.right() + 1 - badgeWidth - 2, rect.top(), badgeWidth, rect.height());
        const bool lit = selected && m_panelActive;
        painter->setPen((lit ? Theme::selectionText() : EntryColours::of(*mark)).resolve(widget->palette()));
        painter->drawText(badgeBox, Qt::AlignCenter, badge);
    }
    painter->setPen(text);
    // In a very narrow column the width would turn negative, so it stops at 0.
    const QRect area(x, rect.top(), std::max(width, 0), rect.height());
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
        metrics.elidedText(model.shownText(row, QStringLiteral("name")), Qt::ElideMiddle, area.width()));
}

QSize FileTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return {100, rowHeight(option.font)};
}

QWidget* FileTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFont(option.font);
    // The parent widget owns the editor. The QPointer turns null when it is deleted, so editor()
    // does not return a dangling pointer.
    m_editor = editor;
    return editor;
}

void FileTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // Editing starts from the entry's own name, not from the text shown in the cell.
    const auto* model = qobject_cast<const FileTableModel*>(index.model());
    if (const FileEntry* entry = model ? model->entry(index.row()) : nullptr)
        static_cast<QLineEdit*>(editor)->setText(entry->name);
}

// Nothing is written to the model here. The text goes on as typed, even if empty or unchanged; the
// cast relies on createEditor() making a QLineEdit.
void FileTableDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The rows change only with the panel's next listing.
    committed(index.row(), static_cast<QLineEdit*>(editor)->text());
}

void FileTableDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    // The editor starts 19 from the cell's left, just past the icon, which covers 2 to 17.
    editor->setGeometry(option.rect.adjusted(textWithIcon - 3, 0, 0, 0));
}

} // namespace quon
