/*
 * Tests the folder lister against real folders: the fields of each row, the entry count, the
 * failures it throws and names that are not valid UTF-8. The small tests build a temporary folder,
 * list it and look rows up by name, so they do not depend on the order of the rows. Permission
 * cases run a lambda through runUnprivileged and check the number it returns. The large fixture
 * fills one folder with 100,000 entries and lists it once; its tests share those rows without
 * changing them and also use them to check sorting.
 */
#include "core/fs/BulkLister.h"
#include "ListingFolder.h"
#include "core/base/FileName.h"
#include "core/fs/EntrySort.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QSet>
#include <cerrno>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using quon::BulkLister;
using quon::EntrySort;
using quon::FileEntry;
using quon::ListingFailure;
using Kind = FileEntry::Kind;

namespace {

// Returns a pointer into the given list, so it is valid only while that list lives unchanged. A
// missing name gives nullptr.
const FileEntry* find(const QList<FileEntry>& rows, const QString& name)
{
    for (const FileEntry& row : rows) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

} // namespace

TEST(BulkLister, RowsOfEveryKind)
{
    const quon::test::ListingFolder folder;
    ::chmod(QFile::encodeName(folder.dir().file(QStringLiteral("folder"))).constData(), 0751);
    const QList<FileEntry> rows = BulkLister().list(folder.path());

    struct Expected {
        const char* name;
        Kind kind;
        qint64 size;
        quint32 mode;
        bool isSymlink;
        bool isHidden;
    };
    // Folders are expected with size 0, not the size of the directory file itself. A resolved link
    // has the size of its target, while rows that are not links carry permission bits without the
    // file type.
    const Expected expected[] = {
        {"plain.txt", Kind::file, 5, 0640, false, false},
        {"folder", Kind::directory, 0, 0751, false, false},
        {".env", Kind::file, 3, 0644, false, true},
        // Resolved links carry their target's full mode.
        {"to-file", Kind::file, 5, S_IFREG | 0640, true, false},
        {"to-folder", Kind::directory, 0, S_IFDIR | 0751, true, false},
        {"dangling", Kind::symlink, 7, 0777, true, false}, // its own values: "missing" is 7 bytes
        {"pipe", Kind::other, 0, 0600, false, false},
    };
    // The loop below looks up only the expected names, so without this check an extra row would go
    // unnoticed.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const FileEntry* row = find(rows, QString::fromUtf8(e.name));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->kind, e.kind);
        EXPECT_EQ(row->size, e.size);
        EXPECT_EQ(row->mode, e.mode);
        EXPECT_EQ(row->isSymlink, e.isSymlink);
        EXPECT_EQ(row->isHidden, e.isHidden);
        EXPECT_EQ(row->ownerID, ::geteuid());
        EXPECT_EQ(row->groupID, ::getegid());
        EXPECT_FALSE(row->ownerLabel);
    }
    // Neither lookup needs a null check, as the loop above has already asserted both names. The
    // link must report the file's fixed time, not the moment at which the link was made.
    EXPECT_EQ(find(rows, QStringLiteral("plain.txt"))->modified, quon::test::ListingFolder::fileTime);
    EXPECT_EQ(find(rows, QStringLiteral("to-file"))->modified, quon::test::ListingFolder::fileTime);
    EXPECT_EQ(BulkLister().countEntries(folder.path()), rows.size());
}

TEST(BulkLister, EmptyFolderHasNoRows)
{
    const quon::test::TempDir dir;
    // Even an empty folder has "." and "..", so this also shows that neither the rows nor the
    // count include them.
    EXPECT_TRUE(BulkLister().list(dir.path()).isEmpty());
    EXPECT_EQ(BulkLister().countEntries(dir.path()), 0);
}

