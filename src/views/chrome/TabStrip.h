#pragma once

#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>

class QMenu;

namespace quon {

class AppSettings;
class Keymap;
class NewTabControl;
class RootToggle;
class SymbolButton;
class TabButton;
class TabList;
class ThemeToggle;

// The row at the top of the window: one button per tab in strip order, the
// new-tab control, and at the right end the root toggle (files tabs only) and
// the theme toggle. As room runs out the tab buttons shrink, the widest first,
// down to their smallest width; when even that does not fit, the tabs that
// do not are listed behind a "More tabs" chevron, the selected tab always
// staying in the row. A right click where no control is offers new tabs.
class TabStrip final : public QWidget {
    Q_OBJECT

public:
    static constexpr int stripHeight = 38;

    TabStrip(TabList& tabs, Keymap& keymap, AppSettings& settings, QWidget* parent = nullptr);

    // Every tab's button in strip order, those behind the chevron included.
    const QList<TabButton*>& buttons() const { return m_buttons; }
    TabButton* button(const QUuid& id) const { return m_byID.value(id); }
    // The tabs behind the "More tabs" chevron, in strip order.
    QList<QUuid> overflow() const;
    SymbolButton* moreButton() const { return m_more; }
    NewTabControl* newTabControl() const { return m_newTab; }
    RootToggle* rootToggle() const { return m_root; }
    ThemeToggle* themeToggle() const { return m_theme; }
    // The menus the strip shows; the caller shows and owns them.
    QMenu* makeMoreMenu();
    QMenu* makeBackgroundMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void sync();
    void relayout();
    // Places `buttons` from `x` in at most `room` pixels; where the row goes on.
    int place(const QList<TabButton*>& buttons, int x, int room);

    TabList& m_tabs;
    Keymap& m_keymap;
    QList<TabButton*> m_buttons;
    QHash<QUuid, TabButton*> m_byID;
    SymbolButton* m_more;
    NewTabControl* m_newTab;
    RootToggle* m_root;
    ThemeToggle* m_theme;
};

} // namespace quon
