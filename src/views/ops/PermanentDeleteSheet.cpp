/*
 * Builds a sheet that asks before a permanent deletion and deletes nothing itself. The constructor
 * reads the words and items it needs from the operation, lays them out between a red bar and two
 * buttons, and keeps no reference to it. The small widgets only paint, taking their red from the
 * palette on every paint. The buttons end in the dialog's accept or reject, which the owner hears
 * as confirmed or cancelled.
 */
#include "views/ops/PermanentDeleteSheet.h"

#include "widgets/ElidedLabel.h"
#include "widgets/Icons.h"
#include "widgets/ViewStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadialGradient>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int deleteSheetWidth = 440;
constexpr int iconSize = 52;

QColor withAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

// The crossed-out bin on a red disc with a soft red shadow below it.
class DeleteIcon final : public QWidget {
public:
    // 60 by 62 pixels: the 52-pixel disc at (4, 2) leaves 4 on either side, 2 above and 8 below,
    // where the shadow shows.
    DeleteIcon() { setFixedSize(iconSize + 8, iconSize + 10); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor red = ViewStyle::red(palette());
        const QRectF disc(4, 2, iconSize, iconSize);
        QRadialGradient shadow(disc.center() + QPointF(0, 2), iconSize / 2.0 + 6);
        // The shadow keeps one tint up to 0.8 of its radius of 32, that is 25.6 pixels, and fades
        // out from there. The disc, drawn later, covers all but the rim.
        shadow.setColorAt(0.8, withAlpha(red, 0.35));
        shadow.setColorAt(1, withAlpha(red, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawEllipse(disc.adjusted(-6, -4, 6, 8));
        QLinearGradient fill(disc.topLeft(), disc.bottomLeft());
        fill.setColorAt(0, red.lighter(125));
        fill.setColorAt(1, red.darker(115));
        painter.setBrush(fill);
        painter.drawEllipse(disc);
        const QRect symbol(0, 0, 24, 24);
        Icons::trashSlash().paint(&painter, symbol.translated(disc.center().toPoint() - symbol.center()));
    }
};

// "CANNOT BE UNDONE" in white on a red capsule, after a warning sign.
class Badge final : public QWidget {
public:
    Badge()
    {
        setFont(ViewStyle::font(12, QFont::Black));
        //: Badge of the permanent-delete sheet.
        m_text = PermanentDeleteSheet::tr("CANNOT BE UNDONE");
        // Without the fixed policy the layout would stretch the capsule across the column.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Padding 8, sign 12, gap 4, text, padding 8: a text 100 pixels wide gives 132. paintEvent
        // places the sign and the text by the same numbers, so change both together.
        return {8 + 12 + 4 + fontMetrics().horizontalAdvance(m_text) + 8, 3 + fontMetrics().height() + 3};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ViewStyle::red(palette()));
        painter.drawRoundedRect(rect(), height() / 2.0, height() / 2.0);
        Icons::warning().paint(&painter, QRect(8, (height() - 12) / 2, 12, 12));
        painter.setPen(Qt::white);
        painter.drawText(rect().adjusted(8 + 12 + 4, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, m_text);
    }

private:
    QString m_text;
};

// The box of items: a faint red fill with a red edge.
class ItemBox final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor red = ViewStyle::red(palette());
        painter.setPen(QPen(withAlpha(red, 0.4), 1));
        painter.setBrush(withAlpha(red, 0.08));
        // Half a pixel inwards, so that the 1-pixel edge falls wholly inside the widget instead of
        // losing its outer half.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    }
};

// A bar across the top edge, in red.
class TopBar final : public QWidget {
public:
    TopBar() { setFixedHeight(4); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), ViewStyle::red(palette())); }
};

} // namespace

PermanentDeleteSheet::PermanentDeleteSheet(const PendingOperation& operation, QWidget* parent)
    : QDialog(parent), m_confirm(new QPushButton(operation.verb())), m_cancel(new QPushButton)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(operation.title());
    setFont(ViewStyle::font(14));
    setFixedWidth(deleteSheetWidth);

    auto* outer = new QVBoxLayout(this);
    // No margins here, so that the bar touches the sheet's edges; the inner column brings its own.
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(new TopBar);
    auto* column = new QVBoxLayout;
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);
    outer->addLayout(column);

    auto* header = new QHBoxLayout;
    header->setSpacing(14);
    header->addWidget(new DeleteIcon, 0, Qt::AlignTop);
    auto* words = new QVBoxLayout;
    words->setSpacing(6);
    words->addWidget(ViewStyle::label(operation.title(), ViewStyle::font(15, QFont::Bold)));
    words->addWidget(new Badge);
    words->addWidget(ViewStyle::label(operation.message(), ViewStyle::font(14), true, true));
    header->addLayout(words, 1);
    column->addLayout(header);

    auto* box = new ItemBox;
    auto* lines = new QVBoxLayout(box);
    lines->setContentsMargins(10, 10, 10, 10);
    lines->setSpacing(3);
    const QStringList items = operation.items();
    // mid stops at the end of a shorter list. With 8 items, six get a line and the line after the
    // loop reads "and 2 more"; with exactly 6 there is no such line.
    for (const QString& item : items.mid(0, shownItems)) {
        auto* line = new ElidedLabel(Qt::ElideMiddle);
        line->setFont(ViewStyle::monospace(13));
        line->setText(item);
        // The label may shorten the item in the middle, so the tooltip carries it whole.
        line->setToolTip(item);
        lines->addWidget(line);
        m_lines << item;
    }
    if (items.size() > shownItems) {
        //: Last line of the permanent-delete sheet's list; %1 is the number of items not listed.
        const QString more = tr("and %1 more").arg(items.size() - shownItems);
        lines->addWidget(ViewStyle::label(more, ViewStyle::font(13), true));
        m_lines << more;
    }
    column->addWidget(box);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    //: Button of the permanent-delete sheet that deletes nothing.
    m_cancel->setText(tr("Cancel"));
    // An auto-default button becomes the default when it gets the focus; with that off, Return
    // keeps going to the confirm button.
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    ViewStyle::makeDestructive(m_confirm);
    m_confirm->setDefault(true);
    buttons->addWidget(m_confirm);
    // Attaching the row to the sheet's layout also makes the sheet the parent of both buttons,
    // which were created without one.
    column->addLayout(buttons);

    connect(m_confirm, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::accepted, this, &PermanentDeleteSheet::confirmed);
    // Escape goes through reject too, so the owner gets cancelled for it just as for the button.
    connect(this, &QDialog::rejected, this, &PermanentDeleteSheet::cancelled);
}

QStringList PermanentDeleteSheet::itemLines() const
{
    return m_lines;
}

} // namespace quon
