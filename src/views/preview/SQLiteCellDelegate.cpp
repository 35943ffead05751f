#include "views/preview/SQLiteCellDelegate.h"

#include "model/preview/SQLiteCellRole.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

namespace quon {

namespace {

// Printable ASCII on one line: in a fixed-pitch font its width is its length times one advance.
bool plain(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; });
}

QPalette::ColorGroup colourGroup(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

} // namespace

// A grid shows a hundred cells and more at once, and the style's drawing lays out
// and elides each one's text through the shaper: a plain cell is drawn straight,
// its width and elision counted in the fixed advance. Selected, focused and
// hovered cells, and texts that need shaping, keep the style's drawing.
void SQLiteCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    constexpr QStyle::State styled = QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;
    QString text = index.data(Qt::DisplayRole).toString();
    const Advances& advances = advancesOf(option.font);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect box = option.rect.adjusted(margin, 0, -margin, 0);
    if ((option.state & styled) || !advances.character || box.width() < advances.ellipsis || !plain(text)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    qreal width = advances.character * qreal(text.size());
    if (width > box.width()) {
        const auto kept = qsizetype((box.width() - advances.ellipsis) / advances.character);
        text = text.first(kept) + QChar(0x2026);
        width = advances.character * qreal(kept) + advances.ellipsis;
    }
    const QVariant aligned = index.data(Qt::TextAlignmentRole);
    const auto alignment = aligned.isValid() ? Qt::Alignment(aligned.toInt()) : Qt::AlignLeft | Qt::AlignVCenter;
    // Across, the text sits at a fraction of a pixel, where the style's layout puts it.
    const Qt::Alignment across = QStyle::visualAlignment(option.direction, alignment) & Qt::AlignHorizontal_Mask;
    const qreal room = box.width() - width;
    const qreal left = box.left() + (across & Qt::AlignRight ? room : across & Qt::AlignHCenter ? room / 2 : 0);
    const int top
        = QStyle::alignedRect(option.direction, alignment, QSizeF(width, advances.height).toSize(), box).top();
    const QPalette::ColorRole role = index.data(sqliteDimRole).toBool() ? QPalette::PlaceholderText : QPalette::Text;
    painter->save();
    painter->setFont(option.font);
    painter->setPen(option.palette.color(colourGroup(option.state), role));
    painter->drawText(QPointF(left, top + advances.ascent), text);
    painter->restore();
}

const SQLiteCellDelegate::Advances& SQLiteCellDelegate::advancesOf(const QFont& font) const
{
    if (m_advances && m_advances->font == font)
        return *m_advances;
    const QFontMetricsF metrics(font);
    // From a value: clang 14 takes a nested struct with member initializers for not default-constructible.
    Advances& measured = m_advances.emplace(Advances {});
    measured.font = font;
    measured.ascent = metrics.ascent();
    measured.height = metrics.height();
    const bool fixed
        = QFontInfo(font).fixedPitch() && metrics.horizontalAdvance(u'i') == metrics.horizontalAdvance(u'W');
    if (fixed && metrics.inFont(QChar(0x2026))) {
        measured.character = metrics.horizontalAdvance(u'0');
        measured.ellipsis = metrics.horizontalAdvance(QChar(0x2026));
    }
    return measured;
}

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
    static_cast<QLineEdit*>(editor)->setText(index.data(Qt::EditRole).toString());
}

void SQLiteCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

void SQLiteCellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.data(sqliteDimRole).toBool()) {
        option->palette.setColor(QPalette::Text, option->palette.color(QPalette::PlaceholderText));
    }
}

} // namespace quon
