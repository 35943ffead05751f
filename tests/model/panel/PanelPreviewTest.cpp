/*
 * Checks the preview beside a panel: which file it shows, when it reads it, and how its view
 * options are kept. A cursor move starts a delay, and only the row on which the cursor rests is
 * looked at; an archived item is first copied to a scratch folder. Options are looked up in a
 * database off the event loop before the file appears. The preview publishes through its own
 * signal, apart from the panel's, so the tests count the two separately. Most cases wait with
 * rest, which turns the loop until nothing is pending.
 */
#include "PanelFixture.h"
#include "core/fs/PreviewMemory.h"
#include "core/fs/Scratch.h"
#include "model/preview/PreviewScratch.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"

#include <QDir>
#include <QFileInfo>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

class PanelPreviewTest : public PanelFixture {
protected:
    // The services hold plain pointers, so the settings and the memory have to live as long as the
    // panels made with them.
    PanelPreviewTest()
    {
        services.settings = &settings;
        services.previewMemory = &memory;
    }

    // A panel on the test folder with its preview shown and the cursor on `name`.
    std::unique_ptr<PanelModel> previewing(const QString& name)
    {
        auto panel = makePanel(EntrySort::name, true, services);
        open(*panel, dir.path(), name);
        // Shown only after the folder is open, so the first run already finds the cursor on the
        // wanted row.
        panel->preview().setVisible(true);
        return panel;
    }

    // Turns the loop past the settling delay, and on until the preview rests: no run
    // waits, recalls or fetches, the last change is out.
    static void rest(PanelModel& panel)
    {
        // 250 ms outlasts the 120 ms delay of an ordinary file. Items with the delay of a whole
        // second rely on the wait that follows. A failed assertion here leaves only this helper;
        // the calling test carries on.
        turnFor(std::chrono::milliseconds(250));
        ASSERT_TRUE(turnedUntil([&panel] { return panel.preview().settled() && !panel.preview().activity(); }));
        QCoreApplication::processEvents();
    }

    // The copies of previewed items that lie in the scratch folder now.
    static QStringList copyFolders()
    {
        return Scratch::leftovers(PreviewScratch::previewPrefix.toString(), Scratch::temporary(), 0);
    }

    // Declared before the memory, whose database lies in it: the folder exists before the database
    // is opened and is removed only after the memory is gone.
    TempDir stateDir;
    PreviewMemory memory {stateDir.file(u"state.sqlite"_s)};
    PanelServices services;
};

TEST_F(PanelPreviewTest, ZoomStepsSetsAndResetsTheScaleWithinItsBounds)
{
    auto panel = makePanel(EntrySort::name, true, services);
    settle(*panel);
    EXPECT_DOUBLE_EQ(panel->preview().scale(), 1);
    // Each step multiplies or divides by 1.25, starting from the scale the case before left. Two
    // steps from 1.25 give about 1.95, thirty steps down from 1 would give about 0.001 and stop at
    // 0.1, and 500 is cut to 32.
    const std::pair<PreviewZoom, double> steps[] = {
        {PreviewZoom::step(1), 1.25},
        {PreviewZoom::step(2), 1.25 * 1.25 * 1.25},
        {PreviewZoom::reset(), 1},
        {PreviewZoom::step(-30), 0.1},
        {PreviewZoom::set(2.5), 2.5},
        {PreviewZoom::set(500), 32},
    };
    for (const auto& [zoom, scale] : steps) {
        previewPublished = {};
        panel->preview().zoom(zoom);
        settle(*panel);
        EXPECT_DOUBLE_EQ(panel->preview().scale(), scale);
        EXPECT_TRUE(previewPublished & PanelPreview::viewChanged);
    }
    previewPublished = {};
    panel->preview().zoom(PreviewZoom::step(3)); // already the largest: nothing to tell
    settle(*panel);
    EXPECT_FALSE(previewPublished & PanelPreview::viewChanged);
}

TEST_F(PanelPreviewTest, ItsChangesAreItsOwnAndLeaveTheListingUnchanged)
{
    dir.write(u"a.txt"_s, "a");
    auto panel = previewing(u"a.txt"_s);
    rest(*panel);
    // Cleared after the panel rests, so that only the three calls below are counted.
    publications = 0;
    previewPublished = {};
    panel->preview().zoom(PreviewZoom::step(1));
    panel->preview().toggleLineNumbers();
    panel->preview().requestFocus();
    settle(*panel);
    // An exact comparison: a file change published along with these two would fail it too.
    EXPECT_EQ(previewPublished, PanelPreview::optionsChanged | PanelPreview::viewChanged);
    EXPECT_EQ(publications, 0);
}

