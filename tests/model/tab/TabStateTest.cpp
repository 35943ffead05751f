/*
 * Checks how a tab's state is stored as JSON and read back. A damaged required key rejects the
 * whole record, while a damaged panel costs just that panel. The last test builds a first tab from
 * the older single-window settings.
 */
#include "model/tab/TabState.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "support/TempDir.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Uses values that differ between the sides and leaves the right panel unset, so that swapped
// sides or a lost optional value would show.
TabState fullState()
{
    TabState state;
    state.mode = AppMode::sql;
    state.activeIsLeft = false;
    PanelSavedState left;
    left.path = u"/srv/a.zip"_s;
    left.inside = u"docs"_s;
    left.cursor = u"x.txt"_s;
    left.selected = {u"x.txt"_s, u"y.txt"_s};
    left.previewVisible = true;
    state.left = left;
    state.leftHome = u"/srv"_s;
    state.rightHome = u"/home/ann"_s;
    return state;
}

TEST(TabStateTest, RoundTripsThroughItsStoredForm)
{
    const TabState state = fullState();
    const QJsonObject stored = state.toJson();
    // The id is stored in upper case and without braces.
    EXPECT_EQ(stored.value(u"id"_s).toString(), state.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(stored.value(u"mode"_s).toString(), u"sql"_s);
    // A panel without a state is left out of the record entirely.
    EXPECT_FALSE(stored.contains(u"right"_s));
    EXPECT_EQ(TabState::fromJson(stored), state);
}

TEST(TabStateTest, ARecordWithABrokenRequiredKeyReadsAsNothing)
{
    const QJsonObject good = fullState().toJson();
    struct Case {
        const char* key;
        QJsonValue value;
    };
    // A null value stands for a missing key: the loop removes the key in that case and otherwise
    // replaces its value with one of the wrong type or content.
    const Case cases[] = {
        {"id", QJsonValue(u"not a uuid"_s)},
        {"id", QJsonValue()},
        {"mode", QJsonValue(u"preview"_s)},
        {"activeIsLeft", QJsonValue(u"yes"_s)},
        {"leftHome", QJsonValue(3)},
        {"rightHome", QJsonValue()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        QJsonObject broken = good;
        if (c.value.isNull())
            broken.remove(QString::fromLatin1(c.key));
        else
            broken.insert(QString::fromLatin1(c.key), c.value);
        EXPECT_EQ(TabState::fromJson(broken), std::nullopt);
    }
    // The text "[]" is a JSON string and not an object, so it is rejected before any key matters.
    EXPECT_EQ(TabState::fromJson(QJsonValue(u"[]"_s)), std::nullopt);
}

TEST(TabStateTest, AnUnreadablePanelRecordLeavesThatSideWithoutOne)
{
    QJsonObject stored = fullState().toJson();
    // The path is a number here, which spoils the panel's record; the tab itself is still read,
    // with its home folders intact.
    stored.insert(u"left"_s, QJsonObject {{u"path"_s, 7}});
    const std::optional<TabState> read = TabState::fromJson(stored);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->left, std::nullopt);
    EXPECT_EQ(read->leftHome, u"/srv"_s);
}

TEST(TabStateTest, TheFirstTabComesFromTheSingleWindowKeys)
{
    test::TempDir dir;
    UserDefaults defaults(dir.file(u"Quondeck.json"_s));
    defaults.set(u"appMode"_s, u"terminal"_s);
    defaults.set(u"leftPath"_s, u"/l"_s);
    defaults.set(u"rightPath"_s, u"/r"_s);
    defaults.set(u"activeIsLeft"_s, false);
    // The left panel's sample is stored under the right side's key, so the right panel must come
    // back filled and the left one empty.
    defaults.setJson(u"right.state"_s, fullState().left->toJson());
    const AppSettings settings(defaults);

    const TabState state = TabState::legacy(settings, defaults);
    EXPECT_EQ(state.mode, AppMode::terminal);
    EXPECT_FALSE(state.activeIsLeft);
    EXPECT_EQ(state.left, std::nullopt);
    EXPECT_EQ(state.right, fullState().left);
    EXPECT_EQ(state.leftHome, u"/l"_s);
    EXPECT_EQ(state.rightHome, u"/r"_s);

    // An unknown mode falls back to files here, whereas fromJson() refuses a record with one.
    defaults.set(u"appMode"_s, u"bogus"_s);
    EXPECT_EQ(TabState::legacy(settings, defaults).mode, AppMode::files);
}

} // namespace
} // namespace quon
