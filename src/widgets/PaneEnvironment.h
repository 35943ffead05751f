#pragma once

#include "model/settings/AppSettings.h"

#include <QColor>
#include <optional>

class QWidget;

namespace quon {

// What a pane host tells the views inside it: which kind of pane they paint and
// the user's background colour (none: the theme's default shows). A view finds
// the values of the nearest ancestor that set them; a host may set none on purpose.
class PaneEnvironment {
public:
    static void setPaneKind(QWidget* host, std::optional<AppSettings::PaneKind> kind);
    static std::optional<AppSettings::PaneKind> paneKind(const QWidget* widget);
    static void setPaneBackground(QWidget* host, const std::optional<QColor>& colour);
    static std::optional<QColor> paneBackground(const QWidget* widget);
};

} // namespace quon