TEST_F(PanelPreviewTest, TheSettlingDelayDependsOnFetchingAndOfficeExtensions)
{
    // Times are in milliseconds. The extension is compared without regard to case, a name without
    // one gets the short delay, and anything that has to be extracted waits the full second
    // whatever its name.
    const std::tuple<const char*, bool, int> cases[] = {
        {"notes.txt", false, 120},
        {"Makefile", false, 120},
        {"REPORT.DOCX", false, 1000},
        {"sheet.ods", false, 1000},
        {"notes.txt", true, 1000},
    };
    for (const auto& [name, extracting, delay] : cases)
        EXPECT_EQ(PanelPreview::delay(QString::fromUtf8(name), extracting), delay) << name;
}

TEST_F(PanelPreviewTest, ACursorThatRestsIsPreviewedAndOnlyTheLastOfQuickMovesIsRead)
{
    for (const QString& name : {u"a.txt"_s, u"b.txt"_s, u"c.txt"_s, u"d.txt"_s})
        dir.write(name, name.toUtf8());
    dir.mkdir(u"folder"_s);
    auto panel = previewing(u"a.txt"_s);
    QStringList shown;
    // Notes the path at each change of file, with an empty string when the preview has been
    // emptied.
    QObject::connect(&panel->preview(), &PanelPreview::changed, [&](PanelPreview::Changes changes) {
        if (changes & PanelPreview::fileChanged)
            shown.append(panel->preview().path().value_or(QString()));
    });
    rest(*panel);
    EXPECT_EQ(panel->preview().path(), dir.file(u"a.txt"_s));
    EXPECT_EQ(panel->preview().key(), dir.file(u"a.txt"_s));
    EXPECT_EQ(panel->preview().item(), VirtualPath(dir.file(u"a.txt"_s)));
    EXPECT_TRUE(panel->preview().asText());
    EXPECT_EQ(panel->preview().kind(), PreviewKind::text);

    // Three rows within the delay: one read, for the last.
    shown.clear();
    // The loop does not turn between these moves, so each one replaces the waiting run of the one
    // before.
    for (int row = rowOf(*panel, u"b.txt"_s); row <= rowOf(*panel, u"d.txt"_s); ++row)
        panel->reportSelection(row, {row});
    rest(*panel);
    // Filtering by .txt leaves out empty strings noted when the preview was cleared, so that only
    // files shown are compared.
    EXPECT_EQ(shown.filter(u".txt"_s), QStringList {dir.file(u"d.txt"_s)});

    // A folder, and "..", empty the preview.
    for (const QString& name : {u"folder"_s, u".."_s}) {
        panel->reportSelection(rowOf(*panel, name), {rowOf(*panel, name)});
        rest(*panel);
        EXPECT_FALSE(panel->preview().path()) << name.toStdString();
        EXPECT_FALSE(panel->preview().key()) << name.toStdString();
        EXPECT_FALSE(panel->preview().item()) << name.toStdString();
    }

    // Hiding the preview empties it and cancels a waiting run.
    panel->reportSelection(rowOf(*panel, u"a.txt"_s), {rowOf(*panel, u"a.txt"_s)});
    panel->preview().setVisible(false);
    rest(*panel);
    EXPECT_FALSE(panel->preview().path());
}

TEST_F(PanelPreviewTest, FilesOverTheLimitAreRefusedWithoutReadingThem)
{
    // Sparse files: their size is all there is to them.
    for (const auto& [name, size] :
        {std::pair {u"whole.bin"_s, PanelPreview::limit}, std::pair {u"over.bin"_s, PanelPreview::limit + 1}}) {
        dir.write(name);
        // Extends the empty file to the wanted size without writing data. The limit itself is
        // still allowed; one byte more is refused.
        ASSERT_EQ(::truncate(dir.file(name).toUtf8().constData(), size), 0);
    }
    auto panel = previewing(u"whole.bin"_s);
    rest(*panel);
    EXPECT_EQ(panel->preview().path(), dir.file(u"whole.bin"_s));
    EXPECT_FALSE(panel->errorMessage());

    panel->reportSelection(rowOf(*panel, u"over.bin"_s), {rowOf(*panel, u"over.bin"_s)});
    // Checked before the loop turns: the size comes with the listing, so the refusal needs neither
    // the delay nor a read.
    EXPECT_EQ(panel->errorMessage(), u"Too large to preview: over.bin"_s);
    rest(*panel);
    EXPECT_FALSE(panel->preview().path());
}

