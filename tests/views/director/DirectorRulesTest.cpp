// The director's rules that need no program: which scenes run, how pictures are
// named, when a run is refused, its summary, and where the window goes.
#include "views/director/DirectorEnvironment.h"
#include "views/director/DirectorWaits.h"
#include "views/director/MenuDrivers.h"
#include "views/director/ScreenshotDirector.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

// Builds an environment from literal pairs. A variable left out stays unset, which the tests below
// tell apart from one set to an empty string; a name given twice would keep its last value.
DirectorEnvironment environmentWith(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QHash<QString, QString> values;
    for (const auto& [name, value] : variables)
        values.insert(QString::fromUtf8(name), QString::fromUtf8(value));
    return DirectorEnvironment(values);
}

// The variable is a comma-separated list whose parts are trimmed and whose empty parts are
// dropped: " hero,,help-git " names just "hero" and "help-git". One listed slot is enough to run a
// scene, as "new-thumbnails" does for a scene of two slots, and names compare with their case.
TEST(DirectorOnlyFilter, RunsTheScenesThatHaveAListedSlot)
{
    struct Case {
        std::optional<const char*> only;
        QStringList slotNames;
        bool runs;
    };
    const QStringList hero {u"hero"_qs};
    const QStringList git {u"help-git"_qs};
    const QStringList panels {u"help-panels"_qs};
    const QStringList thumbnails {u"help-thumbnails"_qs, u"new-thumbnails"_qs};
    const Case cases[] = {
        {std::nullopt, panels, true},
        {" hero,,help-git ", hero, true},
        {" hero,,help-git ", git, true},
        {" hero,,help-git ", panels, false},
        {"\thero\t", hero, true},
        // Commas and spaces alone name nothing: the filter is off.
        {" , ,, ", panels, true},
        {"", panels, true},
        {"no-such-slot", hero, false},
        {"new-thumbnails", thumbnails, true},
        {"HERO", hero, false},
        // Scene numbers are not names.
        {"1", hero, false},
    };
    for (const Case& c : cases) {
        // An absent `only` leaves the variable out altogether, so the unset case is tested apart
        // from the empty one.
        const DirectorEnvironment environment
            = c.only ? environmentWith({{"QUON_SHOTS_ONLY", *c.only}}) : environmentWith({});
        EXPECT_EQ(environment.passes(c.slotNames), c.runs)
            << (c.only ? *c.only : "(unset)") << " " << qPrintable(c.slotNames.join(u','));
    }
}

// The two totals are fixed numbers, so adding or removing a scene or a slot means changing them
// here too. With 49 names in 44 scenes, at least one scene has several slots.
TEST(DirectorOnlyFilter, TheCatalogueHoldsEveryScenesSlotsOnceAndTheBuiltScenesInItsOrder)
{
    const QList<QStringList>& catalogue = ScreenshotDirector::catalogue();
    ASSERT_EQ(catalogue.size(), 44);
    qsizetype slotNames = 0;
    for (const QStringList& scene : catalogue)
        slotNames += scene.size();
    EXPECT_EQ(slotNames, 49);
    qsizetype at = 0;
    for (const DirectorScene& scene : ScreenshotDirector::scenes()) {
        // The search starts just after the previous match, so the built scenes may skip catalogue
        // entries but not go back. A scene that is unknown or out of order gives -1, which is
        // below `at`; the assertion has to stop the test there, since -1 + 1 would start the
        // search again from the top.
        const qsizetype found = catalogue.indexOf(scene.slotNames, at);
        ASSERT_GE(found, at) << qPrintable(scene.slotNames.join(u','));
        at = found + 1;
    }
}

// The failed count is the length of the list, and the brackets stay even when it is empty.
TEST(DirectorSummary, CountsFilesAndFailedSlots)
{
    EXPECT_EQ(summaryLine(0, {}), u"done: 0 files, 0 failed []"_qs);
    EXPECT_EQ(summaryLine(4, {u"help-links"_qs, u"new-link-target"_qs}),
        u"done: 4 files, 2 failed [\"help-links\", \"new-link-target\"]"_qs);
}

// The language stands between the slot name and the extension, and is "en" when the variable is
// unset.
TEST(DirectorPictureNames, CarryTheRunsLanguage)
{
    EXPECT_EQ(environmentWith({{"QUON_SHOTS_LANG", "de"}}).picturePath(u"/out"_qs, u"help-panels"_qs),
        u"/out/help-panels.de.png"_qs);
    EXPECT_EQ(environmentWith({}).picturePath(u"/out"_qs, u"help-panels"_qs), u"/out/help-panels.en.png"_qs);
}

