/*
 * Checks which commands the keyboard page's search keeps and how a stroke is worded on a key cap.
 * matching() compares the query with titles and with the keys a command has at the moment, and
 * returns the hits grouped in sections. The helper reduces these to ids, so that a whole result
 * can be compared at once.
 */
#include "model/settingswindow/KeyboardSections.h"
#include "KeyboardFixture.h"
#include "support/PrintQString.h"

namespace quon {
namespace {

using namespace Qt::StringLiterals;
using Group = KeyAction::Group;

// The ids the search keeps, section by section.
QList<QStringList> found(const Keymap& keymap, const QString& filter)
{
    QList<QStringList> out;
    for (const KeyboardSections::Section& section : KeyboardSections::matching(keymap, filter)) {
        QStringList ids;
        for (const KeyAction* action : section.actions)
            ids.append(action->id);
        out.append(ids);
    }
    return out;
}

TEST(KeyboardSections, TheSearchFindsTitlesAndCurrentKeys)
{
    test::KeymapOnFile file;
    const QList<QStringList> everything = found(file.keymap(), {});
    ASSERT_EQ(everything.size(), KeyboardSections::shownGroups().size());
    EXPECT_TRUE(everything.first().contains(u"ui.copy"_s));

    struct Case {
        const char* filter;
        std::optional<QList<QStringList>> ids; // none: every command
    };
    // Spaces and tabs around the query are dropped and case is ignored, so “ NEW TAB” with a tab
    // after it finds tab.new. A section without hits is left out altogether, which is why a query
    // that matches nothing expects an empty list and not a list of empty ones.
    const Case cases[] = {
        {"  \t ", std::nullopt},
        {"nothing is called this", QList<QStringList>()},
        {" NEW TAB\t", QList<QStringList> {{u"tab.new"_s}}},
        {"f5", QList<QStringList> {{u"ui.copy"_s}}}, // the SQL section, with another F5, is not shown
        {"ctrl+shift+p", QList<QStringList> {{u"git.pull"_s}}},
        {"ctrl+t", QList<QStringList> {{u"tab.new"_s}}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.filter);
        EXPECT_EQ(found(file.keymap(), QString::fromUtf8(each.filter)), each.ids.value_or(everything));
    }

    // The user's keys count, not the defaults they replaced.
    file.keymap().set({KeyStroke::code(101)}, u"tab.new"_s); // F9
    EXPECT_EQ(found(file.keymap(), u"ctrl+t"_s), QList<QStringList>());
    // Looks only for tab.new in the last section, so other commands that match f9 do not disturb
    // the check.
    EXPECT_TRUE(found(file.keymap(), u"f9"_s).last().contains(u"tab.new"_s));
    // A line break is part of the query.
    EXPECT_EQ(found(file.keymap(), u"f9\n"_s), QList<QStringList>());
}

TEST(KeyboardSections, KeyCapsReadAsTheMenusOfAFilesTab)
{
    using Modifier = KeyStroke::Modifier;
    EXPECT_EQ(KeyboardSections::capText(KeyStroke::character(u"k"_s, Modifier::command | Modifier::shift)),
        u"Ctrl+Shift+K"_s);
    EXPECT_EQ(KeyboardSections::capText(KeyStroke::character(u"+"_s)), u"+"_s);
    EXPECT_EQ(KeyboardSections::capText(KeyStroke::code(96)), u"F5"_s);
}

} // namespace
} // namespace quon
