/*
 * Looks up bindable commands by identifier and converts their groups to and from text names. The
 * index, the aliases and the set of all modes are built on first use and then shared. A lookup
 * through named first swaps an alias for its target, then searches the index.
 */
#include "model/keys/KeyAction.h"

#include <QCoreApplication>
#include <array>

namespace quon {

namespace {

using Group = KeyAction::Group;

constexpr std::array<std::pair<Group, const char*>, 5> groupNames {{
    {Group::files, "files"},
    {Group::lists, "lists"},
    {Group::sql, "sql"},
    {Group::terminal, "terminal"},
    {Group::application, "application"},
}};

} // namespace

QString KeyAction::title() const
{
    //: The name of a command, shown in the keyboard settings, the command palette and menus.
    return QCoreApplication::translate("KeyAction", titleSource);
}

const QHash<QString, const KeyAction*>& KeyAction::byID()
{
    static const QHash<QString, const KeyAction*> index = [] {
        // Holds addresses of the elements of all(), so that list must stay alive and unchanged
        // once the index is built. With a repeated id the later action replaces the earlier.
        QHash<QString, const KeyAction*> out;
        for (const KeyAction& action : all())
            out.insert(action.id, &action);
        return out;
    }();
    return index;
}

const QHash<QString, QString>& KeyAction::aliases()
{
    static const QHash<QString, QString> table {{QStringLiteral("preview.find"), QStringLiteral("files.find")}};
    return table;
}

const QSet<AppMode>& KeyAction::everywhere()
{
    static const QSet<AppMode> modes {allAppModes.begin(), allAppModes.end()};
    return modes;
}

const KeyAction* KeyAction::named(const QString& id)
{
    // An identifier without an alias stands for itself: "preview.find" looks up "files.find",
    // which passes through as it is. An unknown one gives null.
    return byID().value(aliases().value(id, id), nullptr);
}

QString rawValue(KeyAction::Group group)
{
    for (const auto& [value, name] : groupNames)
        if (value == group)
            return QString::fromLatin1(name);
    return {};
}

std::optional<KeyAction::Group> groupFromRawValue(const QString& raw)
{
    // The match is exact, case included: "sql" gives Group::sql, "SQL" nothing.
    for (const auto& [value, name] : groupNames)
        if (raw == QLatin1String(name))
            return value;
    return std::nullopt;
}

} // namespace quon
