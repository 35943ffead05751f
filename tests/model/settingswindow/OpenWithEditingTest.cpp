/*
 * Edits the “open with” rules and the external editors through RuleEditing and EditorEditing, and
 * checks the lists that result. Both work on an AppSettings and find their entry by id, so an id
 * that is not in the list changes nothing. Rules are mostly checked by reading the settings file
 * again, editors through the live settings. The static helpers, such as titles, previews and
 * suggestions, are tested on values made on the spot.
 */
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/settingswindow/EditorEditing.h"
#include "model/settingswindow/RuleEditing.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// A settings store of its own, and what reading its file back finds.
struct PrivateSettings {
    // The order of these three matters: the file lies in the directory and the settings work on
    // the defaults, so each is built from the one before and destroyed ahead of it.
    test::TempDir dir;
    UserDefaults defaults {dir.path() + u"/settings.json"_s};
    AppSettings settings {defaults};

    QList<FileTypeApps> storedRules() const
    {
        // A second UserDefaults on the same path sees just what has reached the file, so a change
        // held only in memory would fail the tests that use this.
        UserDefaults reread(defaults.filePath());
        return AppSettings(reread).fileTypeApps();
    }
};

FileTypeApps rule(const QStringList& extensions, const QStringList& apps)
{
    // Each call makes a new id, so two rules with the same contents still count as different ones.
    return {QUuid::createUuid(), extensions, apps};
}

QList<QUuid> ids(const QList<FileTypeApps>& rules)
{
    QList<QUuid> out;
    for (const FileTypeApps& each : rules)
        out << each.id;
    return out;
}

TEST(RuleEditing, AddingAndRemovingRulesStoresThemAndSaysWhatToSelectNext)
{
    PrivateSettings store;
    RuleEditing editing(store.settings);
    const QUuid added = editing.addRule();
    ASSERT_EQ(store.storedRules().size(), 1);
    EXPECT_EQ(store.storedRules().first().id, added);
    EXPECT_TRUE(store.storedRules().first().extensions.isEmpty());
    EXPECT_EQ(editing.removeRule(added), OpenWithChoice::text()); // the only rule
    EXPECT_TRUE(store.storedRules().isEmpty());

    const FileTypeApps a = rule({u"a"_s}, {}), b = rule({u"b"_s}, {}), c = rule({u"c"_s}, {});
    struct Case {
        const char* name;
        QUuid removed;
        std::optional<OpenWithChoice> next;
        QList<QUuid> left;
    } cases[] = {
        {"the middle one: the rule that took its place", b.id, OpenWithChoice::ruleWith(c.id), {a.id, c.id}},
        {"the last one: the new last", c.id, OpenWithChoice::ruleWith(b.id), {a.id, b.id}},
        {"one not in the list: nothing", QUuid::createUuid(), std::nullopt, {a.id, b.id, c.id}},
    };
    // Removing b from a, b, c selects c, which now stands at index 1 where b was. Removing c
    // leaves index 2 past the end, so the choice falls back to b, the new last. An unknown id
    // returns no choice at all, unlike the only rule above, whose removal selects the text entry.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // The list is written afresh for each case, as the case before may have removed a rule
        // from it.
        store.settings.setFileTypeApps({a, b, c});
        EXPECT_EQ(editing.removeRule(each.removed), each.next);
        EXPECT_EQ(ids(store.storedRules()), each.left);
    }
}

// A stored list may hold two rules with one id: edits reach the first, as the menu does.
TEST(RuleEditing, EditsFindTheirRuleByIdAndAGoneRuleTakesNone)
{
    PrivateSettings store;
    RuleEditing editing(store.settings);
    FileTypeApps first = rule({u"jpg"_s}, {u"/x/viewer.desktop"_s});
    // The copy keeps the id, which gives the two rules with one id that this test needs.
    FileTypeApps twin = first;
    twin.extensions = {u"png"_s};
    store.settings.setFileTypeApps({first, twin});

    // Commas, semicolons and spaces all separate. Dots at either end are dropped, letters are
    // lower-cased and repeats are skipped: “.JPG” becomes jpg, the later “JPG” is then a
    // duplicate, and “.Tif.” becomes tif.
    editing.setExtensions(first.id, u".JPG, jpeg;JPG  .Tif."_s);
    EXPECT_EQ(editing.rule(first.id)->extensions, QStringList({u"jpg"_s, u"jpeg"_s, u"tif"_s}));
    EXPECT_EQ(store.storedRules().at(1).extensions, QStringList {u"png"_s});

    const QList<FileTypeApps> before = store.settings.fileTypeApps();
    const QUuid gone = QUuid::createUuid();
    editing.setExtensions(gone, u"txt"_s);
    editing.addApp(gone, u"/x/a.desktop"_s);
    editing.moveApp(gone, u"/x/a.desktop"_s, 1);
    editing.removeApp(gone, u"/x/a.desktop"_s);
    EXPECT_EQ(store.settings.fileTypeApps(), before);
    EXPECT_FALSE(editing.rule(gone));
}

