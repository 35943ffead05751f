/*
 * Checks how AppSettings turns a JSON settings file into a sort and width layout for the left and
 * right panel and into a set of hidden columns, and which keys it writes when these change. A
 * SettingsStore loads its JSON while it is being constructed and logs every key written from then
 * on. The two loading tests read that log as it stands, to see what loading itself wrote. The
 * other two clear it first, so that it holds just the effect of the calls that follow.
 */
#include "SettingsStore.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using quon::AppSettings;
using quon::EntrySort;
using quon::PanelLayout;
using quon::PanelSide;
using quon::test::SettingsStore;

TEST(PanelLayouts, OlderAndSideKeysLoadAsEachSideFindsThem)
{
    struct Case {
        const char* json;
        PanelLayout left;
        PanelLayout right;
    };
    const QMap<QString, double> widths {{QStringLiteral("name"), 240.5}, {QStringLiteral("size"), 80}};
    // The fallback works key by key, not layout by layout: with a shared descending sort and a
    // "right.sortColumn" of "modified", the right side gets "modified" but still sorts descending.
    // A side key of the wrong type, such as "no" for a flag, counts as absent, so the shared key
    // or else the default applies. One width that is not a number drops the whole map. The column
    // name is not checked, so "bogus" loads as it is.
    const Case cases[] = {
        {R"({"sortColumn": "size", "sortAscending": false})", {QStringLiteral("size"), false, {}},
            {QStringLiteral("size"), false, {}}},
        {R"({"sortColumn": "size", "sortAscending": false, "right.sortColumn": "modified"})",
            {QStringLiteral("size"), false, {}}, {QStringLiteral("modified"), false, {}}},
        {R"({"left.sortAscending": "no", "sortAscending": false})", {QStringLiteral("name"), false, {}},
            {QStringLiteral("name"), false, {}}},
        {R"({"left.sortAscending": "no"})", {}, {}},
        {R"({"left.columnWidths": {"name": 240.5, "size": 80}, "right.columnWidths": {"name": "wide"}})",
            {QStringLiteral("name"), true, widths}, {}},
        {R"({"left.sortColumn": "bogus"})", {QStringLiteral("bogus"), true, {}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SettingsStore store(c.json);
        EXPECT_EQ(store.settings().layout(PanelSide::left), c.left);
        EXPECT_EQ(store.settings().layout(PanelSide::right), c.right);
        // A side key takes precedence over the shared one, so writing it during loading would cut
        // that side off from the shared key at the next start.
        for (const char* key : {"left.sortColumn", "right.sortColumn", "left.sortAscending", "right.sortAscending"})
            EXPECT_FALSE(store.written.contains(QString::fromUtf8(key)));
    }
}

TEST(PanelLayouts, HiddenColumnsLoadFromTheOlderShortSizesFlag)
{
    struct Case {
        const char* json;
        QSet<QString> hidden;
        bool shortSizes;
    };
    // Without a usable list the old flag picks which of the two size columns is hidden:
    // "shortSize" when it is off, "size" when it is on. A usable list wins, and shortSizes() then
    // follows the list, giving false for {"owner"} although the file says true. One element that
    // is not text makes the whole list unusable.
    const Case cases[] = {
        {"{}", {QStringLiteral("shortSize")}, false},
        {R"({"shortSizes": true})", {QStringLiteral("size")}, true},
        {R"({"shortSizes": true, "hiddenColumns": ["owner"]})", {QStringLiteral("owner")}, false},
        {R"({"hiddenColumns": ["owner", 3]})", {QStringLiteral("shortSize")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SettingsStore store(c.json);
        EXPECT_EQ(store.settings().hiddenColumns(), c.hidden);
        EXPECT_EQ(store.settings().shortSizes(), c.shortSizes);
        EXPECT_FALSE(store.written.contains(QStringLiteral("hiddenColumns")));
    }
}

TEST(PanelLayouts, RememberingWritesOnlyTheSideKeysItShould)
{
    SettingsStore store(R"({"left.columnWidths": {"name": 200}})");
    AppSettings& s = store.settings();
    int notified = 0;
    QObject::connect(&s, &AppSettings::layoutsChanged, [&notified] { ++notified; });
    store.written.clear();

    // The stored width of 200 must survive, since a sort change touches just the two sort keys of
    // its side.
    s.rememberSort(EntrySort(EntrySort::size), false, PanelSide::left);
    EXPECT_EQ(store.written, (QStringList {QStringLiteral("left.sortColumn"), QStringLiteral("left.sortAscending")}));
    EXPECT_EQ(
        s.layout(PanelSide::left), (PanelLayout {QStringLiteral("size"), false, {{QStringLiteral("name"), 200}}}));
    s.rememberSort(EntrySort(EntrySort::size), false, PanelSide::left); // unchanged, still written and notified
    EXPECT_EQ(notified, 2);

    store.written.clear();
    // Equal widths cause neither a write nor a signal, which is why the count below goes from 2 to
    // 3 and not to 4.
    s.rememberColumnWidths({{QStringLiteral("name"), 200}}, PanelSide::left);
    EXPECT_TRUE(store.written.isEmpty());
    s.rememberColumnWidths({{QStringLiteral("name"), 150}}, PanelSide::right);
    EXPECT_EQ(store.written, QStringList {QStringLiteral("right.columnWidths")});
    EXPECT_EQ(
        s.layout(PanelSide::right), (PanelLayout {QStringLiteral("name"), true, {{QStringLiteral("name"), 150}}}));
    EXPECT_EQ(notified, 3);

    // Take copies before reload(), which destroys the AppSettings that s refers to; s must not be
    // used after it.
    const PanelLayout left = s.layout(PanelSide::left);
    const PanelLayout right = s.layout(PanelSide::right);
    const AppSettings& next = store.reload();
    EXPECT_EQ(next.layout(PanelSide::left), left);
    EXPECT_EQ(next.layout(PanelSide::right), right);
}

TEST(PanelLayouts, TogglingAndShortSizesRewriteTheHiddenSetSorted)
{
    SettingsStore store;
    AppSettings& s = store.settings();
    store.written.clear();
    // The name column cannot be hidden, so the call is ignored without a write.
    s.toggleColumn(QStringLiteral("name"));
    EXPECT_TRUE(store.written.isEmpty());
    s.toggleColumn(QStringLiteral("owner"));
    // A QSet has no fixed order, so the array is compared in order to prove that the names are
    // sorted before they are written.
    EXPECT_EQ(store.file().value(QStringLiteral("hiddenColumns")).toArray(),
        (QJsonArray {QStringLiteral("owner"), QStringLiteral("shortSize")}));
    s.toggleColumn(QStringLiteral("owner"));
    EXPECT_EQ(s.hiddenColumns(), QSet<QString> {QStringLiteral("shortSize")});
    EXPECT_EQ(store.written.count(QStringLiteral("hiddenColumns")), 2);

    store.written.clear();
    // Swaps the two size columns in the hidden set, "shortSize" out and "size" in, and stores the
    // flag as well. Repeating the call changes nothing and writes nothing.
    s.setShortSizes(true);
    EXPECT_EQ(s.hiddenColumns(), QSet<QString> {QStringLiteral("size")});
    EXPECT_EQ(store.written, (QStringList {QStringLiteral("hiddenColumns"), QStringLiteral("shortSizes")}));
    EXPECT_TRUE(store.file().value(QStringLiteral("shortSizes")).toBool());
    store.written.clear();
    s.setShortSizes(true);
    EXPECT_TRUE(store.written.isEmpty());
}
