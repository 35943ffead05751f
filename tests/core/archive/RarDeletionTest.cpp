#include "core/archive/ArchiveEditError.h"
#include "core/archive/ArchiveEditor.h"
#include "core/archive/RarArchiver.h"
#include "core/base/FileName.h"
#include "core/ops/Quarantine.h"
#include "support/ArchiveFixtures.h"
#include "support/FileContents.h"
#include "support/PrintQString.h"
#include "support/RarFixtures.h"
#include "support/ScopedEnv.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quon;
using quon::test::fileContents;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// The expected command line of one run. Order counts, because whole lists are compared: the
// command, -r if wanted, the switches, then the archive and the names. The -- ends the switches,
// so -notes is taken as a name, and -@ keeps @list from being read as a list file.
QStringList deleting(const QString& archive, const QStringList& names, bool recursive = false)
{
    QStringList arguments {u"d"_s};
    if (recursive)
        arguments << u"-r"_s;
    return arguments + QStringList {u"-idq"_s, u"-y"_s, u"-cfg-"_s, u"-@"_s, u"--"_s, archive} + names;
}

class RarDeletion : public testing::Test {
protected:
    void SetUp() override
    {
        // The names are chosen to trip a command line: a?.txt read as a pattern also matches
        // ab.txt, while -notes and @list start like a switch and a list file.
        archive = dir.file(u"t.rar"_s);
        test::rarWith(archive,
            {test::folderEntry(u"photos"_s), test::fileEntry(u"photos/a.jpg"_s, "a"), test::fileEntry(u"a?.txt"_s, "q"),
                test::fileEntry(u"ab.txt"_s, "b"), test::fileEntry(u"-notes"_s, "n"),
                test::fileEntry(u"@list"_s, "l")});
    }

    TempDir dir;
    test::RarStandIn rar;
    QString archive;
};

} // namespace

TEST_F(RarDeletion, RunsRarOnceForTheFilesAndTwiceForEachFolder)
{
    // The folder is named first, yet the files are expected together in the first run. The leading
    // slash of /-notes must be gone by the time the name reaches rar.
    ArchiveEditor::deleteEntries({u"photos"_s, u"/-notes"_s, u"@list"_s}, archive, rar.path());
    const QList<test::RarStandIn::Run> runs = rar.runs();
    ASSERT_EQ(runs.size(), 3);
    EXPECT_EQ(runs[0].arguments, deleting(archive, {u"-notes"_s, u"@list"_s}));
    // The contents go first, recursively, and the folder's own entry follows in a separate run.
    EXPECT_EQ(runs[1].arguments, deleting(archive, {u"photos/*"_s}, true));
    EXPECT_EQ(runs[2].arguments, deleting(archive, {u"photos"_s}));
}

TEST_F(RarDeletion, AFailingRunOfTheFolderItselfIsNoFailure)
{
    rar.setStatus(1);
    // No assertion is needed: an exception leaving this call fails the test by itself.
    ArchiveEditor::deleteEntries({u"photos"_s}, archive, rar.path());
    rar.setStatus(3);
    try {
        ArchiveEditor::deleteEntries({u"ab.txt"_s}, archive, rar.path());
        // Reached only if nothing was thrown; it also ends the test, so the checks further down
        // are not run.
        FAIL();
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::rarFailed(u"exit status 3"_s));
    }
    // Once the tool prints something, its text replaces the exit status in the error, without the
    // blank space and line breaks around it.
    rar.setOutput("\n  ERROR: cannot open t.rar  \n");
    try {
        ArchiveEditor::deleteEntries({u"ab.txt"_s}, archive, rar.path());
        FAIL();
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::rarFailed(u"ERROR: cannot open t.rar"_s));
    }
}

TEST_F(RarDeletion, RefusesNamesRarWouldReadAsPatternsBeforeAnyRun)
{
    try {
        // The entry a?.txt exists, but as a pattern it would take ab.txt along. The error names
        // both the requested entry and the other one that would be hit.
        ArchiveEditor::deleteEntries({u"a?.txt"_s}, archive, rar.path());
        FAIL();
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::rarPattern(u"a?.txt"_s, u"ab.txt"_s));
    }
    EXPECT_TRUE(rar.runs().isEmpty());
    EXPECT_THROW(ArchiveEditor::deleteEntries({u"pho*"_s}, archive, rar.path()), ArchiveEditError)
        << "a name that is no entry still matches the folder";
    EXPECT_TRUE(rar.runs().isEmpty());

    // The same name is accepted where the pattern matches nothing but itself: b.txt does not fit
    // a?.txt. The single run counted below also confirms that the refusals above started none.
    const QString alone = dir.file(u"alone.rar"_s);
    test::rarWith(alone, {test::fileEntry(u"a?.txt"_s, "q"), test::fileEntry(u"b.txt"_s, "b")});
    ArchiveEditor::deleteEntries({u"a?.txt"_s}, alone, rar.path());
    ASSERT_EQ(rar.runs().size(), 1);
    EXPECT_EQ(rar.runs().first().arguments, deleting(alone, {u"a?.txt"_s}));
}