TEST(RuleEditing, ApplicationsAreAddedOnceAndMoveOnlyWithinTheList)
{
    PrivateSettings store;
    RuleEditing editing(store.settings);
    const FileTypeApps made = rule({u"jpg"_s}, {});
    store.settings.setFileTypeApps({made});
    const QString a = u"/x/a.desktop"_s, b = u"/x/b.desktop"_s, c = u"/x/c.desktop"_s;
    // The second a is ignored and does not move the first one to the end, so the list is a, b, c.
    for (const QString& app : {a, b, a, c})
        editing.addApp(made.id, app);
    const auto apps = [&] { return store.storedRules().first().apps; };
    EXPECT_EQ(apps(), QStringList({a, b, c}));

    struct Case {
        QString app;
        int step;
        QStringList after;
    } moves[] = {
        {a, -1, {a, b, c}}, // the first up
        {c, +1, {a, b, c}}, // the last down
        {u"/x/none.desktop"_s, 1, {a, b, c}},
        {b, -1, {b, a, c}},
        {b, +1, {a, b, c}},
    };
    // The moves build on each other, with no reset between them: b goes up to give b, a, c, and
    // the last move brings it back down. A step past either end, or for an application that is not
    // in the list, leaves the order alone.
    for (const Case& move : moves) {
        editing.moveApp(made.id, move.app, move.step);
        EXPECT_EQ(apps(), move.after) << move.app.toStdString() << " " << move.step;
    }
    editing.removeApp(made.id, b);
    EXPECT_EQ(apps(), QStringList({a, c}));
}

// GIO lists a user's copy of an entry and the system's under one desktop id.
TEST(RuleEditing, SuggestionsTakeTheFirstOfEachDesktopIdLeaveOutTheRulesOwnAndSortByName)
{
    const QList<InstalledApp> registered = {
        {u"viewer.desktop"_s, u"viewer"_s, u"/home/u/.local/share/applications/viewer.desktop"_s, {}, false},
        {u"viewer.desktop"_s, u"Viewer (system)"_s, u"/usr/share/applications/viewer.desktop"_s, {}, false},
        {u"gimp.desktop"_s, u"GIMP"_s, u"/usr/share/applications/gimp.desktop"_s, {}, false},
        {u"eog.desktop"_s, u"Image Viewer"_s, u"/usr/share/applications/eog.desktop"_s, {}, false},
        {u"other.desktop"_s, u"Image viewer"_s, u"/usr/share/applications/other.desktop"_s, {}, false},
    };
    // The copy listed first stands for its desktop id, so that entry sorts under “viewer” and
    // comes last. The order of the registered list therefore decides which path is offered.
    EXPECT_EQ(RuleEditing::suggestions(rule({u"jpg"_s}, {}), registered),
        QStringList({u"/usr/share/applications/gimp.desktop"_s, u"/usr/share/applications/eog.desktop"_s,
            u"/usr/share/applications/other.desktop"_s, u"/home/u/.local/share/applications/viewer.desktop"_s}));
    // The rule holds the first copy: the second is no suggestion either.
    EXPECT_EQ(RuleEditing::suggestions(rule({u"jpg"_s},
                                           {u"/home/u/.local/share/applications/viewer.desktop"_s,
                                               u"/usr/share/applications/gimp.desktop"_s}),
                  registered),
        QStringList({u"/usr/share/applications/eog.desktop"_s, u"/usr/share/applications/other.desktop"_s}));
    // A rule without extensions gets no suggestions.
    EXPECT_TRUE(RuleEditing::suggestions(rule({}, {})).isEmpty());
}

