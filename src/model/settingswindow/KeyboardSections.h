#pragma once

#include "model/keys/KeyAction.h"
#include "model/keys/KeyStroke.h"

#include <QList>
#include <QString>

namespace quon {

class Keymap;

// What the keyboard settings list shows: its sections of commands, narrowed by
// the search text to the commands whose title or current keys contain it.
namespace KeyboardSections {

struct Section {
    KeyAction::Group group;
    QList<const KeyAction*> actions; // in the command table's order

    bool operator==(const Section&) const = default;
};

// The sections the list has, in their order.
const QList<KeyAction::Group>& shownGroups();
QString title(KeyAction::Group group);
// A key as its key cap shows it: as the menus of a files tab write it ("Ctrl+Shift+K").
QString capText(const KeyStroke& stroke);
// The sections with a command that `filter` matches, without empty sections. An
// empty filter (after trimming spaces and tabs) matches every command.
QList<Section> matching(const Keymap& keymap, const QString& filter);

} // namespace KeyboardSections

} // namespace quon
