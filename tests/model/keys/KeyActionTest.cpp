/*
 * Pins the table of key commands: its size and order, the modes each checked group works in, the
 * default keys and the aliases. Most checks walk the whole table, so adding or moving a command
 * means updating the counts, positions and lists here. Lookup by id returns pointers, which lets
 * the alias test compare identity.
 */
#include "model/keys/KeyAction.h"

#include <gtest/gtest.h>

using quon::AppMode;
using quon::KeyAction;
using quon::KeyStroke;

namespace {

QSet<AppMode> modes(std::initializer_list<AppMode> list)
{
    return QSet<AppMode>(list.begin(), list.end());
}

} // namespace

TEST(KeyAction, TableHoldsEveryCommandInOrder)
{
    const QList<KeyAction>& all = KeyAction::all();
    // The positions below depend on this size, so a mismatch stops the test. An equal count in the
    // map by id proves that no two commands share an id.
    ASSERT_EQ(all.size(), 67);
    EXPECT_EQ(KeyAction::byID().size(), 67);
    EXPECT_EQ(all.front().id, QStringLiteral("ui.preview"));
    EXPECT_EQ(all[5].id, QStringLiteral("ui.copy"));
    EXPECT_EQ(all[52].id, QStringLiteral("ui.menu"));
    EXPECT_EQ(all.back().id, QStringLiteral("ui.quit"));

    // The lookup is dereferenced unchecked, so this id has to stay in the table. The defaults are
    // compared as a list, which makes their order count.
    const KeyAction& erase = *KeyAction::byID().value(QStringLiteral("ui.deletePermanently"));
    EXPECT_EQ(erase.title(), QStringLiteral("Delete permanently"));
    EXPECT_EQ(erase.scope, KeyAction::Scope::list);
    EXPECT_EQ(erase.defaults,
        (QList<KeyStroke> {*KeyStroke::fromText(QStringLiteral("⇧#117")), *KeyStroke::fromText(QStringLiteral("⇧⌘#51")),
            *KeyStroke::fromText(QStringLiteral("⇧#100"))}));
    EXPECT_EQ(KeyAction::byID().value(QStringLiteral("ui.menu"))->modes, modes({AppMode::files, AppMode::sql}));
}

TEST(KeyAction, ModesFollowTheGroupExceptTheFilesOnlyListCommands)
{
    // Rows count from 1, so row 29 is element 28. A command inserted before one of these rows
    // shifts them, and the numbers must then follow.
    const QSet<int> filesOnlyRows {29, 34, 35, 36, 37, 38, 39};
    for (int row = 1; row <= 67; ++row) {
        const KeyAction& action = KeyAction::all()[row - 1];
        SCOPED_TRACE(action.id.toStdString());
        if (action.group == KeyAction::Group::lists) {
            EXPECT_EQ(action.modes,
                filesOnlyRows.contains(row) ? modes({AppMode::files}) : modes({AppMode::files, AppMode::sql}));
        }
        if (action.group == KeyAction::Group::application && action.id != QStringLiteral("ui.menu")) {
            EXPECT_EQ(action.modes, KeyAction::everywhere());
        }
    }
}

TEST(KeyAction, NoModeHasOneDefaultKeyTwice)
{
    QHash<KeyStroke, QStringList> owners;
    for (const KeyAction& action : KeyAction::all())
        for (const KeyStroke& stroke : action.defaults)
            owners[stroke].append(action.id);
    QStringList shared;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        shared.append(it.key().text());
        // One comparison of modes is enough only for exactly two owners; a third would need every
        // pair checked. A command listing the same key twice would also land here and fail, since
        // its modes intersect themselves.
        ASSERT_EQ(it.value().size(), 2) << it.key().text().toStdString();
        const QSet<AppMode> first = KeyAction::byID().value(it.value()[0])->modes;
        const QSet<AppMode> second = KeyAction::byID().value(it.value()[1])->modes;
        EXPECT_FALSE(first.intersects(second)) << it.key().text().toStdString();
    }
    // The hash yields its keys in no fixed order, so both lists are sorted before they are
    // compared.
    shared.sort();
    QStringList expected;
    for (const char* text :
        {"#99", "#118", "#96", "#98", "#100", "#117", "⌘#51", "⇧#36", "#36", "#76", "⌘r", "⌘d", "⇧⌘d"})
        expected.append(QString::fromUtf8(text));
    expected.sort();
    EXPECT_EQ(shared, expected);
}

TEST(KeyAction, OwnMenuItemsAreTheFindTabAndSettingsCommands)
{
    QStringList own;
    for (const KeyAction& action : KeyAction::all())
        if (action.ownMenuItem)
            own.append(action.id);
    // The ids are joined in table order, so this also fixes the order of these commands, not just
    // which ones they are.
    EXPECT_EQ(own.join(u' '),
        QStringLiteral("files.find preview.findNext preview.findPrevious tab.new tab.close "
                       "tab.files tab.sql tab.terminal tab.next tab.previous settings.open"));
}

TEST(KeyAction, NamedAppliesOneLevelOfAliases)
{
    const KeyAction* find = KeyAction::byID().value(QStringLiteral("files.find"));
    // The alias leads to the very same object as the real id, yet it is no key of the map, as the
    // last check shows.
    EXPECT_EQ(KeyAction::named(QStringLiteral("preview.find")), find);
    EXPECT_EQ(KeyAction::named(QStringLiteral("files.find")), find);
    EXPECT_EQ(KeyAction::named(QStringLiteral("no.such")), nullptr);
    EXPECT_FALSE(KeyAction::byID().contains(QStringLiteral("preview.find")));
}

TEST(KeyAction, GroupsReadTheirRawValues)
{
    EXPECT_EQ(quon::groupFromRawValue(QStringLiteral("application")), KeyAction::Group::application);
    EXPECT_EQ(quon::rawValue(KeyAction::Group::lists), QStringLiteral("lists"));
    EXPECT_EQ(quon::groupFromRawValue(QStringLiteral("Files")), std::nullopt);
    EXPECT_EQ(quon::appModeFromRawValue(QStringLiteral("terminal")), AppMode::terminal);
    EXPECT_EQ(quon::appModeFromRawValue(QStringLiteral("shell")), std::nullopt);
}