TEST(BulkLister, Failures)
{
    const quon::test::TempDir dir;
    const QString file = dir.write(QStringLiteral("file"));
    struct Case {
        const char* what;
        QString path;
        int bufferSize;
        ListingFailure::Kind kind;
        int errorNumber;
    };
    // The first two cases fail while opening. With a buffer of 16 bytes the folder opens, but
    // reading its entries fails, hence the other kind.
    const Case cases[] = {
        {"a file", file, BulkLister::defaultBufferSize, ListingFailure::Kind::cannotOpen, ENOTDIR},
        {"missing", dir.file(QStringLiteral("missing")), BulkLister::defaultBufferSize,
            ListingFailure::Kind::cannotOpen, ENOENT},
        {"no room for one entry", dir.path(), 16, ListingFailure::Kind::syscallFailed, EINVAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool counting : {false, true}) {
            try {
                const BulkLister lister(c.bufferSize);
                // Listing and counting must fail alike. The casts to void give both branches of
                // the conditional the same type and drop the unused results.
                counting ? (void)lister.countEntries(c.path) : (void)lister.list(c.path);
                ADD_FAILURE() << "listed";
            } catch (const BulkLister::Failure& failure) {
                EXPECT_EQ(failure.kind, c.kind);
                EXPECT_EQ(failure.errorNumber, c.errorNumber);
                // Only a failure to open carries the path; a failed read leaves it empty.
                EXPECT_EQ(failure.path, c.kind == ListingFailure::Kind::cannotOpen ? c.path : QString());
            }
        }
    }
}

TEST(BulkLister, UnreadableFolderCannotBeOpened)
{
    // The temporary folder must be searchable by others, or EACCES could come from it instead of
    // from the locked folder inside.
    const quon::test::TempDir dir;
    ::chmod(dir.bytes().constData(), 0755);
    const QString locked = dir.mkdir(QStringLiteral("locked"));
    // Written while the folder is still accessible. Mode 0300 then removes the read permission
    // that listing needs, even for the owner.
    dir.write(QStringLiteral("locked/inside"));
    ::chmod(QFile::encodeName(locked).constData(), 0300);
    // The return values tell the outcomes apart: 0 is the expected failure, 1 means the folder was
    // listed after all, 2 means another failure.
    const int status = quon::test::runUnprivileged([&] {
        try {
            BulkLister().list(locked);
            return 1;
        } catch (const BulkLister::Failure& failure) {
            return failure.kind == ListingFailure::Kind::cannotOpen && failure.errorNumber == EACCES ? 0 : 2;
        }
    });
    EXPECT_EQ(status, 0);
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}

TEST(BulkLister, AFolderThatCanBeReadButNotSearchedListsNamesAndKindsOnly)
{
    const quon::test::TempDir dir;
    ::chmod(dir.bytes().constData(), 0755);
    // Mode 0744, set below once the contents exist, lets others read the names in this folder but
    // not search it, so the status of its entries is out of reach.
    const QString shut = dir.mkdir(QStringLiteral("shut"));
    dir.write(QStringLiteral("shut/file"), "contents");
    dir.mkdir(QStringLiteral("shut/sub"));
    QFile::link(QStringLiteral("file"), dir.file(QStringLiteral("shut/link")));
    ::chmod(QFile::encodeName(shut).constData(), 0744);
    const int status = quon::test::runUnprivileged([&] {
        const QList<FileEntry> rows = BulkLister().list(shut);
        if (rows.size() != 3 || BulkLister().countEntries(shut) != 3)
            return 1;
        // The link stays a symlink here although its target exists, because resolving it would
        // need search permission.
        const std::pair<const char*, FileEntry::Kind> expected[]
            = {{"file", Kind::file}, {"sub", Kind::directory}, {"link", Kind::symlink}};
        for (const auto& [name, kind] : expected) {
            const FileEntry* row = find(rows, QString::fromLatin1(name));
            // Comparing whole rows also catches a field that was filled in by guesswork instead of
            // being left unknown.
            if (!row || *row != FileEntry::withoutStatus(row->name, kind))
                return 2;
        }
        return 0;
    });
    EXPECT_EQ(status, 0);
    // The comparison above would hold whatever withoutStatus() fills in, so its values are checked
    // here on their own.
    const FileEntry unread = FileEntry::withoutStatus(QStringLiteral("file"), Kind::file);
    EXPECT_TRUE(unread.statusUnknown);
    EXPECT_EQ(unread.ownerID, FileEntry::unknownID);
    EXPECT_EQ(unread.modified, 0);
}

