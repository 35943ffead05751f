/*
 * Builds a translucent card from a symbol, a headline, the filter text and a button, and floats it
 * over the parent instead of joining the parent's layout. setFilter changes what the card says: it
 * stores the filter, switches texts and visibility, then has restyle draw the symbol and place set
 * the geometry. The card is placed again when the parent is resized and when it is shown. It
 * starts hidden, so its owner has to show it.
 */
#include "views/sql/NoRowsBanner.h"

#include "model/base/Symbol.h"
#include "model/settings/Theme.h"
#include "widgets/ViewStyle.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace quon {

namespace {

constexpr int cardWidest = 420;
constexpr int symbolPixels = 28;

} // namespace

NoRowsBanner::NoRowsBanner(QWidget* parent)
    : QWidget(parent), m_symbol(new QLabel), m_headline(ViewStyle::label({}, ViewStyle::font(15, QFont::DemiBold))),
      m_where(ViewStyle::label({}, ViewStyle::monospace(12), true, true)),
      //: Button of the SQL no-rows card: empty the filter and read the rows again
      m_clear(new QPushButton(tr("Clear Filter")))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 16, 22, 16);
    column->setSpacing(8);
    m_symbol->setAlignment(Qt::AlignCenter);
    m_headline->setAlignment(Qt::AlignCenter);
    m_where->setAlignment(Qt::AlignCenter);
    // Plain text, or a filter such as a < b could be taken for rich text.
    m_where->setTextFormat(Qt::PlainText);
    m_where->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_clear->setFocusPolicy(Qt::NoFocus);
    m_clear->setFont(ViewStyle::font(12));
    column->addWidget(m_symbol);
    column->addWidget(m_headline);
    column->addWidget(m_where);
    column->addSpacing(2);
    column->addWidget(m_clear, 0, Qt::AlignHCenter);
    connect(m_clear, &QPushButton::clicked, this, [this] {
        // The owner may leave the callback unset, and calling an empty std::function throws.
        if (clearFilter)
            clearFilter();
    });
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 31));
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    setGraphicsEffect(shadow);
    // The parent must not be null. Watching its events is how the card learns of a resize, since
    // no layout moves it.
    parent->installEventFilter(this);
    setFilter({});
    hide();
}

void NoRowsBanner::setFilter(const QString& filter)
{
    m_filter = filter;
    const bool filtered = !filter.isEmpty();
    m_headline->setText(filtered
            ? /*: Headline of the SQL card when the filter matched no row */ tr("No rows match the filter")
            : /*: Headline of the SQL card when the table has no rows */ tr("The table is empty"));
    // At most three lines: a long filter ends in an ellipsis, whole in the tooltip.
    const QFontMetrics metrics(m_where->font());
    // 44 is the two side margins of 22, so the text may run (420 - 44) * 3 = 1128 pixels before it
    // is elided.
    m_where->setText(metrics.elidedText(u"WHERE " + filter, Qt::ElideRight, (cardWidest - 44) * 3));
    m_where->setToolTip(filtered ? filter : QString());
    m_where->setVisible(filtered);
    m_clear->setVisible(filtered);
    restyle();
    // Comes last because hidden children drop out of the layout, so the height depends on the
    // visibility set above.
    place();
}

QString NoRowsBanner::headline() const
{
    return m_headline->text();
}

void NoRowsBanner::restyle()
{
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    m_symbol->setPixmap(Symbols::icon(m_filter.isEmpty() ? Symbol::tray : Symbol::filterCircle, secondary)
                            .pixmap(symbolPixels, symbolPixels));
}

void NoRowsBanner::place()
{
    const QWidget* host = parentWidget();
    // Keeps 12 pixels free on either side: a host 400 wide gives a card of 376, one 600 wide stops
    // at 420, and one under 24 gives 0.
    const int width = std::min(cardWidest, std::max(0, host->width() - 24));
    // Wrapped text gets taller as the card gets narrower, so the layout is asked for the height at
    // this very width.
    const int height = layout()->hasHeightForWidth() ? layout()->heightForWidth(width) : sizeHint().height();
    setGeometry((host->width() - width) / 2, (host->height() - height) / 2, width, height);
}

void NoRowsBanner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    // The half-pixel inset puts the one-pixel outline on whole pixels; on the edge itself it would
    // be blurred and half cut off.
    card.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    QColor fill = palette().color(QPalette::Window);
    fill.setAlphaF(0.94);
    painter.fillPath(card, fill);
    painter.setPen(Theme::listBorder().resolve(palette()));
    painter.drawPath(card);
}

void NoRowsBanner::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The symbol is a pixmap with its colour baked in, so it has to be made again; paintEvent
    // reads the palette afresh.
    if (event->type() == QEvent::PaletteChange)
        restyle();
}

bool NoRowsBanner::eventFilter(QObject* watched, QEvent* event)
{
    // Only looks at the resize and lets it go on to the parent.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QWidget::eventFilter(watched, event);
}

void NoRowsBanner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    place();
    raise();
}

} // namespace quon
