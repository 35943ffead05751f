/*
 * Keeps one button per tab in step with the tab list and places the row by hand, without a layout.
 * `sync` runs at each change of the list, reuses buttons by tab id and ends in `relayout`, which a
 * resize also calls. That measures the room left by the fixed controls, shrinks the buttons and
 * hides those that do not fit. The hidden state is the only record of overflow: `overflow` and the
 * chevron's menu read it from the buttons.
 */
#include "views/chrome/TabStrip.h"

#include "model/chrome/ModeSymbol.h"
#include "model/chrome/TabList.h"
#include "model/settings/Theme.h"
#include "views/chrome/NewTabControl.h"
#include "views/chrome/NewTabItems.h"
#include "views/chrome/RootToggle.h"
#include "views/chrome/TabButton.h"
#include "views/chrome/ThemeToggle.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <algorithm>

namespace quon {

namespace {

constexpr int margin = 6; // left and right
constexpr int itemSpacing = 1; // between the row's items
constexpr int beforeNewTab = 3; // more, before the new-tab control
constexpr int flexible = 8; // the least room between the tabs and the toggles
constexpr int toggleSpacing = 2;

// Each width capped at the level that makes them fit `room`, but never under
// `floor`: the widest give way first.
QList<int> shrunk(const QList<int>& natural, int room, int floor)
{
    // Works up from the narrowest. For widths 120, 200 and 300 in a room of 470 the first level is
    // 156, so 120 stays whole; the other two share 350, and 175 is less than 200, so the cap is
    // 175. The result is 120, 175 and 175, which fills 470. If no level falls short, the cap stays
    // at the widest and nothing shrinks.
    QList<int> sorted = natural;
    std::sort(sorted.begin(), sorted.end());
    int cap = sorted.isEmpty() ? 0 : sorted.last();
    int fixedSum = 0;
    for (qsizetype i = 0; i < sorted.size(); ++i) {
        const qsizetype rest = sorted.size() - i;
        // With the first i kept whole, the others share what is left.
        const int level = int((room - fixedSum) / rest);
        if (level < sorted[i]) {
            // The floor only lifts the cap: a button naturally narrower is not widened, and the
            // sum can exceed `room` when the floor wins.
            cap = std::max(level, floor);
            break;
        }
        fixedSum += sorted[i];
    }
    QList<int> widths;
    for (int width : natural)
        widths.append(std::min(width, cap));
    return widths;
}

} // namespace

TabStrip::TabStrip(TabList& tabs, Keymap& keymap, AppSettings& settings, QWidget* parent)
    : QWidget(parent), m_tabs(tabs), m_keymap(keymap),
      m_more(new SymbolButton(Symbol::chevronsRight, QSize(12, 24), 11, this)),
      m_newTab(new NewTabControl(tabs, keymap, this)), m_root(new RootToggle(keymap, this)),
      m_theme(new ThemeToggle(settings, this))
{
    setFixedHeight(stripHeight);
    // The width hint is ignored, so many tabs do not force the window wider; the strip takes what
    // it is given and overflows instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    //: Tooltip of the chevron that lists the tabs the strip has no room for
    m_more->setToolTip(tr("More tabs"));
    m_more->setMargins(QMargins(6, 4, 6, 4));
    // Keeps a right click on these controls from passing to the strip, which would open its
    // new-tab menu.
    for (QWidget* control :
        {static_cast<QWidget*>(m_more), static_cast<QWidget*>(m_root), static_cast<QWidget*>(m_theme)})
        control->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(m_more, &QAbstractButton::clicked, this, [this] {
        QMenu* menu = makeMoreMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(m_more->mapToGlobal(QPoint(0, m_more->height() + 4)));
    });
    connect(m_root, &QAbstractButton::clicked, &tabs, &TabList::toggleRoot);
    connect(&tabs, &TabList::changed, this, &TabStrip::sync);
    // Tabs already in the list raise no signal, so the first buttons are made here.
    sync();
}

QSize TabStrip::sizeHint() const
{
    int width = 2 * margin + beforeNewTab + m_newTab->sizeHint().width() + flexible + m_theme->sizeHint().width();
    for (TabButton* button : m_buttons)
        width += button->sizeHint().width() + itemSpacing;
    return {width, stripHeight};
}

QSize TabStrip::minimumSizeHint() const
{
    return {0, stripHeight};
}

void TabStrip::sync()
{
    const QList<TabList::Tab> tabs = m_tabs.tabs();
    const QUuid selected = m_tabs.selected() ? m_tabs.selected()->id : QUuid();
    QList<TabButton*> order;
    QHash<QUuid, TabButton*> byID;
    for (const TabList::Tab& tab : tabs) {
        // Taking the button out of the old map leaves there, after the loop, just the buttons
        // whose tabs are gone.
        TabButton* button = m_byID.take(tab.id);
        if (!button)
            button = new TabButton(m_tabs, m_keymap, tab, this);
        button->setTab(tab, tab.id == selected);
        order.append(button);
        byID.insert(tab.id, button);
    }
    // A closed tab's button may be in the middle of handling the click that closed it.
    for (TabButton* gone : std::as_const(m_byID)) {
        gone->hide();
        gone->deleteLater();
    }
    m_buttons = order;
    m_byID = byID;

    const std::optional<TabList::Tab> current = m_tabs.selected();
    // Set before `relayout`, which reserves room for the root toggle only when it is not hidden.
    m_root->setVisible(current && current->mode == AppMode::files);
    m_root->setRootMode(current && current->rootMode);
    relayout();
}

QList<QUuid> TabStrip::overflow() const
{
    QList<QUuid> ids;
    for (TabButton* button : m_buttons)
        if (button->isHidden())
            ids.append(button->tab().id);
    return ids;
}

int TabStrip::place(const QList<TabButton*>& buttons, int x, int room)
{
    QList<int> natural;
    for (TabButton* button : buttons)
        natural.append(button->sizeHint().width());
    // Spacing lies between buttons only: three buttons have two gaps.
    const int gaps = int(std::max<qsizetype>(0, buttons.size() - 1)) * itemSpacing;
    const QList<int> widths = shrunk(natural, room - gaps, TabButton::minimumWidth);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        buttons[i]->setGeometry(x, (stripHeight - TabButton::buttonHeight) / 2, widths[i], TabButton::buttonHeight);
        // Needed for new buttons too: a child made after its parent is shown stays hidden until
        // told otherwise.
        buttons[i]->setVisible(true);
        x += widths[i] + itemSpacing;
    }
    // Takes back the spacing added after the last button, so the result is the row's right edge,
    // or the unchanged `x` for an empty row.
    return buttons.isEmpty() ? x : x - itemSpacing;
}