TEST(BulkLister, EveryNameLeadsBackToItsFile)
{
    const quon::test::ListingFolder folder;
    // The first two names look the same but differ in bytes: one has a composed é, the other an e
    // followed by a combining accent. The next two are invalid UTF-8, and newline and tab are
    // legal in file names. Normalising or lossy decoding would lose the way back to some of these
    // files.
    const QByteArray names[] = {"caf\xC3\xA9", "cafe\xCC\x81", "bad\xFF\xFE", "bad\xFF", "new\nline", "tab\there"};
    // Each file contains its own name, so reading it back proves that the decoded and re-encoded
    // name led to the right file.
    for (const QByteArray& name : names)
        folder.writeRaw(name, name);
    const QList<FileEntry> rows = BulkLister().list(folder.path());

    QSet<QString> seen;
    for (const QByteArray& name : names) {
        SCOPED_TRACE(name.toHex().toStdString());
        const FileEntry* row = find(rows, quon::FileName::decode(name));
        ASSERT_TRUE(row);
        EXPECT_FALSE(row->name.contains(QChar::ReplacementCharacter));
        seen.insert(row->name);
        const int fd = ::open(QByteArray(folder.dir().bytes() + '/' + quon::FileName::encode(row->name)).constData(),
            O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        char contents[64] = {};
        const ssize_t read = ::read(fd, contents, sizeof contents);
        ::close(fd);
        EXPECT_EQ(QByteArray(contents, read), name);
    }
    // Two names that decode to the same text would shrink the set.
    EXPECT_EQ(seen.size(), qsizetype(std::size(names)));
}

// A folder of 100,000 entries: many batches, every kind, and every sort key.
class BulkListerLarge : public ::testing::Test {
protected:
    static constexpr int folders = 1000;
    static constexpr int links = 2000;
    // Includes the folders, the links and three special entries; regular files make up the rest:
    // 100000 - 1000 - 2000 - 3 = 96997.
    static constexpr int total = 100000;

    static void SetUpTestSuite()
    {
        dir = new quon::test::TempDir;
        const int root = ::open(dir->bytes().constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(root, 0);
        int made = 0;
        for (int i = 0; i < folders; ++i, ++made)
            ASSERT_EQ(::mkdirat(root, name("dir", i), 0755), 0);
        ASSERT_EQ(::mkfifoat(root, "fifo", 0600), 0);
        ASSERT_EQ(::symlinkat("nowhere", root, "dangling"), 0);
        ASSERT_EQ(::symlinkat("dir7", root, "link-to-dir"), 0);
        made += 3;
        for (int i = 0; i < links; ++i, ++made)
            ASSERT_EQ(::symlinkat(name("file", i), root, name("link", i)), 0);
        // The loop ends on made, not on i, so that files fill the folder to exactly total entries.
        for (int i = 0; made < total; ++i, ++made) {
            // The group bits cycle through eight values: i = 5 asks for mode 0650, before the
            // umask. Sizes follow (i * 7919) % 5000, so file1 and file5001 both have 2919 bytes
            // and sorting by size meets ties.
            const int fd = ::openat(root, name("file", i), O_CREAT | O_WRONLY | O_CLOEXEC, 0600 | (i % 8) << 3);
            ASSERT_GE(fd, 0);
            ::ftruncate(fd, (i * 7919) % 5000);
            const timespec times[2] = {{0, UTIME_OMIT}, {1600000000 + (i * 104729) % 100000, 0}};
            ::futimens(fd, times);
            // Giving a file to another owner takes root. Without it these files share one owner,
            // and the names decide most of the owner sort.
            if (quon::test::isRoot())
                ::fchown(fd, i % 3, i % 5);
            ::close(fd);
        }
        ::close(root);
        // A failed assertion above returns early and leaves rows null, which is why each test
        // asserts the pointer before using it.
        rows = new QList<FileEntry>(BulkLister().list(dir->path()));
    }

    static void TearDownTestSuite()
    {
        // Deleting null does nothing, so this also fits a set-up that stopped before rows was
        // made.
        delete rows;
        delete dir;
    }

    static const char* name(const char* stem, int i)
    {
        thread_local QByteArray text;
        text = stem + QByteArray::number(i);
        return text.constData();
    }

    static quon::test::TempDir* dir;
    static QList<FileEntry>* rows;
};

quon::test::TempDir* BulkListerLarge::dir = nullptr;
QList<FileEntry>* BulkListerLarge::rows = nullptr;

TEST_F(BulkListerLarge, ListsEveryEntry)
{
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), total);
    QSet<QString> names;
    // Indexed by the numeric value of Kind, so a kind with a value of 4 or more would need a
    // larger array.
    int byKind[4] = {};
    int symlinks = 0;
    for (const FileEntry& row : *rows) {
        names.insert(row.name);
        ++byKind[int(row.kind)];
        symlinks += row.isSymlink;
    }
    // A row repeated in one batch and another lost would leave the row count right; the set of
    // names reveals it.
    EXPECT_EQ(names.size(), total);
    // The extra one is link-to-dir, which takes the kind of its target but still counts as a
    // symlink below, together with dangling.
    EXPECT_EQ(byKind[int(Kind::directory)], folders + 1);
    EXPECT_EQ(byKind[int(Kind::symlink)], 1);
    EXPECT_EQ(byKind[int(Kind::other)], 1);
    EXPECT_EQ(symlinks, links + 2);
    EXPECT_EQ(BulkLister().countEntries(dir->path()), total);
}