TEST_F(PanelPreviewTest, ALinkPreviewsWhatItLeadsToWhenTheCursorRestsOnIt)
{
    // Each link leads to a plain file when the folder is listed; then some targets change.
    for (const QString& target : {u"file"_s, u"pipe"_s, u"folder"_s, u"big"_s})
        dir.write(target, "text\n");
    // The targets are relative names, which resolve in the folder that holds the link. Nothing
    // named nowhere exists, so that link dangles from the start.
    for (const QString& target : {u"file"_s, u"pipe"_s, u"folder"_s, u"big"_s, u"nowhere"_s})
        ASSERT_EQ(::symlink(target.toUtf8().constData(), dir.file(u"to-"_s + target).toUtf8().constData()), 0);
    auto panel = previewing(u"file"_s);
    rest(*panel);
    ASSERT_EQ(::unlink(dir.file(u"pipe"_s).toUtf8().constData()), 0);
    // Opening a pipe that has no writer would block the reader, so the preview must find out what
    // the link leads to before it opens it.
    ASSERT_EQ(::mkfifo(dir.file(u"pipe"_s).toUtf8().constData(), 0600), 0);
    ASSERT_EQ(::unlink(dir.file(u"folder"_s).toUtf8().constData()), 0);
    dir.mkdir(u"folder"_s);
    // The listing still holds the old small size, so the limit has to be checked against the
    // target as it is now.
    ASSERT_EQ(::truncate(dir.file(u"big"_s).toUtf8().constData(), PanelPreview::limit + 1), 0);

    struct Case {
        QString link;
        bool previewed;
        std::optional<QString> error;
    };
    const Case cases[] = {
        {u"to-file"_s, true, std::nullopt}, {u"to-pipe"_s, false, std::nullopt}, {u"to-folder"_s, false, std::nullopt},
        {u"to-big"_s, false, u"Too large to preview: to-big"_s},
        {u"to-nowhere"_s, true, std::nullopt}, // nothing to follow: the link itself is shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        // Hiding empties the preview, so a path seen afterwards belongs to this case and not to
        // the one before.
        panel->preview().setVisible(false);
        panel->preview().setVisible(true);
        panel->reportSelection(rowOf(*panel, c.link), {rowOf(*panel, c.link)});
        rest(*panel);
        // The path shown is that of the link, not that of its target.
        EXPECT_EQ(panel->preview().path(), c.previewed ? std::optional(dir.file(c.link)) : std::nullopt);
        if (c.error) {
            EXPECT_EQ(panel->errorMessage(), c.error);
        }
    }
}

TEST_F(PanelPreviewTest, AnArchivedItemIsFetchedAndTheNextFetchRemovesTheFormerCopy)
{
    // Copies are counted: tests running beside this one fetch into a scratch folder of their own.
    const TempDir scratch;
    // Declared after the folder it points to, so the variable is restored before that folder is
    // removed.
    const ScopedEnv privateScratch("TMPDIR", scratch.bytes());
    const QString archive = sampleArchive(dir.path(), writtenFormats().front()); // a zip made by bsdtar
    auto panel = makePanel(EntrySort::name, true, services);
    open(*panel, archive); // the listing of the zip's root
    panel->navigate(VirtualPath(archive, u"docs"_s), u"a.txt"_s);
    settle(*panel);
    const QStringList before = copyFolders();
    // Shown only once the cursor is on the archived item, so that no other item is fetched first
    // and the count taken above stays right.
    panel->preview().setVisible(true);
    turnFor(std::chrono::milliseconds(500));
    EXPECT_FALSE(panel->preview().path()); // an item to fetch waits a whole second
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path().has_value() && !panel->preview().activity(); }));
    // The folder made for this one copy; it has to disappear as a whole when the next item is
    // fetched.
    const QString first = QFileInfo(*panel->preview().path()).path();
    EXPECT_TRUE(first.startsWith(Scratch::temporary() + u"/quondeck-preview-"_s));
    EXPECT_EQ(QFileInfo(*panel->preview().path()).fileName(), u"a.txt"_s);
    EXPECT_EQ(panel->preview().item(), VirtualPath(archive, u"docs/a.txt"_s));
    EXPECT_EQ(panel->preview().key(), archive + u"/docs/a.txt"_s);

    // The next fetched item replaces the copy; its folder goes.
    panel->navigate(VirtualPath(archive, QString()), u"readme.txt"_s);
    settle(*panel);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().key() == archive + u"/readme.txt"_s; }));
    EXPECT_FALSE(QFileInfo::exists(first));
    // One more than before, not two: the new copy is there and the former one is gone.
    EXPECT_EQ(copyFolders().size(), before.size() + 1);
}