TEST_F(RarDeletion, AnUpperCaseExtensionTakesTheRarRoadAndACbrIsRewritten)
{
    // The copies hold the same bytes as the archive, so only the file name can make the difference
    // between the two halves of this test.
    const QString upper = dir.file(u"T.RAR"_s);
    ASSERT_TRUE(QFile::copy(archive, upper));
    ArchiveEditor::deleteEntries({u"ab.txt"_s}, upper, rar.path());
    EXPECT_EQ(rar.runs().size(), 1);

    const QString comic = dir.file(u"t.cbr"_s);
    ASSERT_TRUE(QFile::copy(archive, comic));
    const QByteArray before = fileContents(comic);
    // Under the name t.cbr the deletion must end in unsupportedFormat, although a tool is passed
    // in.
    try {
        ArchiveEditor::deleteEntries({u"ab.txt"_s}, comic, rar.path());
        FAIL();
    } catch (const ArchiveEditError& error) {
        EXPECT_EQ(error, ArchiveEditError::unsupportedFormat(u"RAR"_s));
    }
    // The refusal has to leave the archive byte for byte as it was, with no working file beside
    // it. QDir::Hidden is needed because the names searched for begin with a dot.
    EXPECT_EQ(fileContents(comic), before);
    EXPECT_EQ(QDir(dir.path()).entryList({u".*.quon-*"_s}, QDir::Hidden | QDir::Files), QStringList());
}

TEST_F(RarDeletion, WithoutAToolNothingRuns)
{
    // PATH now leads only to the test's own folder, which holds no rar. If locate still finds one
    // elsewhere, the test could not show what happens without a tool.
    const test::ScopedEnv path("PATH", FileName::encode(dir.path()));
    if (RarArchiver::locate(std::nullopt))
        GTEST_SKIP() << "a rar tool lies in a fixed folder of this machine";
    // A configured folder named rar is no tool.
    const QString folder = dir.mkdir(u"bin/rar"_s);
    EXPECT_THROW(ArchiveEditor::deleteEntries({u"ab.txt"_s}, archive, folder), ArchiveEditError);
    EXPECT_TRUE(rar.runs().isEmpty());
}

TEST_F(RarDeletion, KeepsTheOriginMark)
{
    // The mark must be in place before the deletion. Where the file system cannot store it there
    // is nothing to keep, so the test is skipped.
    if (!Quarantine::apply(QByteArray("https://example.org/t.rar"), archive))
        GTEST_SKIP() << "no user attributes here";
    ArchiveEditor::deleteEntries({u"ab.txt"_s}, archive, rar.path());
    EXPECT_EQ(Quarantine::mark(archive), QByteArray("https://example.org/t.rar"));
}

TEST(RarDeletionWithRealRar, DeletesAFolderAndAFile)
{
    const std::optional<QString> real = test::realRar();
    if (!real)
        GTEST_SKIP() << "RARLAB's rar is not installed here (it is not free software)";
    const TempDir dir;
    const QString archive = dir.file(u"t.rar"_s);
    test::rarWith(archive,
        {test::folderEntry(u"photos"_s), test::fileEntry(u"photos/a.jpg"_s, "a"), test::fileEntry(u"ab.txt"_s, "b"),
            test::fileEntry(u"keep.txt"_s, "k")});
    // One call mixes a folder that has contents with a single file, so the real tool has to accept
    // both forms of the command line.
    ArchiveEditor::deleteEntries({u"photos"_s, u"ab.txt"_s}, archive, real);
    // bsdtar reads the result independently of the editor. The folder's own entry must be gone
    // too, or photos/ would be listed beside keep.txt.
    EXPECT_EQ(test::shell(u"bsdtar -tf "_s + test::shellQuote(archive)).output.trimmed(), u"keep.txt"_s);
}