TEST(RuleEditing, TheSidebarRowAndThePreviewOfARule)
{
    const FileTypeApps none = rule({}, {});
    EXPECT_FALSE(RuleEditing::title(none));
    EXPECT_EQ(RuleEditing::subtitle(none), u"0 apps"_s);
    // A dash stands for a separator. With no applications one separator is enough here, whereas
    // the preview of an empty editor list keeps two.
    EXPECT_EQ(RuleEditing::previewItems(none), QStringList({u"Default App"_s, u"-"_s, u"Edit This List…"_s}));
    EXPECT_EQ(RuleEditing::iconName(none), u"application-octet-stream"_s);

    const FileTypeApps two = rule({u"jpg"_s, u"jpeg"_s}, {u"/gone/a.desktop"_s, u"/gone/b b.desktop"_s});
    EXPECT_EQ(RuleEditing::title(two), u".jpg .jpeg"_s);
    EXPECT_EQ(RuleEditing::subtitle(two), u"2 apps"_s);
    EXPECT_EQ(RuleEditing::subtitle(rule({u"jpg"_s}, {u"/gone/a.desktop"_s})), u"1 app"_s);
    EXPECT_EQ(RuleEditing::iconName(two), u"image-jpeg"_s);
    // Desktop files that are gone are named by their files.
    EXPECT_EQ(RuleEditing::previewItems(two).mid(1),
        QStringList({u"-"_s, u"a.desktop"_s, u"b b.desktop"_s, u"-"_s, u"Edit This List…"_s}));
}

TEST(EditorEditing, EditorsChangeByIdAndTheEmptyListPreviewsTwoSeparators)
{
    PrivateSettings store;
    // Starts from an empty list, so that the indexes below count only the editors added here.
    store.settings.setEditors({});
    EditorEditing editing(store.settings);
    EXPECT_EQ(EditorEditing::previewItems({}).mid(1), QStringList({u"-"_s, u"-"_s, u"Edit This List…"_s}));

    editing.addTerminalCommand();
    editing.addApp(u"/nowhere/ed.desktop"_s);
    // Unlike a rule, the editor list takes the same application twice, as two entries told apart
    // only by their ids.
    editing.addApp(u"/nowhere/ed.desktop"_s);
    QList<ExternalEditor> editors = store.settings.editors();
    ASSERT_EQ(editors.size(), 3);
    EXPECT_EQ(editors.at(0).name, u"New Editor"_s);
    EXPECT_EQ(editors.at(0).kind, ExternalEditor::Kind::terminal);
    EXPECT_TRUE(editors.at(0).target.isEmpty());
    EXPECT_EQ(editors.at(1).name, editors.at(2).name);
    EXPECT_EQ(editors.at(1).target, u"/nowhere/ed.desktop"_s);
    EXPECT_NE(editors.at(1).id, editors.at(2).id);

    const QUuid terminal = editors.at(0).id;
    editing.setName(terminal, u"Helix & co\tx"_s);
    editing.setTarget(terminal, u"hx"_s);
    editing.move(terminal, -1); // already first
    editing.move(terminal, +1);
    // editors is still the list read before the moves, so at(2) is the second ed.desktop entry.
    // The terminal command has just gone from first to second, and with this removal the list is
    // ed.desktop, then the terminal command.
    editing.remove(editors.at(2).id);
    editing.setName(QUuid::createUuid(), u"nobody"_s);
    editing.move(QUuid::createUuid(), 1);
    editors = store.settings.editors();
    ASSERT_EQ(editors.size(), 2);
    EXPECT_EQ(editors.at(1).id, terminal);
    EXPECT_EQ(editors.at(1).name, u"Helix & co\tx"_s);
    EXPECT_EQ(editors.at(1).target, u"hx"_s);
    // Skips the first item and the separator after it. The ampersand and the tab in the name come
    // through unchanged.
    EXPECT_EQ(EditorEditing::previewItems(editors).mid(2, 2), QStringList({u"ed.desktop"_s, u"Helix & co\tx"_s}));

    editing.restoreDefaults();
    editors = store.settings.editors();
    ASSERT_FALSE(editors.isEmpty());
    const auto vim = std::find_if(editors.begin(), editors.end(), [](const ExternalEditor& editor) {
        return editor.kind == ExternalEditor::Kind::terminal && editor.name == u"Vim"_s;
    });
    // Has to stop the test on failure, since the next line dereferences the iterator.
    ASSERT_NE(vim, editors.end());
    EXPECT_EQ(vim->target, u"vim"_s);
}

} // namespace
} // namespace quon
