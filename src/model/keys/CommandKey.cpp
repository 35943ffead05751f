/*
 * Translates modifier sets between Qt's keyboard flags and the keymap's strokes, with the tab's
 * mode choosing the layout. Key events come in through fromQt, which asks swallowsShift first;
 * strokes go out to shortcuts through toQt. The two are not exact inverses: in a terminal tab ⌥⌘
 * goes out as Ctrl+Alt+Shift and comes back as ⇧⌘.
 */
#include "model/keys/CommandKey.h"

namespace quon::CommandKey {

using Modifier = KeyStroke::Modifier;

KeyStroke::Modifiers fromQt(Qt::KeyboardModifiers modifiers, AppMode mode)
{
    KeyStroke::Modifiers out;
    if (modifiers & Qt::MetaModifier)
        out |= Modifier::control;
    // Must come before the single tests below, which would read Ctrl+Shift in a terminal tab as
    // ⌃⇧. Alt stands in for the shift used up here, so it gives ⇧ and not ⌥.
    if (swallowsShift(modifiers, mode))
        return out | Modifier::command | (modifiers & Qt::AltModifier ? Modifier::shift : Modifier {});
    if (modifiers & Qt::AltModifier)
        out |= Modifier::option;
    if (modifiers & Qt::ControlModifier)
        out |= mode == AppMode::terminal ? Modifier::control : Modifier::command;
    if (modifiers & Qt::ShiftModifier)
        out |= Modifier::shift;
    return out;
}

bool swallowsShift(Qt::KeyboardModifiers modifiers, AppMode mode)
{
    return mode == AppMode::terminal && (modifiers & Qt::ControlModifier) && (modifiers & Qt::ShiftModifier);
}

Qt::KeyboardModifiers toQt(KeyStroke::Modifiers modifiers, AppMode mode)
{
    Qt::KeyboardModifiers out;
    const bool terminal = mode == AppMode::terminal;
    if (modifiers.testFlag(Modifier::option))
        out |= Qt::AltModifier;
    if (modifiers.testFlag(Modifier::shift))
        out |= Qt::ShiftModifier;
    // Super also reads as ⌃ in a terminal tab, but ⌃ is written back there as Ctrl.
    if (modifiers.testFlag(Modifier::control))
        out |= terminal ? Qt::ControlModifier : Qt::MetaModifier;
    if (modifiers.testFlag(Modifier::command))
        out |= terminal ? (Qt::ControlModifier | Qt::ShiftModifier) : Qt::ControlModifier;
    // ⇧⌘ and ⌥⌘ share Ctrl+Alt+Shift in a terminal tab.
    if (terminal && modifiers.testFlag(Modifier::command)
        && (modifiers.testFlag(Modifier::shift) || modifiers.testFlag(Modifier::option)))
        out |= Qt::AltModifier | Qt::ShiftModifier;
    return out;
}

QString commandKeyName(AppMode mode)
{
    return mode == AppMode::terminal ? QStringLiteral("Ctrl+Shift") : QStringLiteral("Ctrl");
}

} // namespace quon::CommandKey
