/*
 * Runs small shell scripts in the place of a converter to check how a running tool is held, ended
 * and listened to. The first test goes through ImageConverter with an OperationControl and learns
 * the tool's process group from a file the script writes; the second calls ConverterRun directly
 * without a control.
 */
#include "core/convert/ConverterRun.h"
#include "ConvertFixtures.h"
#include "StreamText.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/convert/ImageConverter.h"
#include "core/ops/OperationControl.h"
#include "support/Eventually.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/ProcessGroup.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A stand-in for convert that notes its process group, writes part of its
// output, ignores SIGTERM and then waits.
QString stubbornTool(const TempDir& dir)
{
    // The empty loop leaves the last argument in $last, and ${last#*:} cuts a coder prefix such as
    // "png:" from it. The group file is written last, so once the test sees it, SIGTERM is already
    // ignored and the partial output exists.
    const QString tool = dir.write(u"tools/convert"_s,
        "#!/bin/sh\ntrap '' TERM\nfor last; do :; done\nprintf partial > \"${last#*:}\"\n"
        "echo $$ > \"$QUON_GROUP_FILE\"\nwhile :; do sleep 1; done\n");
    ::chmod(FileName::encode(tool).constData(), 0755);
    return tool;
}

ImagePreset pngPreset()
{
    ImagePreset preset;
    preset.name = u"png"_s;
    preset.format = u"png"_s;
    return preset;
}

} // namespace

TEST(ConverterRun, PauseStopsTheGroupAndCancelEndsAToolThatIgnoresTerm)
{
    const TempDir dir;
    const QString png = dir.write(u"photos/a.png"_s, "\x89PNG\r\n\x1A\n rest");
    const QString groupFile = dir.file(u"group"_s);
    qputenv("QUON_GROUP_FILE", FileName::encode(groupFile));
    const auto control = std::make_shared<OperationControl>();
    QFuture<QStringList> work;
    {
        // The scope has ended before pause() is called, so the batch must take up the control
        // while convert() runs.
        const OperationControl::Scope scope(control);
        work = ImageConverter(stubbornTool(dir)).convert({png}, pngPreset());
    }
    // The shell creates the file before echo fills it. An empty file gives 0 here, and the wait
    // goes on.
    ASSERT_TRUE(eventually([&] { return test::fileContents(groupFile).trimmed().toInt() > 0; }));
    const int group = test::fileContents(groupFile).trimmed().toInt();
    control->pause();
    // T is a stopped process. With no R or S left, the script's sleep has been stopped too, not
    // just the shell.
    EXPECT_TRUE(eventually([&] {
        const QString states = groupStates(group);
        return states.contains(u'T') && !states.contains(u'R') && !states.contains(u'S');
    })) << (groupStates(group));
    EXPECT_EQ(control->snapshot().currentItem, png);
    // The cancel reaches a group that is still stopped and whose shell ignores SIGTERM.
    control->cancel();
    const BatchEnd end = settle(work);
    qunsetenv("QUON_GROUP_FILE");
    // Cancelled is no ConvertError, so settle() keeps it in `other`.
    ASSERT_TRUE(end.other);
    EXPECT_THROW(std::rethrow_exception(end.other), Cancelled);
    // Killed with its group; the orphaned sleep is reaped by init.
    EXPECT_TRUE(eventually([&] { return groupStates(group).remove(u'Z').isEmpty(); })) << groupStates(group);
    // No partial output, no private folder.
    EXPECT_EQ(namesIn(dir.file(u"photos"_s)), QStringList {u"a.png"_s});
}

TEST(ConverterRun, KeepsAtMost64KiBOfAFloodOfMessages)
{
    const TempDir dir;
    const QString tool = dir.write(u"flood"_s, "#!/bin/sh\nyes 'warning: page damaged' | head -c 3000000\nexit 1\n");
    ::chmod(FileName::encode(tool).constData(), 0755);
    Subprocess::Options options;
    options.program = tool;
    const ConverterRun::Result result = ConverterRun::run(options, nullptr);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.output.size(), ConverterRun::outputLimit);
    // The beginning is kept, not the end. A line has 22 characters, and the last 65,536 of
    // 3,000,000 would start at 2,934,464, which is 16 characters into a line.
    EXPECT_TRUE(result.output.startsWith(u"warning: page damaged\n"_s));
}
