/*
 * Checks that deleting entries from an archive rewrites it whole or leaves it exactly as it was.
 * Most tests build an archive, call ArchiveEditor::deleteEntries() and read the result back with
 * bsdtar or ArchiveHandle. The refusals compare the bytes with a copy taken beforehand, and
 * several also look for staging files left in the folder. The cases cover kept metadata, path
 * spelling, links, two edits at once, damaged input, a full disk, a change made mid-rewrite and
 * missing rights.
 */
#include "core/archive/ArchiveEditor.h"
#include "core/archive/ArchiveEditError.h"
#include "core/archive/ArchiveError.h"
#include "core/archive/ArchiveHandle.h"
#include "core/archive/ArchiveIndex.h"
#include "core/base/FileName.h"
#include "core/ops/FileOperationError.h"
#include "core/ops/Quarantine.h"
#include "support/ArchiveFixtures.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <atomic>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quon;
using quon::test::fileContents;
using quon::test::shell;
using quon::test::shellQuote;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// `bsdtar -tvf`'s names, sorted, without the trailing "/" of folders.
QStringList listing(const QString& archive)
{
    // Lists names only, one to a line, so this suits archives whose names hold no line break.
    const test::ShellResult result = shell(u"bsdtar -tf "_s + shellQuote(archive));
    EXPECT_EQ(result.status, 0) << result.output.toStdString();
    QStringList names;
    for (QString line : result.output.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.endsWith(u'/'))
            line.chop(1);
        names.append(line);
    }
    // Sorting makes the comparison independent of the order in the archive.
    names.sort();
    return names;
}

// What `file` says of the archive's format and filters.
QString kindOf(const QString& archive)
{
    // Keeps the text up to the first comma, so that details after it, such as a version or a time,
    // don't count as a change of kind.
    return shell(u"file -b "_s + shellQuote(archive)).output.section(u',', 0, 0).trimmed();
}

QStringList stagingLeft(const QString& folder)
{
    // The names begin with a dot, so without the Hidden flag the list would be empty even when
    // something was left behind.
    return QDir(folder).entryList({u".*.quon-*"_s}, QDir::AllEntries | QDir::Hidden | QDir::System);
}

const test::ArchiveFormat tarFormat {"t.tar", {u"--format"_s, u"pax"_s}};
const test::ArchiveFormat zstFormat {"t.tar.zst", {u"--format"_s, u"gnutar"_s, u"--zstd"_s}};

// Adds a plain pax tar and a zstd one to the shared formats, so both an uncompressed and a
// compressed tar are rewritten.
std::vector<test::ArchiveFormat> everyFormat()
{
    std::vector<test::ArchiveFormat> formats = test::writtenFormats();
    formats.push_back(tarFormat);
    formats.push_back(zstFormat);
    return formats;
}

// Has no state of its own; it only carries the format, and each format becomes a test of its own.
class ArchiveRewrite : public testing::TestWithParam<test::ArchiveFormat> { };

} // namespace

// Sets a mode, a group and a mark before the deletion and looks for each afterwards. A rewrite
// puts a new file in the old one's place, so these would be lost unless carried over.
TEST_P(ArchiveRewrite, DeletesAFolderAndFilesKeepingFormatModeGroupAndMark)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), GetParam());
    ASSERT_EQ(::chmod(FileName::encode(archive).constData(), 0640), 0);
    const bool root = test::isRoot();
    if (root) {
        // An owner of -1 leaves the owner as it is. Giving a file to a group one isn't in takes
        // root, so this part is skipped for other users.
        ASSERT_EQ(::chown(FileName::encode(archive).constData(), uid_t(-1), 65534), 0);
    }
    // True only if the mark could be set and read back; where it can't be, the later check of the
    // mark is left out.
    const bool marked
        = Quarantine::apply(QByteArray("https://example.org/t"), archive) && Quarantine::mark(archive).has_value();
    const QString kind = kindOf(archive);

    ArchiveEditor::deleteEntries({u"docs/img"_s, u"readme.txt"_s, u".profile"_s}, archive, std::nullopt);

    // Deleting docs/img takes what lies below it too, while its parent and its sibling a.txt stay.
    EXPECT_EQ(listing(archive), (QStringList {u"docs"_s, u"docs/a.txt"_s}));
    EXPECT_EQ(kindOf(archive), kind);
    struct stat info { };
    ASSERT_EQ(::stat(FileName::encode(archive).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(info.st_gid, 65534u);
    }
    if (marked) {
        EXPECT_EQ(Quarantine::mark(archive), QByteArray("https://example.org/t"));
    }
    EXPECT_EQ(stagingLeft(dir.path()), QStringList());
    // The kept entry's data came through whole.
    EXPECT_EQ(shell(u"bsdtar -xOf "_s + shellQuote(archive) + u" docs/a.txt"_s).output, u"alpha\n"_s);
}