TEST(DirectorStartGuard, NeedsItsOwnStateAndConfigurationAndASafeLanguage)
{
    const char* state = "/tmp/run/state";
    const char* config = "/tmp/run/config";
    const QString needs = u"screenshot run needs QUON_STATE_DIR and its own XDG_CONFIG_HOME"_qs;
    const QString language = u"QUON_SHOTS_LANG must be 1 to 16 letters, digits, \"-\" or \"_\""_qs;
    struct Case {
        DirectorEnvironment environment;
        std::optional<QString> refusal;
    };
    // No value means that the run may start. An empty state folder counts as a missing one, while
    // the language may be unset but not empty. The last value has 17 letters, one more than
    // allowed. The rows with a bad language have good folders, so the language alone causes their
    // refusal.
    const Case cases[] = {
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", config}}), std::nullopt},
        {environmentWith({{"XDG_CONFIG_HOME", config}}), needs},
        {environmentWith({{"QUON_STATE_DIR", ""}, {"XDG_CONFIG_HOME", config}}), needs},
        {environmentWith({{"QUON_STATE_DIR", state}}), needs},
        // The user's own folder, however it is written, and a relative one, which falls back to it.
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", "/home/ann/.config"}}), needs},
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", "/home/ann/x/../.config/"}}), needs},
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", "config"}}), needs},
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", config}, {"QUON_SHOTS_LANG", "pt_BR"}}),
            std::nullopt},
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", config}, {"QUON_SHOTS_LANG", "../x"}}),
            language},
        {environmentWith({{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", config}, {"QUON_SHOTS_LANG", ""}}), language},
        {environmentWith(
             {{"QUON_STATE_DIR", state}, {"XDG_CONFIG_HOME", config}, {"QUON_SHOTS_LANG", "abcdefghijklmnopq"}}),
            language},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.environment.refusal(u"/home/ann"_qs), c.refusal)
            << qPrintable(c.environment.value(u"XDG_CONFIG_HOME"_qs).value_or(u"(unset)"_qs)) << " "
            << qPrintable(c.environment.language());
}

// Each coordinate is the area's start plus half of the space left over. In the last case x is 1440
// + (1920 - 1280) / 2 = 1760. In the third, (1440 - 1441) / 2 = -0.5 goes to -1, not 0. Only the
// top is held: in the second case y would be 25 - 12.5, above the area, and becomes 25.
TEST(DirectorWindowPlace, CentresInTheAvailableAreaWithHalvesAwayFromZero)
{
    struct Case {
        QSize size;
        QRectF available;
        QRect expected;
    };
    const Case cases[] = {
        // A panel of 25 at the top: y is 25 + 37.5.
        {{1280, 800}, {0, 25, 1440, 875}, {80, 63, 1280, 800}},
        // Taller than the area: its top at the area's top.
        {{1280, 900}, {0, 25, 1440, 875}, {80, 25, 1280, 900}},
        // Wider than the area: no clamping to the left edge.
        {{1441, 800}, {0, 0, 1440, 900}, {-1, 50, 1441, 800}},
        {{1280, 800}, {1440, 0, 1920, 1080}, {1760, 140, 1280, 800}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DirectorWaits::centred(c.size, c.available), c.expected);
}

// The length is given in seconds: 0.0005 is half a millisecond and becomes 0, and 1.9999 gives
// 1999 rather than 2000.
TEST(DirectorWindowPlace, PausesAreWholeMillisecondsCutTowardZero)
{
    EXPECT_EQ(DirectorWaits::pauseLength(0.0005).count(), 0);
    EXPECT_EQ(DirectorWaits::pauseLength(1.9999).count(), 1999);
    EXPECT_EQ(DirectorWaits::pauseLength(2.5).count(), 2500);
}

// Rows count from 0, so the third row is 2. With fewer rows it is the last one, and an empty menu
// still gives 0 rather than -1.
TEST(DirectorWindowPlace, TheColourMenuOpensAtTheThirdRowOrTheLast)
{
    for (const auto& [rows, row] : {std::pair {0, 0}, {1, 0}, {2, 1}, {3, 2}, {10, 2}})
        EXPECT_EQ(MenuDrivers::colourMenuRow(rows), row) << rows;
}

} // namespace
} // namespace quon
