#pragma once

#include "model/base/AppMode.h"

#include <QWidget>

class QMenu;

namespace quon {

class Keymap;
class SymbolButton;
class TabList;

// The strip's new-tab control: "+" opens a tab of the kind of the rightmost
// tab (the new-tab key opens one like the selected tab), the chevron beside it
// a menu of every kind.
class NewTabControl final : public QWidget {
    Q_OBJECT

public:
    NewTabControl(TabList& tabs, Keymap& keymap, QWidget* parent = nullptr);

    // The kind "+" repeats: the rightmost tab's.
    AppMode lastKind() const;
    SymbolButton* plusButton() const { return m_plus; }
    SymbolButton* chevronButton() const { return m_chevron; }
    // The menu of kinds, shown 4 pixels below the control; the caller owns it.
    QMenu* makeKindsMenu();
    void popUp();

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void refresh();

    TabList& m_tabs;
    Keymap& m_keymap;
    SymbolButton* m_plus;
    SymbolButton* m_chevron;
};

} // namespace quon