INSTANTIATE_TEST_SUITE_P(Formats, ArchiveRewrite, testing::ValuesIn(everyFormat()), test::formatName);

// Paths are cleaned before they are compared: a leading slash, "./", "../" and a trailing slash
// don't matter. A name then matches whole or as a folder above, so docs takes docs/a.txt but not
// docsx.
TEST(ArchiveEditor, NormalisesPathsAndDeletesOnlyWholeNames)
{
    struct Case {
        QStringList paths;
        QStringList left;
    };
    // What the list shows when nothing goes. The paths that clean to nothing expect this, and must
    // not be taken to mean the whole archive.
    const QStringList all {u"docs"_s, u"docs/a.txt"_s, u"docsx"_s, u"docsx/c.txt"_s, u"x"_s};
    const Case cases[] = {
        {{u"docs"_s}, {u"docsx"_s, u"docsx/c.txt"_s, u"x"_s}},
        {{u"../x"_s}, {u"docs"_s, u"docs/a.txt"_s, u"docsx"_s, u"docsx/c.txt"_s}},
        {{u"/x"_s, u"x"_s}, {u"docs"_s, u"docs/a.txt"_s, u"docsx"_s, u"docsx/c.txt"_s}},
        {{u"."_s, u""_s, u"/"_s}, all},
        {{u"docs/"_s, u"./docsx/c.txt"_s}, {u"docsx"_s, u"x"_s}},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const QString archive = dir.file(u"a.zip"_s);
        // A new archive for each case, since a deletion changes it.
        test::zipWith(archive,
            {test::folderEntry(u"docs/"_s), test::fileEntry(u"docs/a.txt"_s, "a"), test::folderEntry(u"docsx/"_s),
                test::fileEntry(u"docsx/c.txt"_s, "c"), test::fileEntry(u"x"_s, "x")});
        const QByteArray before = fileContents(archive);
        ArchiveEditor::deleteEntries(c.paths, archive, std::nullopt);
        EXPECT_EQ(listing(archive), c.left) << c.paths.join(u' ').toStdString();
        if (c.left == all) {
            EXPECT_EQ(fileContents(archive), before) << "nothing to delete touches nothing";
        }
    }
}

TEST(ArchiveEditor, TakesAwkwardNamesLiterally)
{
    // The byte E9 alone is not valid UTF-8. FileName keeps it apart from the properly encoded café
    // beside it, and deleting one must not take the other.
    const QString odd = FileName::decode(QByteArray("caf\xe9"));
    const QStringList names {
        odd, u"café"_s, u"a*"_s, u"ab"_s, u"?"_s, u"[x]"_s, u"x"_s, u"back\\slash"_s, u"new\nline"_s, u"new"_s};
    // Each name is deleted once from an archive that holds them all. Read as a pattern, a* would
    // take ab as well, ? and [x] would take x, and a name cut at its line break would take new.
    for (const QString& name : names) {
        const TempDir dir;
        const QString archive = dir.file(u"a.tar"_s);
        QJsonArray entries;
        for (const QString& each : names)
            entries.append(test::fileEntry(each, "1"));
        test::tarWith(archive, entries);
        ArchiveEditor::deleteEntries({name}, archive, std::nullopt);
        QStringList left = names;
        left.removeOne(name);
        QStringList listed;
        // Read directly and not through listing(), which splits at line breaks and sorts. Here the
        // kept entries must also be in their old order.
        ArchiveHandle reader(archive);
        while (const auto header = reader.nextHeader())
            listed.append(header->path);
        EXPECT_EQ(listed, left) << FileName::encode(name).toHex().toStdString();
    }
}

// The edit goes through to the file the link points at. Putting the new file at the link's own
// path would turn the link into a file and leave the real archive unchanged.
TEST(ArchiveEditor, ReplacesTheFileALinkNamesAndKeepsTheLink)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), test::writtenFormats().front());
    const QString link = dir.file(u"link.zip"_s);
    ASSERT_TRUE(QFile::link(archive, link));
    ArchiveEditor::deleteEntries({u"docs"_s}, link, std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(listing(archive), (QStringList {u".profile"_s, u"readme.txt"_s}));
}