void TabStrip::relayout()
{
    // The toggles at the right end.
    int right = width() - margin;
    const QSize theme = m_theme->sizeHint();
    m_theme->setGeometry(right - theme.width(), (stripHeight - theme.height()) / 2, theme.width(), theme.height());
    right -= theme.width();
    if (!m_root->isHidden()) {
        const QSize root = m_root->sizeHint();
        right -= toggleSpacing + root.width();
        m_root->setGeometry(right, (stripHeight - root.height()) / 2, root.width(), root.height());
    }

    const QSize newTab = m_newTab->sizeHint();
    const int room = right - flexible - newTab.width() - beforeNewTab - itemSpacing - margin;
    const int count = int(m_buttons.size());
    const int slot = TabButton::minimumWidth + itemSpacing;
    int x = margin;
    // Tests the smallest widths: three tabs need 3 * 111 - 1 = 332 pixels. At 332 they all stay in
    // the row; at 331 the chevron appears.
    if (count * slot - itemSpacing <= room) {
        m_more->hide();
        x = place(m_buttons, x, room);
    } else {
        const QSize more = m_more->sizeHint();
        const int tabsRoom = room - more.width() - itemSpacing;
        // A room of 300 gives 301 / 111 = 2 buttons. At least one is kept even when the strip is
        // too narrow for it, so `shown.last()` below is valid while there are tabs.
        const int fitting = std::max(1, (tabsRoom + itemSpacing) / slot);
        QList<TabButton*> shown = m_buttons.mid(0, fitting);
        const auto selected
            = std::find_if(m_buttons.begin(), m_buttons.end(), [](TabButton* button) { return button->isSelected(); });
        // With tabs A to E, room for three and E selected, the row shows A, B and E, while C and D
        // go behind the chevron.
        if (selected != m_buttons.end() && !shown.contains(*selected))
            shown.last() = *selected;
        for (TabButton* button : m_buttons)
            button->setVisible(shown.contains(button));
        x = place(shown, x, tabsRoom) + itemSpacing;
        m_more->setGeometry(x, (stripHeight - more.height()) / 2, more.width(), more.height());
        m_more->show();
        x += more.width();
    }
    x += itemSpacing + beforeNewTab;
    m_newTab->setGeometry(x, (stripHeight - newTab.height()) / 2, newTab.width(), newTab.height());
}

QMenu* TabStrip::makeMoreMenu()
{
    auto* menu = new QMenu(this);
    const QColor ink = menu->palette().color(QPalette::WindowText);
    // The action runs later, so it captures the list and the tab's id, not a button, which may be
    // deleted by then.
    TabList& tabs = m_tabs;
    for (const QUuid& id : overflow()) {
        const std::optional<TabList::Tab> tab = m_tabs.tab(id);
        if (!tab)
            continue;
        QAction* item = menu->addAction(
            Symbols::icon(modeSymbol(tab->mode), ink), tab->title, &tabs, [&tabs, id] { tabs.select(id); });
        if (tab->needsAttention)
            //: Tooltip of the orange dot on a tab
            item->setToolTip(TabButton::tr("This tab is waiting for an answer"));
    }
    return menu;
}

QMenu* TabStrip::makeBackgroundMenu()
{
    auto* menu = new QMenu(this);
    NewTabItems::addTo(*menu, m_tabs, m_keymap);
    return menu;
}

void TabStrip::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeBackgroundMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TabStrip::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void TabStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Theme::toolbarBackground().resolve(palette()));
    // Painted after the background, over its bottom pixel row, y = 37.
    painter.fillRect(QRect(0, stripHeight - 1, width(), 1), Theme::toolbarBorder().resolve(palette()));
}

} // namespace quon
