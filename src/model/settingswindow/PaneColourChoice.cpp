/*
 * Maps a stored pane colour to a picker id and a picked id back to what is to be stored, both
 * against the same preset list. No stored colour and the empty id stand for each other.
 */
#include "model/settingswindow/PaneColourChoice.h"

#include "model/settings/ColorText.h"

#include <QCoreApplication>

namespace quon::PaneColourChoice {

namespace {

// Compares the hex texts instead of the QColor values, so a stored colour counts as a preset when
// both are written alike, even if their colour specs differ.
const AppSettings::PaneColour* preset(const QColor& colour)
{
    const QString hex = ColorText::hexString(colour);
    for (const AppSettings::PaneColour& each : AppSettings::paneColours())
        if (ColorText::hexString(each.color) == hex)
            return &each;
    return nullptr;
}

} // namespace

QString selection(const std::optional<QColor>& stored)
{
    if (!stored)
        return {};
    const AppSettings::PaneColour* found = preset(*stored);
    return found ? found->name : custom;
}

bool showsCustom(const std::optional<QColor>& stored)
{
    return stored && !preset(*stored);
}

std::optional<std::optional<QColor>> chosen(const QString& id)
{
    // The outer optional says that there is something to store; the empty one inside it clears the
    // colour.
    if (id.isEmpty())
        return std::optional<QColor>();
    for (const AppSettings::PaneColour& each : AppSettings::paneColours())
        if (each.name == id)
            return std::optional<QColor>(each.color);
    return std::nullopt;
}

QString help(const AppSettings::TerminalPreset& preset)
{
    //: Tooltip of a terminal colour preset: %1 its name, %2 and %3 colours such as #0B0073.
    return QCoreApplication::translate("ColoursPane", "%1: background %2, text %3")
        .arg(preset.title(), ColorText::hexString(preset.background), ColorText::hexString(preset.text));
}

} // namespace quon::PaneColourChoice
