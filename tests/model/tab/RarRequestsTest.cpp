#include "TabFixture.h"

#include "core/ops/OperationControl.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/RarRequests.h"
#include "support/Eventually.h"
#include "support/RarFixtures.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class RarRequestsTest : public TabFixture {
protected:
    RarRequestsTest()
    {
        for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s})
            dir.write(u"src/"_s + name, "1234");
        dir.mkdir(u"out"_s);
        settings.setRarBinary(rar.path());
    }

    // The tab's operation for this run, while it runs.
    std::shared_ptr<OperationControl> runningControl() const
    {
        // Null when nothing runs, so callers must check it before they cancel. The list is shared
        // by the whole program; the newest entry is taken as this tab's.
        const auto& running = OperationCenter::shared().running();
        return running.isEmpty() ? nullptr : running.last()->control();
    }

    RarStandIn rar;
};

TEST_F(RarRequestsTest, ProposesTheMarkedItemsAndTheOtherPanelsFolder)
{
    AppModel& tab = tabOn(dir.file(u"src"_s), dir.file(u"out"_s));
    mark(tab.left(), {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s});
    // The cursor rests on an unmarked file to show that marks take precedence: d.txt must not
    // appear among the paths.
    pick(tab.left(), u"d.txt"_s);
    tab.rar().requestRar(tab.left());
    const std::optional<RarRequest>& request = tab.rar().request();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->binary, rar.path());
    EXPECT_EQ(
        request->paths, (QStringList {dir.file(u"src/a.txt"_s), dir.file(u"src/b.txt"_s), dir.file(u"src/c.txt"_s)}));
    ASSERT_EQ(request->entries.size(), 3);
    EXPECT_EQ(request->entries.at(2).name, u"c.txt"_s);
    EXPECT_EQ(request->directory, dir.file(u"out"_s));
    // Only the two ends of the proposed name are checked: the source folder's name with an
    // underscore, and the extension.
    EXPECT_TRUE(request->name.startsWith(u"src_"_s) && request->name.endsWith(u".rar"_s))
        << request->name.toStdString();
    EXPECT_EQ(request->options, settings.rarOptions());
}

TEST_F(RarRequestsTest, WithoutAToolSaysSoAndRaisesNothing)
{
    const ScopedEnv path("PATH", QByteArray("/nonexistent"));
    // Clearing PATH is not enough, since the lookup also tries fixed folders. If a tool is found
    // there, the failure expected below cannot occur.
    if (RarArchiver::locate(std::nullopt))
        GTEST_SKIP() << "a rar tool lies in a fixed folder of this machine";
    settings.setRarBinary(QString());
    AppModel& tab = tabOn(dir.file(u"src"_s), dir.file(u"out"_s));
    pick(tab.left(), u"a.txt"_s);
    tab.rar().requestRar(tab.left());
    EXPECT_FALSE(tab.rar().request());
    EXPECT_EQ(tab.failure(),
        u"rar was not found. Install RARLAB's rar command-line tool, or, with Quondeck closed, set its path as "
        u"“rarBinary” in "_s
            + UserDefaults::standardPath() + u'.');
}

TEST_F(RarRequestsTest, ACompressedArchiveIsSelectedWhereItLandsAndTheOptionsRemembered)
{
    // The left panel lists the folder the archive is written to, so that is where the cursor
    // should move, although the request comes from the right one.
    AppModel& tab = tabOn(dir.file(u"out"_s), dir.file(u"src"_s));
    tab.setActiveIsLeft(false);
    pick(tab.right(), u"b.txt"_s);
    tab.rar().requestRar(tab.right());
    ASSERT_TRUE(tab.rar().request());
    const RarRequest request = *tab.rar().request();
    const QString archive = dir.file(u"out/new.rar"_s);
    tab.rar().confirmRar(request, archive, RarArchiver::Options {3, false, false});
    // Confirming clears the proposal at once, before the operation has ended.
    EXPECT_FALSE(tab.rar().request());
    settle();

    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_EQ(settings.rarOptions(), (RarArchiver::Options {3, false, false}));
    ASSERT_EQ(rar.runs().size(), 1);
    // The chosen level 3 becomes -m3. The file is passed by its bare name, not its full path,
    // after the -- that ends the switches.
    EXPECT_EQ(rar.runs().first().arguments,
        (QStringList {u"-ma5"_s, u"-m3"_s, u"-cfg-"_s, u"-@"_s, u"a"_s, u"--"_s, archive, u"b.txt"_s}));
    EXPECT_EQ(cursorName(tab.left()), u"new.rar"_s);
    EXPECT_EQ(cursorName(tab.right()), u"b.txt"_s) << "the other panel keeps its cursor";
}

TEST_F(RarRequestsTest, AStopShowsNothingAndAFailureShowsRarsLastLines)
{
    rar.holdAfter(0);
    AppModel& tab = tabOn(dir.file(u"src"_s), dir.file(u"out"_s));
    pick(tab.left(), u"a.txt"_s);
    tab.rar().requestRar(tab.left());
    const QString archive = dir.file(u"out/stopped.rar"_s);
    tab.rar().confirmRar(*tab.rar().request(), archive, {});
    // Waits until the tool has really started; a cancel before that would test a different path.
    ASSERT_TRUE(eventually([&] { return !rar.runs().isEmpty(); }));
    ASSERT_TRUE(runningControl());
    runningControl()->cancel();
    settle();
    EXPECT_EQ(tab.failure(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(archive));

    rar.setStatus(10);
    QByteArray lines;
    for (int i = 1; i <= 8; ++i)
        lines += "line " + QByteArray::number(i) + "\n";
    rar.setOutput(lines);
    tab.rar().requestRar(tab.left());
    tab.rar().confirmRar(*tab.rar().request(), archive, {});
    settle();
    EXPECT_EQ(tab.failure(), u"rar exited with 10.\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8"_s);
    EXPECT_FALSE(QFileInfo::exists(archive));
}

} // namespace
} // namespace quon::test
