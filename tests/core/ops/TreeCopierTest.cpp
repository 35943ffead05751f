/*
 * Tests the copy of a single file, with the callback as the link between caller and copier: it
 * receives progress and error events, and its return value says whether to go on. Two tests copy
 * from a disk folder to a new folder under /dev/shm, one to the end and one stopped half way; the
 * third copies out of sysfs. The callbacks only gather numbers or answer, and the checks on bytes,
 * reports and leftovers follow once the copy has returned.
 */
#include "core/ops/TreeCopier.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <vector>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

bool sameDevice(const QString& a, const QString& b)
{
    struct stat first { };
    struct stat second { };
    // Both paths must answer to stat before their device numbers are compared; a failed stat gives
    // false.
    return ::stat(a.toUtf8().constData(), &first) == 0 && ::stat(b.toUtf8().constData(), &second) == 0
        && first.st_dev == second.st_dev;
}

} // namespace

TEST(TreeCopier, AByteCopyReportsProgressEachMebibyteAndAtTheEnd)
{
    TempDir dir;
    // /dev/shm is a tmpfs: copy_file_range refuses to reach it from the disk,
    // so a copy there goes by read and write.
    QTemporaryDir shm(u"/dev/shm/quontest-XXXXXX"_s);
    ASSERT_TRUE(shm.isValid());
    const QString into = shm.path();
    ASSERT_FALSE(sameDevice(dir.path(), into)) << "the test needs two devices";
    QByteArray data((7 << 19) + 5, Qt::Uninitialized); // 3.5 MiB and 5 bytes
    // Adding i / 4096 shifts the pattern by one for each 4 KiB, so blocks within a mebibyte all
    // differ: byte 0 is 0, byte 4096 is 1. A block lost, doubled or swapped there shows in the
    // comparison below.
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 7 + i / 4096);
    const QString source = dir.write(u"data"_s, data);
    std::vector<int64_t> progress;
    const bool copied = TreeCopier::copy(source, into + u"/data"_s, [&](const CopyEvent& event) {
        if (event.kind == CopyEvent::Kind::progress)
            progress.push_back(event.bytes);
        return event.kind != CopyEvent::Kind::error;
    });
    ASSERT_TRUE(copied);
    QFile copy(into + u"/data"_s);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), data);
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), data.size()) << "the last report covers the whole file";
    // One report at each full mebibyte, 1, 2 and 3, and the last at 3670021 bytes make four; the
    // upper bound leaves room for one more.
    EXPECT_GE(progress.size(), size_t(4));
    EXPECT_LE(progress.size(), size_t(5)) << "not one report per buffer";
    // The totals rise strictly, so the closing report must not repeat the one before it.
    for (size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i], progress[i - 1]);
    EXPECT_GE(progress.front(), 1 << 20);
}

TEST(TreeCopier, AByteCopyStoppedPartWayLeavesNothing)
{
    TempDir dir;
    QTemporaryDir shm(u"/dev/shm/quontest-XXXXXX"_s);
    ASSERT_TRUE(shm.isValid());
    const QString into = shm.path();
    const QString source = dir.write(u"data"_s, QByteArray(3 << 20, 'd'));
    int reports = 0;
    const bool copied = TreeCopier::copy(source, into + u"/data"_s, [&](const CopyEvent& event) {
        if (event.kind == CopyEvent::Kind::progress)
            ++reports;
        // The second report is answered with false, which stops the copy; a count that stays at 2
        // shows that no progress follows the stop.
        return reports < 2;
    });
    EXPECT_FALSE(copied);
    EXPECT_EQ(reports, 2);
    // Hidden names are listed as well, so a partial file under a dot name would be found too.
    EXPECT_TRUE(QDir(into).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_EQ(QFileInfo(source).size(), 3 << 20);
}

TEST(TreeCopier, AFileOfAPseudoFileSystemIsCopiedAsItReads)
{
    // sysfs tells 4096 bytes in no blocks, which looks like a file full of holes.
    const QString source = u"/sys/class/net/lo/address"_s;
    QFile original(source);
    if (!original.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "no loopback device in /sys";
    // What a plain read returns is the measure; a copy that went by the stated size and blocks
    // could hold zeros instead.
    const QByteArray expected = original.readAll();
    TempDir dir;
    ASSERT_TRUE(TreeCopier::copy(
        source, dir.file(u"address"_s), [](const CopyEvent& event) { return event.kind != CopyEvent::Kind::error; }));
    QFile copy(dir.file(u"address"_s));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), expected);
}
