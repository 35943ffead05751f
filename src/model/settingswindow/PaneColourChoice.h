#pragma once

#include "model/settings/AppSettings.h"

#include <QColor>
#include <QString>
#include <optional>

// The Colours pane's picker of one pane kind: "Theme" (the empty id), the
// presets by name, and "Custom" for a stored colour that is no preset.
namespace quon::PaneColourChoice {

inline const QString custom = QStringLiteral("custom");

// The selected id for a kind's stored colour.
QString selection(const std::optional<QColor>& stored);
// Whether the picker lists "Custom": only for a stored colour that is no preset.
bool showsCustom(const std::optional<QColor>& stored);
// What choosing `id` stores: none to change nothing ("custom", an unknown id),
// else the colour, or none for the theme's own.
std::optional<std::optional<QColor>> chosen(const QString& id);
// A terminal preset's tooltip, "Blue: background #0B0073, text #E0E0E0".
QString help(const AppSettings::TerminalPreset& preset);

} // namespace quon::PaneColourChoice
