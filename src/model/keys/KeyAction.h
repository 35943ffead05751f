#pragma once

#include "model/base/AppMode.h"
#include "model/keys/KeyStroke.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

namespace quon {

// How the key map binds one command of the command table (commands/CommandTable).
struct KeyAction {
    // The sections of the keyboard settings pane, in their order.
    enum class Group { files, lists, sql, terminal, application };
    enum class Scope {
        anywhere, // wherever the keymap is asked in one of the modes; may carry a menu key
        list, // only while a file list has the focus; never a menu key
    };

    QString id;
    const char* titleSource = ""; // English source text of the title
    Group group = Group::files;
    QSet<AppMode> modes;
    Scope scope = Scope::anywhere;
    QList<KeyStroke> defaults;
    bool ownMenuItem = false;

    QString title() const;

    // The bindable commands of the command table, in its order.
    static const QList<KeyAction>& all();
    static const QHash<QString, const KeyAction*>& byID();
    // Command identifiers that reach an action under another identifier.
    static const QHash<QString, QString>& aliases();
    static const QSet<AppMode>& everywhere();
    // The action for an identifier, after one level of aliasing.
    static const KeyAction* named(const QString& id);
};

QString rawValue(KeyAction::Group group);
std::optional<KeyAction::Group> groupFromRawValue(const QString& raw);

} // namespace quon
