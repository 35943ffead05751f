#pragma once

#include "widgets/SymbolButton.h"

namespace quon {

class Keymap;

// Puts the active panel of a tab into root mode (the local disk as root) and
// takes it out again: an open lock on red while in root mode, a plain lock
// otherwise. The tooltip names the key of the root command and follows a
// rebinding. Clicking emits `clicked`; the owner calls the tab.
class RootToggle final : public SymbolButton {
    Q_OBJECT

public:
    explicit RootToggle(Keymap& keymap, QWidget* parent = nullptr);

    bool rootMode() const { return m_rootMode; }
    void setRootMode(bool rootMode);

private:
    void refresh();

    Keymap& m_keymap;
    bool m_rootMode = false;
};

} // namespace quon
