#include "core/fs/FreeSpace.h"
#include "support/CoreApplication.h"
#include "support/Shell.h"
#include "support/TmpfsMount.h"

#include <gtest/gtest.h>

namespace quon {
namespace {

// df's own figure for the folder's volume, in bytes.
qint64 dfAvailable(const QString& folder)
{
    const test::ShellResult df = test::shell(u"df -B1 --output=avail " + test::shellQuote(folder) + u" | tail -n 1");
    EXPECT_EQ(df.status, 0) << df.output.toStdString();
    return df.output.trimmed().toLongLong();
}

TEST(FreeSpaceTest, MatchesDfWithinOneBlock)
{
    // A volume of its own, so no other writer moves the figure between the reads.
    const test::TmpfsMount volume("tmpfs", "size=8m");
    ASSERT_TRUE(volume.mounted()) << volume.error().toStdString();
    test::shell(u"head -c 3000000 /dev/zero > " + test::shellQuote(volume.file(u"filler"_qs)));

    auto read = FreeSpace::read(volume.path());
    const std::optional<qint64> ours = test::settled(read).result();
    ASSERT_TRUE(ours);
    const qint64 block = test::shell(u"stat -f -c %S " + test::shellQuote(volume.path())).output.trimmed().toLongLong();
    ASSERT_GT(block, 0);
    EXPECT_LE(std::abs(*ours - dfAvailable(volume.path())), block);
    EXPECT_LT(*ours, 8 * 1024 * 1024 - 3000000 + block);
}

TEST(FreeSpaceTest, AFolderThatCannotBeReadHasNoFigure)
{
    EXPECT_EQ(FreeSpace::readBlocking(u"/nonexistent/quondeck"_qs), std::nullopt);
}

} // namespace
} // namespace quon