TEST_F(PanelPreviewTest, OptionsAreRememberedPerFileAndSizesCarryOverToFilesWithoutAny)
{
    dir.write(u"big.txt"_s, "big");
    dir.write(u"plain.txt"_s, "plain");
    auto panel = previewing(u"big.txt"_s);
    rest(*panel);
    settings.setFontSize(12);
    panel->preview().zoom(PreviewZoom::step(1));
    // For a text file zoom changes the font size by a point a step, counted from the size in the
    // settings while the file has none of its own: 12 + 1 = 13.
    EXPECT_EQ(panel->preview().options().fontSize, 13);
    panel->preview().zoom(PreviewZoom::set(20));
    panel->preview().rotateImage(false);
    // Rotation is counted in quarter turns from 0 to 3, so one turn back from 0 wraps round to 3.
    EXPECT_EQ(panel->preview().options().rotation, 3);

    panel->reportSelection(rowOf(*panel, u"plain.txt"_s), {rowOf(*panel, u"plain.txt"_s)});
    rest(*panel);
    EXPECT_EQ(panel->preview().options().fontSize, 20); // nothing remembered: carried over
    // Unlike the font size, the rotation belongs to the one file and is not carried over.
    EXPECT_EQ(panel->preview().options().rotation, 0);
    panel->preview().zoom(PreviewZoom::reset());
    EXPECT_FALSE(panel->preview().options().fontSize);
    // A reset is remembered as 0, which differs from having nothing remembered: only a file of the
    // latter kind takes over the size of the one before.
    EXPECT_EQ(memory.remembered(dir.file(u"plain.txt"_s))->fontSize, 0);

    panel->reportSelection(rowOf(*panel, u"big.txt"_s), {rowOf(*panel, u"big.txt"_s)});
    rest(*panel);
    // The remembered 20 comes back although the file shown in between had its size reset.
    EXPECT_EQ(panel->preview().options().fontSize, 20);
    EXPECT_EQ(panel->preview().options().rotation, 3);

    // Steps stay within 6 and 72 points.
    panel->preview().zoom(PreviewZoom::step(100));
    // 20 + 100 is cut to 72, and the next call's 72 - 100 is raised to 6.
    EXPECT_EQ(panel->preview().options().fontSize, 72);
    panel->preview().zoom(PreviewZoom::step(-100));
    EXPECT_EQ(panel->preview().options().fontSize, 6);
}

// The options are kept in a database other parts of the program write too. While
// another connection holds it, the loop goes on turning and the file waits for its
// options; once the database is free it shows with them.
TEST_F(PanelPreviewTest, RememberedOptionsAreReadWithoutHoldingTheLoopWhileTheDatabaseIsBusy)
{
    dir.write(u"first.txt"_s, "first");
    dir.write(u"second.txt"_s, "second");
    memory.remember(PreviewMemory::Field::fontSize, 20, dir.file(u"second.txt"_s));
    // Writes the remembered size out now, before the other connection takes the database.
    memory.flush();
    auto panel = previewing(u"first.txt"_s);
    rest(*panel);
    ASSERT_EQ(panel->preview().path(), dir.file(u"first.txt"_s));

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(stateDir.file(u"state.sqlite"_s).toUtf8().constData(), &other), SQLITE_OK);
    // An exclusive transaction takes its lock at once and not at its first write, and holds it
    // until the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    panel->reportSelection(rowOf(*panel, u"second.txt"_s), {rowOf(*panel, u"second.txt"_s)});
    turnFor(std::chrono::milliseconds(500));
    // The delay has long passed, so only the wait for the options still keeps the first file on
    // show.
    EXPECT_EQ(panel->preview().path(), dir.file(u"first.txt"_s));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(turnedUntil([&] { return panel->preview().path() == dir.file(u"second.txt"_s); }));
    // Had the file been shown without waiting, it would have come up without its remembered size.
    EXPECT_EQ(panel->preview().options().fontSize, 20);
}

TEST_F(PanelPreviewTest, HexTurnsRawOnAndBackAndDockingGivesWayToHiding)
{
    auto panel = makePanel(EntrySort::name, true, services);
    settle(*panel);
    panel->preview().toggleHex();
    EXPECT_TRUE(panel->preview().hex());
    EXPECT_TRUE(panel->preview().raw());
    panel->preview().toggleHex();
    EXPECT_FALSE(panel->preview().raw());
    panel->preview().setRaw(true);
    panel->preview().toggleHex();
    panel->preview().toggleHex();
    // Hex puts back the raw state it found: off in the first round, on in this one, where raw had
    // been chosen beforehand.
    EXPECT_TRUE(panel->preview().raw());

    settings.setPreviewFullWindow(true);
    EXPECT_EQ(panel->preview().placement(), PreviewPlacement::window);
    panel->preview().setVisible(true);
    panel->preview().setDocked(true);
    // Docking takes precedence over the full window setting, which is still on.
    EXPECT_EQ(panel->preview().placement(), PreviewPlacement::otherPanel);
    panel->preview().setVisible(false);
    // Hiding also ends the docking, so showing the preview again does not bring it back docked.
    EXPECT_FALSE(panel->preview().docked());
}

} // namespace
} // namespace quon::test
