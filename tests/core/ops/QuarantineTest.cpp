/*
 * Sets, reads and refuses the mark that records where a file came from, using real files, folders,
 * links and mounts. Applying a mark answers true or false, and reading one back gives the bytes or
 * nothing, so most checks are a pair of the two calls. Some steps change owners or mount a file
 * system, which needs root, and one then drops to another user, because root is not held back by
 * permission bits.
 */
#include "core/ops/Quarantine.h"
#include "core/base/FileName.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quon::Quarantine;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// The length is given because the text holds a zero byte, at which a plain C string would end: 25
// characters of address, the zero and 0xFF make 27. The last byte is not valid UTF-8, so a round
// trip through text would show.
const QByteArray someMark("https://example.org/a.zip\0\xFF", 27);

QByteArray encoded(const QString& path)
{
    return quon::FileName::encode(path);
}

} // namespace

TEST(Quarantine, AppliedMarkReadsBackByteForByte)
{
    const TempDir dir;
    const QString file = dir.write(u"file"_s);
    const QString folder = dir.mkdir(u"folder"_s);
    EXPECT_EQ(Quarantine::mark(file), std::nullopt);
    EXPECT_EQ(Quarantine::mark(dir.file(u"missing"_s)), std::nullopt);
    for (const QString& item : {file, folder}) {
        EXPECT_TRUE(Quarantine::apply(someMark, item));
        EXPECT_EQ(Quarantine::mark(item), someMark);
    }
}

TEST(Quarantine, NoMarkTouchesNothing)
{
    const TempDir dir;
    const QString file = dir.write(u"file"_s);
    ASSERT_EQ(::chmod(encoded(file).constData(), 0444), 0);
    // An absent value and an empty one both mean that there is no mark to set, and both count as
    // success.
    for (const std::optional<QByteArray>& none : {std::optional<QByteArray>(), std::optional<QByteArray>(QByteArray())})
        EXPECT_TRUE(Quarantine::apply(none, file));
    EXPECT_EQ(Quarantine::mark(file), std::nullopt);
    struct stat st { };
    ASSERT_EQ(::stat(encoded(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST(Quarantine, RefusalsAreQuiet)
{
    const TempDir dir;
    const QString target = dir.write(u"target"_s);
    const QString link = dir.file(u"link"_s);
    const QString fifo = dir.file(u"fifo"_s);
    ASSERT_EQ(::symlink("target", encoded(link).constData()), 0);
    // An ordinary open of a FIFO waits for a peer, and there is none here, so apply has to refuse
    // without blocking.
    ASSERT_EQ(::mkfifo(encoded(fifo).constData(), 0644), 0);
    EXPECT_FALSE(Quarantine::apply(someMark, link));
    EXPECT_EQ(Quarantine::mark(target), std::nullopt) << "the link was followed";
    EXPECT_FALSE(Quarantine::apply(someMark, fifo));
    EXPECT_FALSE(Quarantine::apply(someMark, dir.file(u"missing"_s)));

    const quon::test::TmpfsMount noAttributes("ramfs", "");
    ASSERT_TRUE(noAttributes.mounted()) << noAttributes.error().toStdString();
    const QString plain = noAttributes.file(u"file"_s);
    // If creat fails it returns -1, and closing -1 fails too, so this one check covers both calls.
    ASSERT_EQ(::close(::creat(encoded(plain).constData(), 0644)), 0);
    EXPECT_FALSE(Quarantine::apply(someMark, plain));
    EXPECT_EQ(Quarantine::mark(plain), std::nullopt);
}

TEST(Quarantine, ReadOnlyFileOfOursIsMarkedAndStaysReadOnly)
{
    const TempDir dir;
    // The other user has to pass through the temporary folder to reach the files in it.
    ASSERT_EQ(::chmod(dir.bytes().constData(), 0755), 0);
    const QString ours = dir.write(u"ours"_s);
    const QString theirs = dir.write(u"theirs"_s);
    ASSERT_EQ(::chown(encoded(ours).constData(), 65534, 65534), 0);
    // The mode is set after the owner, since a change of owner may clear the set-group-ID bit.
    // That bit is part of the later comparison, so a mode restored without it would fail.
    ASSERT_EQ(::chmod(encoded(ours).constData(), 02444), 0);
    ASSERT_EQ(::chmod(encoded(theirs).constData(), 0444), 0);
    // Run as uid 65534, which owns `ours` but not `theirs`; the status names
    // the first check that failed.
    const int status = quon::test::runUnprivileged([&] {
        if (!Quarantine::apply(someMark, ours))
            return 1;
        if (Quarantine::mark(ours) != someMark)
            return 2;
        struct stat st { };
        if (::stat(encoded(ours).constData(), &st) != 0 || (st.st_mode & 07777) != 02444)
            return 3;
        // The mode 0444 lets this user read the file, so the empty answer means that no mark was
        // set and not that reading was denied.
        if (Quarantine::apply(someMark, theirs) || Quarantine::mark(theirs))
            return 4;
        return 0;
    });
    EXPECT_EQ(status, 0);
}

TEST(Quarantine, FetchedFileNamesItsOriginOnce)
{
    const TempDir dir;
    const QString fresh = dir.write(u"fresh"_s);
    const QString marked = dir.write(u"marked"_s);
    ASSERT_TRUE(Quarantine::apply(someMark, marked));

    const QUrl origin(u"sftp://ann@host:2222/home/ann/a b.txt"_s);
    Quarantine::markFetched(fresh, origin);
    Quarantine::markFetched(marked, origin);

    // The origin is stored in its encoded form, with the space as %20, and keeps the user and the
    // port. A file that already has a mark keeps the earlier one.
    EXPECT_EQ(Quarantine::mark(fresh), "sftp://ann@host:2222/home/ann/a%20b.txt");
    EXPECT_EQ(Quarantine::mark(marked), someMark);
}