// Each call deletes a different part of the same archive. If both started from the old content,
// the later one to finish would bring back what the other had deleted, so the edits must take
// turns.
TEST(ArchiveEditor, TwoDeletionsAtOnceBothTakeEffect)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), test::writtenFormats().front());
    std::thread other([&] { ArchiveEditor::deleteEntries({u"readme.txt"_s}, archive, std::nullopt); });
    ArchiveEditor::deleteEntries({u"docs"_s}, archive, std::nullopt);
    other.join();
    EXPECT_EQ(listing(archive), QStringList {u".profile"_s});
}

// In a tar a hard link holds only the name of an earlier entry, not its data. Deleting data while
// same is kept would leave same pointing at nothing, so that is refused; deleting the link itself
// is allowed.
TEST(ArchiveEditor, RefusesToLoseTheDataOfAKeptHardLink)
{
    const TempDir dir;
    const QString archive = dir.file(u"a.tar"_s);
    test::tarWith(archive, {test::fileEntry(u"data"_s, "payload"), test::hardLinkEntry(u"same"_s, u"data"_s)});
    const QByteArray before = fileContents(archive);
    try {
        ArchiveEditor::deleteEntries({u"data"_s}, archive, std::nullopt);
        // Reached only if nothing was thrown. The archive is compared after the catch, so the
        // refusal has to come without a trace.
        FAIL();
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::hardLinkTarget(u"same"_s, u"data"_s));
    }
    EXPECT_EQ(fileContents(archive), before);
    ArchiveEditor::deleteEntries({u"same"_s}, archive, std::nullopt);
    EXPECT_EQ(listing(archive), QStringList {u"data"_s});
}

// A second name for the same file would go on showing the old content after a replacement, so the
// edit is refused and both names still read alike.
TEST(ArchiveEditor, RefusesAnArchiveWithOtherHardLinks)
{
    const TempDir dir;
    const QString archive = test::sampleArchive(dir.path(), test::writtenFormats().front());
    ASSERT_EQ(::link(FileName::encode(archive).constData(), FileName::encode(dir.file(u"twin.zip"_s)).constData()), 0);
    EXPECT_THROW(ArchiveEditor::deleteEntries({u"docs"_s}, archive, std::nullopt), ArchiveEditError);
    EXPECT_EQ(fileContents(archive), fileContents(dir.file(u"twin.zip"_s)));
    // All six sample entries are still there; equal contents alone would not show that, as an edit
    // in place would change both names together.
    EXPECT_EQ(listing(archive).size(), 6);
}

TEST(ArchiveEditor, FormatNames)
{
    EXPECT_EQ(ArchiveEditor::formatName(u"/x/photos.zip"_s), u"ZIP"_s);
    // The last suffix counts, in capitals, so a.tar.gz is GZ and not TAR. Without a suffix the
    // file's own name is used as it stands.
    EXPECT_EQ(ArchiveEditor::formatName(u"/x/a.tar.gz"_s), u"GZ"_s);
    EXPECT_EQ(ArchiveEditor::formatName(u"/x/archive"_s), u"archive"_s);
}

