/*
 * Covers two parts of the file-system layer: entries, which finds the rows for given paths by
 * listing their folders, and the choice of a provider by the kind of path. FolderProvider serves
 * as the local, remote and archive provider alike, and its identity string tells which one was
 * chosen. The makers for remote and archive providers are process-wide, so the fixture installs
 * them before each test and clears them afterwards. The last test stands outside the fixture and
 * needs them to be absent.
 */
#include "core/fs/FileSystems.h"

#include "core/base/Error.h"
#include "support/FileRows.h"
#include "support/TempDir.h"

#include <QDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace quon;
using quon::test::entryNames;

namespace {

// A type of its own lets a test tell that this very exception came through the future, and not
// some other error.
class ListingFailed : public Error {
public:
    ListingFailed() : Error(u"cannot list"_qs) { }
};

// A writable place over a real folder; counts its listings and remembers the
// thread each ran on.
class FolderProvider final : public WritableFileSystem {
public:
    explicit FolderProvider(QString identity) : m_identity(std::move(identity)) { }

    // Written by listings on other threads and read by the test, hence atomic; mutable because
    // list is const.
    mutable std::atomic<int> listings = 0;
    mutable std::atomic<bool> listedOnCaller = false;
    // The thread that constructs the provider. In these tests it is also the one that calls
    // entries, which is what makes the comparison in list meaningful.
    std::thread::id caller = std::this_thread::get_id();

