#pragma once

#include "model/settings/ThemeColor.h"
#include "syntax/Style.h"

#include <optional>

namespace quon {

// The fixed colour palette of the interface and of syntax highlighting. Each
// colour is made once and resolves per drawing (ThemeColor), so an appearance
// change needs no new colours, only a repaint.
class Theme {
public:
    static const ThemeColor& listBackground();
    static const ThemeColor& listText();
    static const ThemeColor& directory();
    static const ThemeColor& symlink();
    static const ThemeColor& hidden();
    static const ThemeColor& marked();
    static const ThemeColor& gitModified();
    static const ThemeColor& gitAdded();
    static const ThemeColor& gitDeleted();
    static const ThemeColor& gitRenamed();
    static const ThemeColor& selection();
    static const ThemeColor& selectionInactive();
    static const ThemeColor& selectionText();
    // The cursor on a marked row: darker than `selection`, so the mark's yellow reads on it.
    static const ThemeColor& markedSelection();
    static const ThemeColor& markedSelectionText();
    static const ThemeColor& listBorder();
    static const ThemeColor& headerBackground();
    static const ThemeColor& headerText();
    static const ThemeColor& headerBorder();
    static const ThemeColor& pathActive();
    static const ThemeColor& pathActiveText();
    static const ThemeColor& pathInactive();
    static const ThemeColor& pathInactiveText();
    static const ThemeColor& statusBackground();
    static const ThemeColor& statusBorder();
    static const ThemeColor& statusText();
    static const ThemeColor& toolbarBackground();
    static const ThemeColor& toolbarBorder();
    static const ThemeColor& toolbarText();
    static const ThemeColor& toolbarActiveText();
    static const ThemeColor& toolbarHover();
    static const ThemeColor& toolbarPressed();
    static const ThemeColor& toolbarDisabled();
    static const ThemeColor& window();
    static const ThemeColor& splitter();

    // The colour of a highlight style; none for `plain`, which keeps the view's text colour.
    static std::optional<ThemeColor> syntaxColor(Style style);
};

} // namespace quon