// Only ? and * are wildcards, case doesn't matter, and * runs across slashes, so a* takes
// a/b/c.txt. Brackets and the backslash stand for themselves: [ab] matches only that very text,
// and a backslash does not escape the letter after it.
TEST(ArchiveEditor, MatchesTheWayRarReadsNames)
{
    struct Case {
        const char16_t* name;
        const char16_t* pattern;
        bool matches;
    };
    const Case cases[] = {
        {u"ab.txt", u"a?.txt", true},
        {u"AB.TXT", u"a?.txt", true},
        {u"a/b/c.txt", u"a*", true},
        {u"ab", u"[ab]", false},
        {u"[ab]", u"[ab]", true},
        {u"a\\b", u"a\\b", true},
        {u"ab", u"a\\b", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveEditor::matches(QString::fromUtf16(c.name), QString::fromUtf16(c.pattern)), c.matches)
            << QString::fromUtf16(c.name).toStdString() << " " << QString::fromUtf16(c.pattern).toStdString();
}

// Bad input: each gives its text, and the archive stays byte for byte as it was
// with no staging file left beside it.
TEST(ArchiveEditor, BadArchivesLoseNothing)
{
    struct Case {
        const char* name;
        std::function<void(const QString& archive)> make;
    };
    const Case cases[] = {
        {"truncated.zip",
            [](const QString& archive) {
                test::zipWith(archive, {test::fileEntry(u"a"_s, QByteArray(50000, 'a')), test::fileEntry(u"b"_s, "b")});
                // A zip keeps its directory at the end of the file, so cutting it to 200 bytes
                // takes that away.
                QFile(archive).resize(200);
            }},
        {"encrypted.zip",
            [](const QString& archive) {
                const QString folder = QFileInfo(archive).path();
                QFile file(folder + u"/secret.txt"_s);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("secret");
                file.close();
                // The first run adds secret.txt under a password, the second adds hostname in the
                // clear; -j drops the folder from its name. The deletion therefore has a plain
                // entry to remove and an encrypted one to keep.
                ASSERT_EQ(shell(u"cd %1 && zip -q -P pw %2 secret.txt && zip -q %2 -j /etc/hostname"_s.arg(
                                    shellQuote(folder), shellQuote(archive)))
                              .status,
                    0);
            }},
        {"plain.zip",
            [](const QString& archive) {
                QFile file(archive);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("this is no archive at all\n");
            }},
        {"list.tar",
            [](const QString& archive) {
                QFile file(archive);
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                // An mtree list is text that libarchive can read as an archive, with contents=
                // naming a file on disk. It must be refused, or a rewrite could draw in data from
                // outside the archive.
                file.write("#mtree\n./passwd type=file contents=/etc/passwd\n");
            }},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        const QString archive = dir.file(QString::fromLatin1(c.name));
        c.make(archive);
        const QByteArray before = fileContents(archive);
        try {
            // The encrypted entry is kept, so its data must be read.
            ArchiveEditor::deleteEntries({u"hostname"_s, u"a"_s, u"passwd"_s}, archive, std::nullopt);
            ADD_FAILURE() << c.name << " was rewritten";
        } catch (const ArchiveError& error) {
            // Only ArchiveError is caught, so a failure of another type ends the test instead of
            // passing as a refusal.
            EXPECT_FALSE(error.description().isEmpty()) << c.name;
        }
        EXPECT_EQ(fileContents(archive), before) << c.name;
        EXPECT_EQ(stagingLeft(dir.path()), QStringList()) << c.name;
    }
}

TEST(ArchiveEditor, AFullDiskMidRewriteLosesNothing)
{
    // A compressed archive is compressed on a thread of its own: its failure
    // must end the rewrite just the same.
    for (const char* name : {"big.tar", "big.tar.gz"}) {
        // 256 KB hold one copy of the 150,000 bytes of noise but not two, which would need 300,000
        // of 262,144. The rewrite therefore starts and runs out of room on the way.
        const test::TmpfsMount small("tmpfs", "size=256k");
        ASSERT_TRUE(small.mounted()) << small.error().toStdString();
        const TempDir dir;
        // Noise that no compressor shrinks: the archive and its copy overfill the disk.
        QByteArray noise(150'000, '\0');
        uint64_t state = 1;
        for (qsizetype i = 0; i < noise.size(); ++i) {
            // A fixed seed gives the same noise on each run. The top byte is taken because the low
            // bits of such a generator repeat after short periods.
            state = state * 6364136223846793005u + 1442695040888963407u;
            noise[i] = char(state >> 56);
        }
        test::tarWith(dir.file(u"big.tar"_s), {test::fileEntry(u"small"_s, "s"), test::fileEntry(u"noise"_s, noise)});
        if (QByteArray(name).endsWith(".gz")) {
            // gzip replaces big.tar by big.tar.gz, the name the copy below looks for.
            ASSERT_EQ(shell(u"gzip -1 "_s + shellQuote(dir.file(u"big.tar"_s))).status, 0);
        }
        const QString archive = small.file(QString::fromLatin1(name));
        // The archive is built in the ordinary temporary folder and then copied, so that only the
        // finished file takes up room on the small disk.
        ASSERT_TRUE(QFile::copy(dir.file(QString::fromLatin1(name)), archive));
        const QByteArray before = fileContents(archive);
        try {
            ArchiveEditor::deleteEntries({u"small"_s}, archive, std::nullopt);
            ADD_FAILURE() << name;
        } catch (const ArchiveError& error) {
            // The error has to name the archive and the full disk for both forms, so the cause
            // must also come through from the compressing thread.
            EXPECT_EQ(error, ArchiveError::writeFailed(archive, ENOSPC)) << name;
        }
        EXPECT_EQ(fileContents(archive), before) << name;
        // Partly written staging files would keep the small disk full, so they must be gone as
        // well.
        EXPECT_EQ(stagingLeft(small.path()), QStringList()) << name;
    }
}

// A second thread waits for the staging file to appear, which shows that the rewrite has begun,
// and then appends to the archive. The editor has to notice before it puts its copy in place, or
// those bytes would be lost.
TEST(ArchiveEditor, AnArchiveReplacedMidRewriteIsKept)
{
    const TempDir dir;
    const QString archive = dir.file(u"big.tar.gz"_s);
    // 24 MiB of data that is slow to pack keep the rewrite going long enough for the other thread
    // to step in.
    QByteArray noise(24 << 20, '\0');
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 2654435761u) >> 13);
    dir.write(u"tree/noise"_s, noise);
    dir.write(u"tree/small"_s, "s");
    test::bsdtar({u"-czf"_s, archive, u"small"_s, u"noise"_s}, dir.file(u"tree"_s));
    std::atomic<bool> replaced = false;
    std::thread intruder([&] {
        // Looks every 2 ms and gives up after 2000 rounds, at least 4 seconds, so the thread ends
        // even if no staging file is ever seen.
        for (int i = 0; i < 2000 && stagingLeft(dir.path()).isEmpty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QFile file(archive);
        if (file.open(QIODevice::Append)) {
            file.write("more");
            replaced = true;
        }
    });
    try {
        ArchiveEditor::deleteEntries({u"small"_s}, archive, std::nullopt);
        ADD_FAILURE() << "the changed archive was replaced";
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::changedMeanwhile(archive));
    }
    intruder.join();
    // Makes sure the append really took place; without it the test would say nothing about a
    // change made mid-rewrite.
    ASSERT_TRUE(replaced);
    EXPECT_TRUE(fileContents(archive).endsWith("more"));
    EXPECT_EQ(stagingLeft(dir.path()), QStringList());
}

