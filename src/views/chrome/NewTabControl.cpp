/*
 * Joins two buttons into one outlined control that opens tabs through the tab list. A click on the
 * plus repeats the rightmost tab's kind, the chevron pops up the kinds, and a right click shows
 * the fuller menu that starts with a tab like the selected one. The tooltip depends on both the
 * tabs and the key map, so a change in either runs the refresh.
 */
#include "views/chrome/NewTabControl.h"

#include "model/chrome/TabList.h"
#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"
#include "model/settings/Theme.h"
#include "views/chrome/NewTabItems.h"
#include "widgets/SymbolButton.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace quon {

namespace {

constexpr int radius = 5;
constexpr int lineHeight = 16;

} // namespace

NewTabControl::NewTabControl(TabList& tabs, Keymap& keymap, QWidget* parent)
    : QWidget(parent), m_tabs(tabs), m_keymap(keymap), m_plus(new SymbolButton(Symbol::plus, QSize(20, 24), 13)),
      m_chevron(new SymbolButton(Symbol::chevronDown, QSize(4, 24), 8))
{
    setFocusPolicy(Qt::NoFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1); // the dividing line is painted in this gap
    row->addWidget(m_plus);
    row->addWidget(m_chevron);
    //: Tooltip of the chevron beside the new-tab button
    m_chevron->setToolTip(tr("New tab of another kind"));
    connect(m_plus, &QAbstractButton::clicked, this, [this] { m_tabs.newTab(lastKind()); });
    connect(m_chevron, &QAbstractButton::clicked, this, &NewTabControl::popUp);
    connect(&tabs, &TabList::changed, this, &NewTabControl::refresh);
    connect(&keymap, &Keymap::changesChanged, this, &NewTabControl::refresh);
    refresh();
}

// With no tabs in the list it falls back to the selected tab's mode, and without a selection to
// files.
AppMode NewTabControl::lastKind() const
{
    const QList<TabList::Tab> tabs = m_tabs.tabs();
    if (!tabs.isEmpty())
        return tabs.last().mode;
    return m_tabs.selected() ? m_tabs.selected()->mode : AppMode::files;
}

void NewTabControl::refresh()
{
    // The key is looked up in the selected tab's mode, while the kind named in the tooltip comes
    // from the rightmost tab; the two can differ, which is why the text mentions both.
    const AppMode current = m_tabs.selected() ? m_tabs.selected()->mode : AppMode::files;
    const QString key = KeySequences::firstKeyText(m_keymap, QStringLiteral("tab.new"), current);
    //: Tooltip of the new-tab button; %1 is a kind of tab ("Files"), %2 the new-tab key, possibly empty
    m_plus->setToolTip(
        tr("New %1 tab, like the last one (%2 opens one like the selected)").arg(tabName(lastKind()), key));
}

QMenu* NewTabControl::makeKindsMenu()
{
    auto* menu = new QMenu(this);
    QFont font = menu->font();
    font.setPointSizeF(font.pointSizeF() * 1.15);
    menu->setFont(font);
    menu->setMinimumWidth(260);
    NewTabItems::addKinds(*menu, m_tabs);
    return menu;
}

void NewTabControl::popUp()
{
    QMenu* menu = makeKindsMenu();
    // popup() returns at once, so the menu has to delete itself when it closes. makeKindsMenu()
    // leaves this attribute unset because its other callers own the menu.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(mapToGlobal(QPoint(0, height() + 4)));
}

void NewTabControl::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    NewTabItems::addTo(*menu, m_tabs, m_keymap);
    menu->popup(event->globalPos());
}

void NewTabControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor border = Theme::toolbarBorder().resolve(palette());
    // QRect::right() is the last column inside the button, so one more is the layout's gap: a
    // button over columns 0 to 19 puts the line at 20. Changing the row's spacing means changing
    // the line too.
    const int x = m_plus->geometry().right() + 1;
    painter.fillRect(QRect(x, (height() - lineHeight) / 2, 1, lineHeight), border);
    QPainterPath outline;
    // Half a pixel of inset centres the 1-pixel pen on whole pixels; without it the outline would
    // blur and lose its outer half at the widget's edge.
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    painter.setPen(QPen(border, 1));
    painter.drawPath(outline);
}

} // namespace quon
