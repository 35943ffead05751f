// Moving into, through and out of archives with the real archive reader.
#include "PanelFixture.h"
#include "support/ArchiveFixtures.h"
#include "support/HostsOnLocalDisk.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

// A place in an archive is a pair: the archive file's path and a folder path inside it, empty at
// the archive's root. The tests check that pair through location() and the path shown to the user
// through path().
class PanelArchiveTest : public PanelFixture {
protected:
    // Served for the whole suite, so places on exampleHost can be listed here from paths under the
    // test's own folder.
    static void SetUpTestSuite() { serveHostsFromLocalDisk(); }
    static void TearDownTestSuite() { stopServingHosts(); }

    // Puts the cursor on `name` and presses Enter.
    void enter(PanelModel& panel, const QString& name)
    {
        const int row = rowOf(panel, name);
        // A missing name gives row -1. ASSERT in a helper returns from the helper alone, so the
        // calling test still runs on to its own checks.
        ASSERT_GE(row, 0) << name.toStdString();
        panel.reportSelection(row, {row});
        panel.activateSelection();
        settle(panel);
    }

    // value() gives a default entry for an index outside the rows, so a wrong cursor fails the
    // comparison instead of stopping the run.
    static QString cursorName(const PanelModel& panel) { return panel.entries().value(panel.selectedIndex()).name; }

    // Written while the fixture is constructed, after the base class has made dir, so each test
    // may delete or copy its own archive.
    const QString archive = sampleArchive(dir.path(), writtenFormats().front()); // t.zip
};

TEST_F(PanelArchiveTest, EnteringMovingInsideAndLeavingAnArchive)
{
    auto panel = makePanel();
    open(*panel, dir.path());

    enter(*panel, u"t.zip"_s);
    EXPECT_EQ(panel->location(), VirtualPath(archive, QString()));
    EXPECT_FALSE(panel->errorMessage());
    // Folders come before files here, and the dot in .profile doesn't hide it.
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"docs"_s, u".profile"_s, u"readme.txt"_s}));
    EXPECT_EQ(panel->path(), archive);
    EXPECT_FALSE(panel->writableFileSystem()) << "archives are read-only places";

    enter(*panel, u"docs"_s);
    EXPECT_EQ(panel->location(), VirtualPath(archive, u"docs"_s));
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"img"_s, u"a.txt"_s}));
    EXPECT_EQ(panel->path(), archive + u"/docs");
    enter(*panel, u"img"_s);
    EXPECT_EQ(panel->location(), VirtualPath(archive, u"docs/img"_s));

    // Up by the ".." row and by the command alike, the cursor on the folder just left.
    enter(*panel, u".."_s);
    EXPECT_EQ(panel->location(), VirtualPath(archive, u"docs"_s));
    EXPECT_EQ(cursorName(*panel), u"img"_s);
    // goUp() only starts the listing, so settle() has to follow; enter() does that itself.
    panel->goUp();
    settle(*panel);
    EXPECT_EQ(panel->location(), VirtualPath(archive, QString()));
    EXPECT_EQ(cursorName(*panel), u"docs"_s);

    // Out of the archive's root: its folder, the cursor on the archive file.
    enter(*panel, u".."_s);
    EXPECT_EQ(panel->location(), VirtualPath(dir.path()));
    EXPECT_EQ(cursorName(*panel), u"t.zip"_s);
}

TEST_F(PanelArchiveTest, AnArchiveThatWentAwayFallsBackToItsFolder)
{
    auto panel = makePanel();
    // Goes straight to an inner folder, without listing the archive's root first.
    panel->navigate(VirtualPath(archive, u"docs"_s));
    settle(*panel);
    ASSERT_EQ(panel->location(), VirtualPath(archive, u"docs"_s));

    // A folder the archive lacks is an error; the archive file still exists, so nothing falls back.
    panel->navigate(VirtualPath(archive, u"nowhere"_s), std::nullopt, false, true);
    settle(*panel);
    EXPECT_TRUE(panel->errorMessage());
    EXPECT_EQ(panel->location(), VirtualPath(archive, u"docs"_s));
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"img"_s, u"a.txt"_s}));

    ASSERT_TRUE(QFile::remove(archive));
    // Counts from here, so the check below sees the reload's own state changes and not those of
    // the earlier navigation.
    stateChanges = 0;
    panel->reload();
    settle(*panel);
    EXPECT_EQ(panel->location(), VirtualPath(dir.path()));
    EXPECT_EQ(panel->selectedIndex(), 0);
    // The fallback is silent: unlike the missing folder above, it leaves no error message, and the
    // cursor starts at the first row.
    EXPECT_FALSE(panel->errorMessage());
    EXPECT_GT(stateChanges, 0);
}

TEST_F(PanelArchiveTest, GoingUpFromTheRootOfALocalCopyReturnsToItsOrigin)
{
    const QString remote = dir.mkdir(u"remote"_s);
    ASSERT_TRUE(QFile::copy(archive, remote + u"/t.zip"));
    // The same zip lies in two places: `archive` plays the local copy, and this is where it is
    // said to come from.
    const VirtualPath origin(exampleHost, remote + u"/t.zip");
    auto panel = makePanel();
    panel->navigate(VirtualPath(exampleHost, remote));
    settle(*panel);

    // From here location() names the copy being read while path() shows the origin, so the two
    // differ on purpose.
    panel->enterArchiveCopy(archive, origin);
    settle(*panel);
    EXPECT_EQ(panel->location(), VirtualPath(archive, QString()));
    EXPECT_EQ(panel->path(), origin.display());
    EXPECT_FALSE(panel->savedState()) << "a copy is not worth restoring";

    enter(*panel, u"docs"_s);
    EXPECT_EQ(panel->path(), origin.display() + u"/docs");
    enter(*panel, u".."_s);
    // The first ".." leaves docs for the archive's root. This one leaves the archive, and must
    // lead to the remote folder rather than to dir, where the copy lies.
    enter(*panel, u".."_s);
    EXPECT_EQ(panel->location(), VirtualPath(exampleHost, remote));
    EXPECT_EQ(cursorName(*panel), u"t.zip"_s);
}

} // namespace
} // namespace quon::test