    QString identity() const override { return m_identity; }
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override
    {
        // The folder is copied but the provider is held as a bare pointer, so it must live until
        // the work is done. The tests keep it and wait for their futures.
        return offCaller([this, folder] {
            ++listings;
            if (std::this_thread::get_id() == caller)
                listedOnCaller = true;
            QDir dir(folder.real);
            // QDir returns an empty list for a missing folder, so without this check a failed
            // listing would look like an empty folder.
            if (!dir.exists())
                throw ListingFailed();
            QList<FileEntry> rows;
            // Each entry becomes a plain file row, whatever it is on disk, since the tests look
            // only at names and counts.
            for (const QString& name : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
                rows.append(FileEntry(name, 0, 0, FileEntry::Kind::file, 0644, 0, 0, false, false));
            return rows;
        });
    }
    // From here on, the operations touch no files: they return an empty result or hand back the
    // path they were given.
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>&, const QString&, const std::optional<QStringList>&) const override
    {
        return offCaller([] { return QStringList(); });
    }
    QFuture<VirtualPath> makeDirectory(const QString&, const VirtualPath& in) const override
    {
        return offCaller([in] { return in; });
    }
    QFuture<VirtualPath> rename(const VirtualPath& item, const QString&) const override
    {
        return offCaller([item] { return item; });
    }
    QFuture<void> deleteItems(const QList<VirtualPath>&, bool) const override
    {
        return offCaller([] {});
    }
    bool deletesToTrash() const override { return true; }
    QFuture<QList<VirtualPath>> copyIn(
        const QStringList&, const VirtualPath&, const std::optional<QStringList>&) const override
    {
        return offCaller([] { return QList<VirtualPath>(); });
    }
    QFuture<QList<VirtualPath>> move(
        const QList<VirtualPath>&, const VirtualPath&, const std::optional<QStringList>&) const override
    {
        return offCaller([] { return QList<VirtualPath>(); });
    }
    QFuture<std::optional<FileEntry::Kind>> kind(const VirtualPath&) const override
    {
        return offCaller([] { return std::optional<FileEntry::Kind>(); });
    }

private:
    QString m_identity;
};

TEST(ProviderEntries, ListsEachFolderOnceAndKeepsThePathOrder)
{
    test::TempDir dir;
    for (const char* name : {"a/x", "a/y", "a/z", "b/w"})
        dir.write(QString::fromUtf8(name));
    auto provider = std::make_shared<FolderProvider>(u"file"_qs);
    const auto at = [&dir](const char* name) { return VirtualPath(dir.file(QString::fromUtf8(name))); };

    // Five paths lie in two folders, so two listings are enough. Names that are not there are left
    // out, and the rest come in the order asked for, z, w, x, not grouped by folder.
    const auto rows = provider->entries({at("a/z"), at("b/w"), at("a/missing"), at("a/x"), at("b/none")}).result();
    EXPECT_EQ(entryNames(rows), QStringList({u"z"_qs, u"w"_qs, u"x"_qs}));
    EXPECT_EQ(provider->listings, 2);
    EXPECT_FALSE(provider->listedOnCaller);

    // Without paths there is nothing to list, so the count stays at 2.
    EXPECT_TRUE(provider->entries({}).result().isEmpty());
    EXPECT_EQ(provider->listings, 2);
}

TEST(ProviderEntries, AFailingListingFailsTheWholeCall)
{
    test::TempDir dir;
    dir.write(u"a/x"_qs);
    auto provider = std::make_shared<FolderProvider>(u"file"_qs);
    // The first path exists, yet the whole call fails because the folder "gone" cannot be listed.
    // A missing name in a folder that can be listed is merely skipped.
    auto future = provider->entries({VirtualPath(dir.file(u"a/x"_qs)), VirtualPath(dir.file(u"gone/y"_qs))});
    EXPECT_THROW(future.waitForFinished(), ListingFailed);
}

TEST(ProviderEntries, ManyConcurrentCallsDoNotStallThePool)
{
    test::TempDir dir;
    dir.write(u"a/x"_qs);
    auto provider = std::make_shared<FolderProvider>(u"file"_qs);
    QList<QFuture<QList<FileEntry>>> calls;
    // Four times as many calls as the pool has threads, for example 32 for 8. If each call held a
    // thread while it waited for its listing, the pool would fill up and no listing could start.
    for (int i = 0; i < 4 * QThreadPool::globalInstance()->maxThreadCount(); ++i)
        calls.append(provider->entries({VirtualPath(dir.file(u"a/x"_qs))}));
    // Waits for each call in turn, so a stalled pool would show as a test that never ends.
    for (auto& call : calls)
        EXPECT_EQ(call.result().size(), 1);
}

class FileSystemsTest : public testing::Test {
protected:
    void SetUp() override
    {
        FileSystems::installRemote([](const RemoteHost& host) {
            return std::make_shared<FolderProvider>(VirtualPath::sftpScheme.toString() + host.authority());
        });
        FileSystems::installArchive([] { return std::make_shared<FolderProvider>(u"archive"_qs); });
    }
    void TearDown() override
    {
        // An empty function takes the maker away again, so that later tests in the same process do
        // not find it.
        FileSystems::installRemote({});
        FileSystems::installArchive({});
    }
    WritableHandle local = std::make_shared<FolderProvider>(u"file"_qs);
};

TEST_F(FileSystemsTest, ChoosesByTheKindOfPlace)
{
    const VirtualPath plain(u"/home/ann"_qs);
    // Compares the handles themselves: a plain path gets back the very provider that was passed
    // in, not a new one.
    EXPECT_EQ(FileSystems::provider(plain, local), local);
    EXPECT_EQ(FileSystems::writable(plain, local), local);

    // Paths into an archive can be read but not written, whether or not they name something inside
    // it, so writable gives null.
    for (const VirtualPath& archived :
        {VirtualPath(u"/d/a.zip"_qs, QString()), VirtualPath(u"/d/a.zip"_qs, u"docs"_qs)}) {
        EXPECT_EQ(FileSystems::provider(archived, local)->identity(), u"archive"_qs);
        EXPECT_EQ(FileSystems::writable(archived, local), nullptr);
    }

    // A path on the root host must not fall back to the local provider, although "/etc" would be a
    // valid local path too.
    const VirtualPath root(RemoteHost::root(), u"/etc"_qs);
    const auto rootWritable = FileSystems::writable(root, local);
    ASSERT_TRUE(rootWritable);
    EXPECT_EQ(rootWritable->identity(), u"sftp://root"_qs);
    EXPECT_NE(rootWritable->identity(), local->identity());
    // User, host and port all have to reach the maker, since the identity is built from them.
    EXPECT_EQ(FileSystems::provider(VirtualPath(RemoteHost(u"ann"_qs, u"h"_qs, 2222), u"/"_qs), local)->identity(),
        u"sftp://ann@h:2222"_qs);
}

TEST(FileSystems, APlaceWithoutAnInstalledMakerHasNoProvider)
{
    // A local provider is passed on purpose: without a maker the answer is null, and the local one
    // does not step in.
    WritableHandle local = std::make_shared<FolderProvider>(u"file"_qs);
    EXPECT_EQ(FileSystems::provider(VirtualPath(RemoteHost::root(), u"/"_qs), local), nullptr);
    EXPECT_EQ(FileSystems::provider(VirtualPath(u"/a.zip"_qs, QString()), local), nullptr);
}

} // namespace