TEST_F(BulkListerLarge, SortsByEveryKeyFoldersFirst)
{
    ASSERT_TRUE(rows);
    // Restates each sort key independently of the sorter. Sorting by name yields equal keys, which
    // leaves the decision to the name comparison; folders count as size 0; owners compare by user
    // first, then by group.
    const auto keyOf = [](EntrySort sort, const FileEntry& e) -> std::pair<qint64, qint64> {
        switch (sort.key) {
        case EntrySort::name:
            return {0, 0};
        case EntrySort::size:
            return {e.isDirectory() ? 0 : e.size, 0};
        case EntrySort::modified:
            return {e.modified, 0};
        case EntrySort::mode:
            return {e.mode, 0};
        case EntrySort::owner:
            return {e.ownerID, e.groupID};
        }
        return {};
    };
    for (const EntrySort sort :
        {EntrySort::name, EntrySort::size, EntrySort::modified, EntrySort::mode, EntrySort::owner}) {
        for (const bool ascending : {true, false}) {
            SCOPED_TRACE(testing::Message() << "key " << int(sort.key) << (ascending ? " ascending" : " descending"));
            const QList<FileEntry> sorted = sort.sorted(*rows, ascending, true);
            ASSERT_EQ(sorted.size(), total);
            // Counted instead of asserted per pair, so that a wrong order gives one message and
            // not up to 99,999.
            int misplaced = 0;
            for (qsizetype i = 1; i < sorted.size(); ++i) {
                const FileEntry& a = sorted[i - 1];
                const FileEntry& b = sorted[i];
                // Folders come first in both directions, so where the two sorts of entry meet, the
                // earlier one must be the folder. Keys are not compared across that border.
                if (a.isDirectory() != b.isDirectory()) {
                    misplaced += !a.isDirectory();
                    continue;
                }
                const auto ka = keyOf(sort, a);
                const auto kb = keyOf(sort, b);
                // Equal keys fall back to ascending names even in a descending sort: file1 stays
                // before file5001, both 2919 bytes. Only sorting by name itself reverses the
                // names. Requiring strictly less or greater also rejects names that compare as
                // equal.
                if (ka != kb)
                    misplaced += ascending ? ka > kb : ka < kb;
                else if (sort == EntrySort::name && !ascending)
                    misplaced += EntrySort::compareNames(a.name, b.name, true) != std::strong_ordering::greater;
                else
                    misplaced += EntrySort::compareNames(a.name, b.name, true) != std::strong_ordering::less;
            }
            EXPECT_EQ(misplaced, 0);
            EXPECT_TRUE(sorted.first().isDirectory());
        }
    }
}