TEST(ArchiveEditor, AReadOnlyFolderOrSomeoneElsesArchiveIsLeftAlone)
{
    const TempDir dir;
    // Other users must be able to pass through the temporary folder to reach the archives, or the
    // wrong step would fail.
    ASSERT_EQ(::chmod(dir.bytes().constData(), 0755), 0);
    const QString folder = dir.mkdir(u"locked"_s);
    const QString archive = test::sampleArchive(folder, test::writtenFormats().front());
    const QString mine = dir.file(u"locked/mine.zip"_s);
    ASSERT_TRUE(QFile::copy(archive, mine));
    if (test::isRoot()) {
        // As root, the copy is given to user 65534 while the first archive stays root's, so there
        // is one archive of each kind to try.
        ASSERT_EQ(::chown(FileName::encode(mine).constData(), 65534, 65534), 0);
    }
    // Without write permission on the folder no staging file can be made in it, even for someone
    // who owns the archive.
    ASSERT_EQ(::chmod(FileName::encode(folder).constData(), 0555), 0);
    const QByteArray before = fileContents(archive);
    // The closure counts wrong outcomes and returns the number, so 0 means both deletions were
    // refused for the right reason.
    const int status = test::runUnprivileged([&] {
        int failures = 0;
        try {
            ArchiveEditor::deleteEntries({u"docs"_s}, mine, std::nullopt);
            ++failures;
        } catch (const ArchiveError& error) {
            // Ownership is no obstacle for this copy, so the folder's own refusal, EACCES, must be
            // what is reported.
            failures += error == ArchiveError::writeFailed(mine, EACCES) ? 0 : 1;
        }
        try {
            ArchiveEditor::deleteEntries({u"docs"_s}, archive, std::nullopt);
            ++failures;
        } catch (const ArchiveEditError& error) {
            // Not ours when run unprivileged; as ourselves the folder refuses.
            failures += error == ArchiveEditError::foreignArchive(archive) ? 0 : 1;
        } catch (const ArchiveError& error) {
            failures += error == ArchiveError::writeFailed(archive, EACCES) ? 0 : 1;
        }
        return failures;
    });
    ::chmod(FileName::encode(folder).constData(), 0755);
    EXPECT_EQ(status, 0);
    // The bytes are compared back in the test's own process, after the folder has been opened
    // again.
    EXPECT_EQ(fileContents(archive), before);
    EXPECT_EQ(stagingLeft(folder), QStringList());
}
