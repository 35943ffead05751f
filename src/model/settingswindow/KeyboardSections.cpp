#include "model/settingswindow/KeyboardSections.h"

#include "model/keys/KeySequences.h"
#include "model/keys/Keymap.h"

#include <QCoreApplication>

namespace quon::KeyboardSections {

namespace {

using Group = KeyAction::Group;

// Spaces and tabs only: a line break typed into the field stays part of the query.
QString trimmedQuery(const QString& filter)
{
    qsizetype from = 0, to = filter.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (from < to && blank(filter.at(from)))
        ++from;
    while (to > from && blank(filter.at(to - 1)))
        --to;
    return filter.mid(from, to - from).toLower();
}

bool matches(const Keymap& keymap, const KeyAction& action, const QString& query)
{
    if (action.title().toLower().contains(query))
        return true;
    for (const KeyStroke& stroke : keymap.strokes(action.id))
        if (capText(stroke).toLower().contains(query))
            return true;
    return false;
}

} // namespace

const QList<Group>& shownGroups()
{
    // The SQL section joins the list with the SQL tab, whose commands these are.
    static const QList<Group> groups {Group::files, Group::lists, Group::terminal, Group::application};
    return groups;
}

QString title(Group group)
{
    switch (group) {
    case Group::files:
        //: Section of the keyboard settings
        return QCoreApplication::translate("KeyboardSections", "Files");
    case Group::lists:
        //: Section of the keyboard settings: keys of the file lists
        return QCoreApplication::translate("KeyboardSections", "Lists");
    case Group::sql:
        //: Section of the keyboard settings
        return QCoreApplication::translate("KeyboardSections", "SQL");
    case Group::terminal:
        //: Section of the keyboard settings
        return QCoreApplication::translate("KeyboardSections", "Terminal");
    case Group::application:
        //: Section of the keyboard settings
        return QCoreApplication::translate("KeyboardSections", "Tabs and application");
    }
    return {};
}

QString capText(const KeyStroke& stroke)
{
    return KeySequences::keyText(stroke, AppMode::files);
}

QList<Section> matching(const Keymap& keymap, const QString& filter)
{
    const QString query = trimmedQuery(filter);
    QList<Section> out;
    for (Group group : shownGroups()) {
        Section section {group, {}};
        for (const KeyAction& action : KeyAction::all())
            if (action.group == group && (query.isEmpty() || matches(keymap, action, query)))
                section.actions.append(&action);
        if (!section.actions.isEmpty())
            out.append(section);
    }
    return out;
}

} // namespace quon::KeyboardSections
