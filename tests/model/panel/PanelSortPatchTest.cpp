/*
 * Checks that changes to a shown list keep the cursor, marks, folder sizes and statistics in step
 * with its rows. A panel lists a temporary folder, a sort or patch then alters the rows without
 * listing it again, and the results are read straight after the call. A revision number and a
 * count of publications show when nothing should have changed. The closing tests save a panel's
 * state by row name, send it through JSON and restore it in a second panel, and check which JSON
 * is refused.
 */
#include "PanelFixture.h"

#include "core/fs/LocalFileSystem.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace quon::test {
namespace {

class PanelSortPatchTest : public PanelFixture { };

FileEntry fileEntry(const QString& name, qint64 size = 0)
{
    return FileEntry(name, size, 0, FileEntry::Kind::file, 0100644, 0, 0, false, false);
}

TEST_F(PanelSortPatchTest, SetSortWithTheSameKeyChangesNothing)
{
    dir.write(u"a"_s);
    auto panel = makePanel();
    open(*panel, dir.path());
    // The free space is read after the listing, on a worker: its answer is no change of the sort's.
    QTRY_VERIFY(panel->freeSpace().has_value());
    QCoreApplication::processEvents();
    const int revision = panel->revision();
    // Reset once the listing and the free space have settled, so that anything counted from here
    // on comes from setSort.
    publications = 0;
    panel->setSort(EntrySort::name, true);
    // Gives a queued publication the chance to arrive before the count is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->revision(), revision);
    EXPECT_EQ(publications, 0);
}

TEST_F(PanelSortPatchTest, SortBySizeCountsKnownAndRememberedFolderSizes)
{
    dir.write(u"file"_s, QByteArray(5, 'x'));
    for (const QString& name : {u"busy"_s, u"known"_s, u"remembered"_s})
        dir.mkdir(name);
    auto panel = makePanel();
    open(*panel, dir.path(), QStringLiteral("file"));
    // Sizes are set while the list is still sorted by name, so the sort by size has to pick them
    // up.
    panel->setDirectorySizes({{u"busy"_s, DirectorySizeState::computing()},
        {u"known"_s, DirectorySizeState::known(300)}, {u"remembered"_s, DirectorySizeState::remembered(200)}});
    panel->setSort(EntrySort::size, false);
    // Folders stay ahead of files in descending order too: busy, with no total yet, comes before
    // the file of 5 bytes. Among the folders 300 precedes 200, and the one without a total comes
    // last.
    EXPECT_EQ(names(panel->entries()), (QStringList {u".."_s, u"known"_s, u"remembered"_s, u"busy"_s, u"file"_s}));
    EXPECT_EQ(panel->selectedIndex(), rowOf(*panel, u"file"_s)) << "the cursor follows its file";

    QFile::remove(dir.file(u"file"_s));
    // The patch takes the row out of the list, leaving the parent row and three folders, so row 2
    // is the folder remembered.
    panel->patch({u"file"_s}, {}, std::nullopt);
    panel->reportSelection(2, {2});
    // No row has this name, so there is nothing for the cursor to follow.
    panel->resort(QStringLiteral("gone"));
    EXPECT_EQ(panel->selectedIndex(), 2) << "a re-sort whose cursor file has gone keeps the row number";
}

// Each case starts from the rows .., dir, b, c, d, e, with the cursor on e, marks on b and e, and
// a known size for dir. The last four fields of a case give what must be left after the patch.
TEST_F(PanelSortPatchTest, PatchRules)
{
    struct Case {
        const QString what;
        PanelModel::Names removing;
        QList<FileEntry> adding;
        std::optional<QString> selecting;
        QStringList rows;
        QString cursor;
        PanelModel::Names marked;
        QStringList sized;
    };
    const Case cases[] = {
        {u"deleting the last row under the cursor"_s, {u"e"_s}, {}, std::nullopt,
            {u".."_s, u"dir"_s, u"b"_s, u"c"_s, u"d"_s}, u"d"_s, {u"b"_s}, {u"dir"_s}},
        {u"copying in with selecting"_s, {}, {fileEntry(u"a"_s)}, QStringLiteral("a"),
            {u".."_s, u"dir"_s, u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, u"a"_s, {u"b"_s, u"e"_s}, {u"dir"_s}},
        {u"overwriting a marked name"_s, {u"b"_s}, {fileEntry(u"b"_s, 99)}, std::nullopt,
            {u".."_s, u"dir"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, u"e"_s, {u"e"_s}, {u"dir"_s}},
        {u"replacing a folder"_s, {u"dir"_s},
            {FileEntry(u"dir"_s, 0, 0, FileEntry::Kind::directory, 040755, 0, 0, false, false)}, std::nullopt,
            {u".."_s, u"dir"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}, u"e"_s, {u"b"_s, u"e"_s}, {}},
    };
    for (const Case& c : cases) {
        TempDir folder;
        for (const QString& name : {u"b"_s, u"c"_s, u"d"_s, u"e"_s})
            folder.write(name);
        folder.mkdir(u"dir"_s);
        // A new folder and panel for each case, so that no patch builds on an earlier one.
        auto panel = std::make_unique<PanelModel>(folder.path(), EntrySort::name, true, std::make_shared<BulkLister>());
        panel->navigate(folder.path(), QStringLiteral("e"));
        settle(*panel);
        panel->toggleMark(rowOf(*panel, u"b"_s));
        panel->toggleMark(rowOf(*panel, u"e"_s));
        panel->setDirectorySizes({{u"dir"_s, DirectorySizeState::known(7)}});

        // Only the list is patched; the files on disk stay as they were, so the expected rows
        // cannot come from a new listing.
        panel->patch(c.removing, c.adding, c.selecting);
        EXPECT_EQ(names(panel->entries()), c.rows) << qPrintable(c.what);
        EXPECT_EQ(panel->entries().value(panel->selectedIndex()).name, c.cursor) << qPrintable(c.what);
        EXPECT_EQ(panel->marked(), c.marked) << qPrintable(c.what);
        EXPECT_EQ(QStringList(panel->directorySizes().keys()), c.sized) << qPrintable(c.what);
        // The statistics must equal a fresh count over all rows, whichever way the patch arrived
        // at them.
        EXPECT_EQ(panel->stats(), PanelModel::summarize(panel->allEntries())) << qPrintable(c.what);
    }
}

TEST_F(PanelSortPatchTest, PatchTakesOwnerLabelsOfListedRowsAndIsDroppedWhileListing)
{
    dir.write(u"a"_s);
    const QString held = dir.mkdir(u"held"_s);
    // This lister holds back the listing of one folder until it is released, which keeps the panel
    // in the middle of a navigation for as long as the test needs.
    auto lister = std::make_shared<GatedLister>(QStringList {held});
    auto panel = std::make_unique<PanelModel>(dir.path(), EntrySort::name, true, lister);
    open(*panel, dir.path());
    // A copy, because the patch below changes the list it is read from.
    const FileEntry listed = panel->entries().at(rowOf(*panel, u"a"_s));
    // The new entry carries the same owner and group numbers as a but no label, so the panel has
    // to take the label from a row it already shows.
    panel->patch({},
        {FileEntry(u"b"_s, 1, 0, FileEntry::Kind::file, 0100644, listed.ownerID, listed.groupID, false, false)},
        std::nullopt);
    EXPECT_EQ(panel->entries().at(rowOf(*panel, u"b"_s)).ownerLabel, listed.ownerLabel);

    const int revision = panel->revision();
    panel->patch({}, {}, std::nullopt);
    // A patch that neither adds nor removes is no change, so the revision stays.
    EXPECT_EQ(panel->revision(), revision);
    panel->navigate(held);
    panel->patch({u"a"_s}, {}, std::nullopt);
    EXPECT_EQ(panel->revision(), revision) << "a patch during a listing is dropped";
    // The held listing has to be let go before settling, which otherwise would have nothing to
    // wait for but a closed gate.
    lister->release(held);
    settle(*panel);
}

TEST_F(PanelSortPatchTest, SavedStateRoundTripsAndRestores)
{
    for (const QString& name : {u"a"_s, u"b"_s, u"c"_s})
        dir.write(name);
    auto panel = makePanel();
    EXPECT_FALSE(panel->savedState()) << "nothing shown yet";
    open(*panel, dir.path());
    // Row 0 is the parent row, so a, b and c are rows 1 to 3.
    panel->reportSelection(1, {1});
    panel->setShowsThumbnails(true);
    PanelModel::SavedState state = *panel->savedState();
    EXPECT_TRUE(state.selected.isEmpty()) << "one selected row is not saved";
    // With two rows selected their names are saved, not their numbers, so that they can be found
    // again in a new listing.
    panel->reportSelection(3, {2, 3});
    state = *panel->savedState();
    EXPECT_EQ(state.selected, (QStringList {u"b"_s, u"c"_s}));
    EXPECT_EQ(state.cursor, QStringLiteral("c"));
    EXPECT_EQ(state.thumbnails, true);
    EXPECT_EQ(PanelModel::SavedState::fromJson(state.toJson()), state);

    // Hidden but docked is a combination the restored panel does not keep: it must come back
    // neither visible nor docked.
    state.previewVisible = false;
    state.previewDocked = true;
    auto restored = makePanel();
    // This panel has not opened a folder; restoring starts the listing itself, and the saved names
    // can become rows 2 and 3 once it has settled.
    restored->restore(state);
    settle(*restored);
    EXPECT_EQ(restored->selectedIndex(), 3);
    EXPECT_EQ(restored->selectedRows(), (PanelModel::RowSet {2, 3}));
    EXPECT_TRUE(restored->showsThumbnails());
    EXPECT_FALSE(restored->preview().visible());
    EXPECT_FALSE(restored->preview().docked());
}

TEST_F(PanelSortPatchTest, SavedStateJson)
{
    // Leaves out the optional cursor, thumbnails and inside keys. Reading must accept that, and
    // writing must not add them with default values.
    const QByteArray minimal
        = R"({"path":"/d","selected":[],"previewVisible":false,"previewDocked":false,"previewRaw":true,"previewHex":false})";
    const std::optional<PanelModel::SavedState> read
        = PanelModel::SavedState::fromJson(QJsonDocument::fromJson(minimal).object());
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->thumbnails);
    EXPECT_FALSE(read->inside);
    EXPECT_EQ(read->toJson(), QJsonDocument::fromJson(minimal).object()) << "absent keys stay out";

    // One defect in each: no path, a number among the selected names, text for a flag, a missing
    // flag, a number as cursor, text for the optional thumbnails, and an array at the top. An
    // optional key may be absent but not of the wrong type.
    const char* const malformed[] = {
        R"({"selected":[],"previewVisible":false,"previewDocked":false,"previewRaw":true,"previewHex":false})",
        R"({"path":"/d","selected":[1],"previewVisible":false,"previewDocked":false,"previewRaw":true,"previewHex":false})",
        R"({"path":"/d","selected":[],"previewVisible":"no","previewDocked":false,"previewRaw":true,"previewHex":false})",
        R"({"path":"/d","selected":[],"previewVisible":false,"previewDocked":false,"previewRaw":true})",
        R"({"path":"/d","selected":[],"previewVisible":false,"previewDocked":false,"previewRaw":true,"previewHex":false,"cursor":3})",
        R"({"path":"/d","selected":[],"previewVisible":false,"previewDocked":false,"previewRaw":true,"previewHex":false,"thumbnails":"yes"})",
        R"(["/d"])",
    };
    for (const char* json : malformed) {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        // Calling object() on an array document gives an empty object, which would test missing
        // keys instead, so the array is passed on as it is.
        const QJsonValue value = document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
        EXPECT_FALSE(PanelModel::SavedState::fromJson(value)) << json;
    }
}

} // namespace
} // namespace quon::test
