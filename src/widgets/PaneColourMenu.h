#pragma once

#include "model/settings/AppSettings.h"

#include <QIcon>
#include <functional>
#include <optional>

class QMenu;
class QWidget;

namespace quon {

// The "Background Colour" submenu that ends every pane's context menu: the theme's
// own colour, the presets, or any colour from the colour dialog. The choice is
// stored per pane kind and appearance; the terminal has its own variant.
// Menus are built anew for each context menu, so the check marks are current.
class PaneColourMenu {
public:
    using Set = std::function<void(const std::optional<QColor>&)>;

    // The terminal's built-in background, shown on its "Default" entry.
    static QColor terminalDefault();
    // The colour a pane kind shows when nothing is stored, in the appearance in use.
    static QColor themeDefault(const AppSettings& settings, AppSettings::PaneKind kind);

    static QMenu* item(AppSettings& settings, AppSettings::PaneKind kind, QWidget* parent);
    static QMenu* terminalItem(AppSettings& settings, QWidget* parent);
    // Adds the item to a context menu, after a separator when the menu has entries.
    static void append(QMenu* item, QMenu* menu);
    // `menu` ending with the item of the pane `widget` lies in, made under `widget`
    // when there was none; outside a pane, `menu` as it is.
    static QMenu* forPane(QMenu* menu, QWidget* widget);
    static void openPanel(AppSettings& settings, AppSettings::PaneKind kind);
    static QIcon swatch(const QColor& colour);

private:
    static QMenu* item(const std::optional<QColor>& current, const std::optional<QColor>& theme, bool defaultChecked,
        Set set, QWidget* parent);
};

} // namespace quon
