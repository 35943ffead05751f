/*
 * Lays out one custom-painted button per tab in a horizontally scrolling row and reports clicks by
 * tab id. A click only keeps its own button checked and emits the signal; unchecking the others is
 * left to setSelection(), which the receiver has to call with the pane that is really shown. Tab
 * ids double as object names, and both selection and lookup compare against those. Selecting and
 * resizing each end in a deferred scroll to the checked button, and a resize first recomputes the
 * bar's fixed height.
 */
#include "views/settingswindow/SettingsTabBar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolButton>

namespace quon {

namespace {

constexpr int iconPixels = 24;
constexpr int iconTitleGap = 4;

// One pane button: the icon over the title, in the accent colour with a faint
// fill and outline when selected, else in the text colour at 75 %.
class PaneButton final : public QToolButton {
public:
    PaneButton(const SettingsTabBar::Tab& tab, QWidget* parent) : QToolButton(parent)
    {
        setObjectName(tab.id);
        setText(tab.title);
        // Remembered for painting: a theme icon is drawn as it comes, while the fallback drawing
        // is recoloured.
        m_themed = QIcon::hasThemeIcon(tab.themeIcon);
        setIcon(m_themed ? QIcon::fromTheme(tab.themeIcon) : QIcon(u":/icons/" + tab.ownIcon));
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        // Measured in the demi-bold used for the selected state, so a button keeps its size when
        // the selection moves. A title 50 wide gives max(84, 70) = 84, one 80 wide gives 100.
        QFont bold = font();
        bold.setWeight(QFont::DemiBold);
        const int title = QFontMetrics(bold).horizontalAdvance(text());
        const int height = 6 + iconPixels + iconTitleGap + QFontMetrics(bold).height() + 6;
        return {std::max(84, title + 20), std::max(54, height)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor foreground = palette().color(QPalette::WindowText);
        // The half-pixel inset centres the one-pixel outline on whole pixels and keeps it inside
        // the widget.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(box, 3, 3);
        if (isChecked()) {
            QColor fill = foreground;
            fill.setAlphaF(0.10f);
            painter.fillPath(shape, fill);
            QColor edge = foreground;
            edge.setAlphaF(0.18f);
            painter.setPen(QPen(edge, 1));
            painter.drawPath(shape);
        }
        QColor ink = isChecked() ? palette().color(QPalette::Highlight) : foreground;
        if (!isChecked())
            ink.setAlphaF(0.75f);
        const int top = 6;
        const QRect iconBox((width() - iconPixels) / 2, top, iconPixels, iconPixels);
        const QPixmap drawing = icon().pixmap(iconBox.size(), devicePixelRatioF());
        if (m_themed) {
            painter.drawPixmap(iconBox, drawing);
        } else {
            // Our drawings are black lines: they take the label's colour.
            QPixmap tinted(drawing.size());
            // Both pixmaps need the same ratio: at a ratio of 2 the 24-unit icon has 48 pixels a
            // side, and drawing it at the origin then covers the copy exactly.
            tinted.setDevicePixelRatio(drawing.devicePixelRatio());
            tinted.fill(Qt::transparent);
            QPainter tint(&tinted);
            tint.drawPixmap(0, 0, drawing);
            // SourceIn keeps the drawing's alpha as a mask and takes the colour from the fill, so
            // the 75 % of an unselected ink carries over to the icon.
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(tinted.rect(), ink);
            // The painter has to let go of the pixmap before the pixmap is drawn elsewhere.
            tint.end();
            painter.drawPixmap(iconBox, tinted);
        }
        QFont title = font();
        title.setWeight(isChecked() ? QFont::DemiBold : QFont::Normal);
        painter.setFont(title);
        painter.setPen(ink);
        // QRect::bottom() is the last row inside the box, hence the + 1: with the icon at 6 to 29,
        // the title starts at 34.
        const QRect titleBox(0, iconBox.bottom() + 1 + iconTitleGap, width(), QFontMetrics(title).height());
        painter.drawText(titleBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text());
    }

private:
    bool m_themed = false;
};

} // namespace

SettingsTabBar::SettingsTabBar(const QList<Tab>& tabs, QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(4);
    for (const Tab& tab : tabs) {
        auto* button = new PaneButton(tab, row);
        // The id is captured by value because `tab` refers into the caller's list, which may be
        // gone when the click comes.
        connect(button, &QAbstractButton::clicked, this, [this, button, id = tab.id] {
            button->setChecked(true); // the selection follows the navigation, which may not change
            emit chosen(id);
        });
        layout->addWidget(button, 0, Qt::AlignVCenter);
        m_buttons.append(button);
    }
    layout->addStretch(1);
    setWidget(row);
    fitHeight();
}

void SettingsTabBar::setSelection(const QString& id)
{
    for (QAbstractButton* button : std::as_const(m_buttons))
        button->setChecked(button->objectName() == id);
    showSelected();
}

// The call is posted with `this` as its context, so it is dropped if the bar is destroyed first.
// With no button checked, nothing scrolls.
void SettingsTabBar::showSelected()
{
    // After the row's layout has placed the buttons: a narrow bar scrolls the
    // selected pane's button into view, so the bar always says where one is.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (QAbstractButton* button : std::as_const(m_buttons))
                if (button->isChecked())
                    ensureWidgetVisible(button, 0, 0);
        },
        Qt::QueuedConnection);
}

// Returns null for an id that no button carries.
QAbstractButton* SettingsTabBar::button(const QString& id) const
{
    for (QAbstractButton* button : m_buttons)
        if (button->objectName() == id)
            return button;
    return nullptr;
}

void SettingsTabBar::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitHeight();
    showSelected();
}

// Room for the scroll bar is added only when the row's minimum width exceeds the bar's: a row of
// 500 in a bar of 400 gets it, in a bar of 500 it does not. The result depends on the width alone,
// so the resize caused by the new height settles at the same value.
void SettingsTabBar::fitHeight()
{
    const QSize row = widget()->minimumSizeHint();
    const bool scrolls = row.width() > width();
    setFixedHeight(row.height() + (scrolls ? horizontalScrollBar()->sizeHint().height() : 0));
}

} // namespace quon
