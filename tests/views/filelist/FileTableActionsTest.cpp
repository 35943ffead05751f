/*
 * Checks how FileTableActions turns command ids into calls and selection reports into one of two
 * callbacks, and how WheelZoom turns wheel movement into zoom steps. The first two tests plug in
 * lambdas that append a short text to a list, so the list shows which callback ran and with which
 * arguments. The wheel test hands one running total by reference from call to call, so its lines
 * depend on their order.
 */
#include "model/filelist/FileTableActions.h"
#include "support/PrintQString.h"
#include "widgets/WheelZoom.h"

#include <gtest/gtest.h>

using namespace quon;

TEST(FileTableActions, DispatchesWholeCaseSensitiveIds)
{
    QStringList calls;
    FileTableActions actions;
    actions.copy = [&] { calls << QStringLiteral("copy"); };
    actions.deleteItems = [&] { calls << QStringLiteral("delete"); };
    actions.selectByMask
        = [&](bool adding, bool folders) { calls << QStringLiteral("mask %1%2").arg(adding).arg(folders); };
    actions.computeSize = [&](bool force) { calls << QStringLiteral("size %1").arg(force); };
    // Ids that match no list action end up here, and the returned value becomes the result of
    // perform(): ui.reread gives true, UI.copy gives false.
    actions.runCommand = [&](const QString& id) {
        calls << QStringLiteral("run ") + id;
        return id == u"ui.reread";
    };
    const auto mark = [&] { calls << QStringLiteral("markAndAdvance"); };
    const auto rename = [&] { calls << QStringLiteral("beginRename"); };
    struct Case {
        const char* id;
        bool used;
        const char* call;
    };
    // In "mask 01" the digits are the two flags: adding is 0, folders is 1. The last two rows
    // differ from ui.copy by case or by a suffix, so a case-blind or prefix match would record
    // "copy" instead of "run".
    const std::vector<Case> cases = {
        {"ui.copy", true, "copy"},
        {"sql.remove", true, "delete"},
        {"list.unmarkByMask.folders", true, "mask 01"},
        {"ui.size.again", true, "size 1"},
        {"ui.size", true, "size 0"},
        {"list.mark", true, "markAndAdvance"},
        {"list.rename", true, "beginRename"},
        {"ui.reread", true, "run ui.reread"},
        {"UI.copy", false, "run UI.copy"},
        {"ui.copy.more", false, "run ui.copy.more"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        EXPECT_EQ(actions.perform(QString::fromLatin1(c.id), mark, rename), c.used);
        EXPECT_EQ(calls, QStringList {QString::fromLatin1(c.call)});
    }

    const FileTableActions defaults; // every list id is still used up; others fall through
    EXPECT_TRUE(defaults.perform(
        QStringLiteral("list.rename"), [] {}, [] {}));
    EXPECT_TRUE(defaults.perform(
        QStringLiteral("ui.delete"), [] {}, [] {}));
    EXPECT_FALSE(defaults.perform(
        QStringLiteral("ui.reread"), [] {}, [] {}));
}

TEST(FileTableActions, ReportsByNameOnlyWhenAskedTo)
{
    FileTableActions actions;
    QStringList calls;
    actions.selectionChanged = [&](int cursor, const FileTableActions::Rows& rows) {
        calls << QStringLiteral("index %1 of %2").arg(cursor).arg(rows.size());
    };
    const auto name = [](int row) { return QStringLiteral("n%1").arg(row); };
    actions.report(2, {1, 2}, name);
    actions.selectionChangedByName
        = [&](const QString& cursor, const QSet<QString>& names, int, const FileTableActions::Rows&) {
              calls << cursor + QStringLiteral(" of %1").arg(names.size());
          };
    // Both callbacks are set by now, yet just one more entry is expected: the name callback
    // replaces the index one. Row 2 becomes "n2" through name().
    actions.report(2, {1, 2}, name);
    EXPECT_EQ(calls, (QStringList {QStringLiteral("index 2 of 2"), QStringLiteral("n2 of 2")}));
}

TEST(WheelZoom, StepsFromNotchesAndPreciseTravel)
{
    double travel = 0;
    EXPECT_EQ(WheelZoom::steps(120, false, false, travel), 1);
    EXPECT_EQ(WheelZoom::steps(-120, false, false, travel), -1);
    EXPECT_EQ(WheelZoom::steps(4, true, false, travel), 0); // too small: kept
    // 4 + 4 = 8 pays for one step and leaves 2, so a precise step costs 6.
    EXPECT_EQ(WheelZoom::steps(4, true, false, travel), 1);
    EXPECT_DOUBLE_EQ(travel, 2);
    EXPECT_EQ(WheelZoom::steps(-3, true, false, travel), 0); // a turn back drops the travel
    // Adding to the old rest would have given 2 - 3 = -1.
    EXPECT_DOUBLE_EQ(travel, -3);
    EXPECT_EQ(WheelZoom::steps(-30, true, true, travel), 0); // momentum
    EXPECT_EQ(WheelZoom::steps(0, true, false, travel), 0);
}
