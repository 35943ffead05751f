/*
 * Runs FileSearch::run over real trees, archives and mounts, and checks which hits arrive, in what
 * order and batches, and how a run ends early. The search() helper gathers each report into a
 * Searched, which flattens the batches into names or hits for comparison. Expected results come
 * from find and grep, or from lists written out in the test. SearchBatch is also driven alone,
 * because its timing cannot be pinned down during a walk. Failures surface as exceptions out of
 * run.
 */
#include "core/archive/ArchiveError.h"
#include "core/base/Error.h"
#include "core/base/FileName.h"
#include "core/search/FileSearch.h"
#include "core/search/FileSearchError.h"
#include "core/search/SearchBatch.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TmpfsMount.h"
#include "support/Unprivileged.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>

using namespace quon;
using quon::test::shell;
using quon::test::shellQuote;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

using NameMode = FileSearchQuery::NameMode;
using ContentMode = FileSearchQuery::ContentMode;

// Name matching is fixed to ignore case here; a test that needs it exact sets the flag on the
// returned query. With the defaults, the name is the one condition.
FileSearchQuery query(const QString& name, const QString& content = {}, bool archives = false, bool hidden = true,
    NameMode mode = NameMode::wildcard, bool contentCase = false)
{
    return FileSearchQuery {name, mode, false, content, ContentMode::text, contentCase, archives, hidden};
}

// What this process has read so far, by the kernel's count.
qint64 bytesReadSoFar()
{
    QFile io(u"/proc/self/io"_s);
    // Returns -1 when the count cannot be had; the caller asserts on its first reading before
    // relying on differences.
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // The label is seven characters long, so mid(7) leaves the number. rchar counts bytes handed
    // over by read calls in all threads, whether or not they came from disk, and includes reading
    // this very file.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    return -1;
}

// The two lists run in parallel: places[i] is the place reported along with batches[i], and a
// batch may be empty.
struct Searched {
    QList<FileSearchHits> batches;
    QStringList places;

    // Keeps the order of delivery, so an index into names() also fits hits().
    QStringList names() const
    {
        QStringList all;
        for (const FileSearchHits& batch : batches)
            for (const FileSearchHit& hit : batch)
                all.append(hit.entry.name);
        return all;
    }
    FileSearchHits hits() const
    {
        FileSearchHits all;
        for (const FileSearchHits& batch : batches)
            all += batch;
        return all;
    }
};

// The default stop flag is a temporary that lives until the calling expression ends, which is long
// enough because run returns or throws before that. An exception passes straight through and the
// hits gathered so far are lost.
Searched search(
    const FileSearchQuery& q, const VirtualPath& root, const std::atomic_bool& stop = std::atomic_bool(false))
{
    Searched run;
    FileSearch::run(
        q, root,
        [&run](const FileSearchHits& hits, const QString& place) {
            run.batches.append(hits);
            run.places.append(place);
        },
        stop);
    return run;
}

// Turns absolute output lines into paths relative to the root, dropping the slash too: with root
// "/tmp/t", "/tmp/t/d1/0a" becomes "d1/0a". A file name with a line break would be split in two,
// so this suits trees without such names.
QSet<QString> lines(const QString& output, const QString& root)
{
    QSet<QString> set;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
        set.insert(line.mid(root.size() + 1));
    return set;
}

// Order and duplicates are lost, so a comparison through this does not notice a hit reported
// twice.
QSet<QString> asSet(const QStringList& list)
{
    return {list.begin(), list.end()};
}

// A tree of folders and files with words in them, some hidden, no links.
void writeTree(const TempDir& dir)
{
    // The fixed seed gives the same tree on each run.
    QRandomGenerator random(7);
    const QStringList words {u"alpha"_s, u"Beta"_s, u"GAMMA"_s, u"delta"_s, u"needle"_s, u"NeEdLe"_s};
    const QStringList stems {u"a"_s, u"b.txt"_s, u"c.TXT"_s, u"d.md"_s, u".e.txt"_s, u"f g.txt"_s};
    for (int i = 0; i < 120; ++i) {
        QString folder = u"d%1"_s.arg(random.bounded(6));
        if (random.bounded(2))
            folder += u"/s%1"_s.arg(random.bounded(4));
        if (random.bounded(5) == 0)
            folder += u"/.h"_s;
        // Zero to three words, so some files are empty.
        QByteArray content;
        for (int w = random.bounded(4); w > 0; --w)
            content += words[random.bounded(words.size())].toUtf8() + ' ';
        // The running number makes each name unique, so no file overwrites another. It also comes
        // before the dot of ".e.txt", so what is hidden in this tree is hidden by a ".h" folder.
        dir.write(folder + u'/' + QString::number(i) + stems[random.bounded(stems.size())], content);
    }
}

} // namespace

TEST(FileSearchWalk, NamesAndContentsAgreeWithFindAndGrep)
{
    const TempDir dir;
    writeTree(dir);
    const QString root = dir.path();
    for (const char* pattern : {"*.txt", "*", "?.md", "1*"}) {
        // find would list the root itself, which the search does not report; -mindepth 1 leaves it
        // out. The pattern is quoted so that find sees it and the shell does not expand it.
        const auto found
            = shell(u"find %1 -mindepth 1 -name %2"_s.arg(shellQuote(root), shellQuote(QString::fromUtf8(pattern))));
        FileSearchQuery q = query(QString::fromUtf8(pattern));
        // find -name tells case apart, so "*.txt" must not take the "c.TXT" files here.
        q.nameCaseSensitive = true;
        EXPECT_EQ(asSet(search(q, VirtualPath(root)).names()), lines(found.output, root)) << pattern;
    }
    for (const bool sensitive : {true, false}) {
        // In the C locale grep -i folds ASCII letters alone, as the content search does, and -F
        // takes the needle literally.
        const auto grep
            = shell(u"LC_ALL=C grep -rlF %1 needle %2"_s.arg(sensitive ? u""_s : u"-i"_s, shellQuote(root)));
        const Searched run
            = search(query({}, u"needle"_s, false, true, NameMode::wildcard, sensitive), VirtualPath(root));
        EXPECT_EQ(asSet(run.names()), lines(grep.output, root)) << sensitive;
        // Two empty sets would agree as well, so this shows the comparison had something to
        // compare.
        EXPECT_FALSE(run.names().isEmpty());
    }
}

TEST(FileSearchWalk, OrdersFoldersAscendingAndNamesDescending)
{
    const TempDir dir;
    for (const char* path : {"b/x.txt", "a/y.txt", "a/x.txt", "c/z.txt", "y.txt", "x.txt"})
        dir.write(QString::fromUtf8(path), "x");
    // The archive is packed from a separate tree, so the loose "k" folder does not turn up in the
    // searched one.
    const TempDir tree;
    tree.write(u"k/q.txt"_s);
    test::bsdtar({u"-cf"_s, dir.file(u"m.zip"_s), u"--format"_s, u"zip"_s, u"k"_s}, tree.path());
    const Searched run = search(query(u"*"_s, {}, true), VirtualPath(dir.path()));
    // Each folder lists its own entries in descending order, with an archive's contents right
    // behind the archive. The subfolders are entered afterwards in ascending order: c, b, a are
    // reported, then a, b, c are walked.
    EXPECT_EQ(run.names(),
        (QStringList {u"y.txt"_s, u"x.txt"_s, u"m.zip"_s, u"m.zip/k"_s, u"m.zip/k/q.txt"_s, u"c"_s, u"b"_s, u"a"_s,
            u"a/y.txt"_s, u"a/x.txt"_s, u"b/x.txt"_s, u"c/z.txt"_s}));
    EXPECT_EQ(run.places.last(), dir.path());
    // The hit's name joins archive and inner path into one string, while its location keeps the
    // two apart.
    const FileSearchHit inner = run.hits()[4];
    EXPECT_EQ(inner.location, VirtualPath(dir.file(u"m.zip"_s), u"k/q.txt"_s));
    EXPECT_EQ(run.hits()[0].location, VirtualPath(dir.file(u"y.txt"_s)));
}

// A batch also goes out when a quarter second has passed, which a busy machine
// can make happen anywhere in a walk: the walk is checked for batches within the
// size and every hit once, the throttle itself on its own clock.
TEST(FileSearchWalk, DeliversBatchesOfAtMostTheSizeWithEveryHitOnce)
{
    const TempDir dir;
    for (int i = 0; i < 1200; ++i)
        dir.write(u"f%1.txt"_s.arg(i));
    const Searched run = search(query(u"*.txt"_s), VirtualPath(dir.path()));
    for (const FileSearchHits& batch : run.batches)
        EXPECT_LE(batch.size(), SearchBatch::size);
    const QStringList names = run.names();
    EXPECT_EQ(names.size(), 1200);
    // The total alone could hide one hit lost and another sent twice; the set has 1200 members
    // just when all names differ.
    EXPECT_EQ(QSet<QString>(names.cbegin(), names.cend()).size(), 1200);
}

TEST(SearchBatchTest, SendsFullBatchesThenTheRestAndTheRestAfterTheInterval)
{
    QList<qsizetype> sizes;
    QStringList places;
    const auto record = [&](const FileSearchHits& hits, const QString& scanning) {
        sizes.append(hits.size());
        places.append(scanning);
    };
    const FileSearchHit hit {VirtualPath(u"/x"_s), {}};
    // An hour in milliseconds, so during the test the size alone sends a batch.
    const qint64 never = 3'600'000;
    SearchBatch full(record, never);
    full.setCurrent(u"/a"_s);
    for (int i = 0; i < 1200; ++i)
        full.add(hit);
    // Two full batches have gone out during the adds, leaving 1200 - 1000 = 200. The interval is
    // not over, so this call must send nothing and the flush below sends the rest.
    full.flushIfDue();
    full.flush();
    EXPECT_EQ(sizes, (QList<qsizetype> {500, 500, 200}));
    EXPECT_EQ(places, (QStringList {u"/a"_s, u"/a"_s, u"/a"_s}));

    sizes.clear();
    // The interval counts from construction: after 20 ms of sleep, the 10 ms are over before the
    // first hit is added.
    SearchBatch timed(record, 10);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    timed.add(hit);
    EXPECT_EQ(sizes, (QList<qsizetype> {1})) << "a hit after the interval goes out at once";
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    timed.flushIfDue();
    EXPECT_EQ(sizes, (QList<qsizetype> {1, 0})) << "a due report goes out with no hits too";
}

TEST(FileSearchWalk, HiddenLinksEmptyRootsAndBadQueries)
{
    const TempDir dir;
    dir.write(u".git/config"_s, "x");
    dir.write(u"real/f.txt"_s, "x");
    ASSERT_EQ(::symlink("real", FileName::encode(dir.file(u"link"_s)).constData()), 0);
    dir.write(u"odd\nname"_s, "x");
    const QString odd = FileName::decode(QByteArray("caf\xE9"));
    ::close(::open(FileName::encode(dir.file(odd)).constData(), O_CREAT | O_WRONLY, 0644));

    // "config" has no dot of its own but stays out because its hidden folder is not entered. The
    // link is listed, yet nothing appears beneath it.
    EXPECT_EQ(asSet(search(query({}, {}, false, false), VirtualPath(dir.path())).names()),
        (QSet<QString> {u"real"_s, u"real/f.txt"_s, u"link"_s, u"odd\nname"_s, odd}));
    const Searched withHidden = search(query(u"config"_s), VirtualPath(dir.path()));
    ASSERT_EQ(withHidden.names(), QStringList {u".git/config"_s});
    // The hidden mark comes from the ".git" folder above, not from the file's own name.
    EXPECT_TRUE(withHidden.hits().first().entry.isHidden);
    // Only regular files are content hits; a link to a folder is reported, not entered.
    EXPECT_EQ(asSet(search(query({}, u"x"_s), VirtualPath(dir.path())).names()),
        (QSet<QString> {u".git/config"_s, u"real/f.txt"_s, u"odd\nname"_s}));

    const TempDir empty;
    const Searched none = search(query({}), VirtualPath(empty.path()));
    // A search without hits still makes one report, an empty batch that names the root.
    ASSERT_EQ(none.batches.size(), 1);
    EXPECT_TRUE(none.batches.first().isEmpty());
    EXPECT_EQ(none.places, QStringList {empty.path()});

    bool reported = false;
    EXPECT_THROW(FileSearch::run(
                     query(u"("_s, {}, false, true, NameMode::regex), VirtualPath(dir.path()),
                     [&](const FileSearchHits&, const QString&) { reported = true; }, std::atomic_bool(false)),
        FileSearchError);
    // A pattern that does not compile ends the run before the first report.
    EXPECT_FALSE(reported);
}

TEST(FileSearchWalk, PassesOverFoldersItCannotRead)
{
    const TempDir dir;
    dir.write(u"open/a.txt"_s);
    dir.write(u"closed/b.txt"_s);
    dir.write(u"closed/inner/c.txt"_s);
    ASSERT_EQ(::chmod(FileName::encode(dir.file(u"closed"_s)).constData(), 0), 0);
    ::chmod(FileName::encode(dir.path()).constData(), 0755);
    // Root ignores permission bits, so the walk has to run as another user for the closed folder
    // to be closed. The root folder was opened up just before so that this user can enter it.
    const int status = test::runUnprivileged([&] {
        const Searched run = search(query(u"*.txt"_s), VirtualPath(dir.path()));
        // The outcome travels back as a status, 0 for success, and is checked outside the
        // callback. The last place must be the root, which shows the walk went on to its end past
        // the unreadable folder.
        return run.names() == QStringList {u"open/a.txt"_s} && run.places.last() == dir.path() ? 0 : 1;
    });
    ::chmod(FileName::encode(dir.file(u"closed"_s)).constData(), 0755);
    EXPECT_EQ(status, 0);
}

TEST(FileSearchWalk, NeverEntersPseudoFileSystems)
{
    if (!test::isRoot())
        GTEST_SKIP() << "mounting proc and sysfs needs root";
    const TempDir dir;
    dir.write(u"plain/a.txt"_s, "a");
    const QString proc = dir.mkdir(u"proc"_s);
    const QString sys = dir.mkdir(u"sys"_s);
    ASSERT_EQ(::mount("proc", FileName::encode(proc).constData(), "proc", 0, nullptr), 0) << std::strerror(errno);
    // A failed sysfs mount does not end the test: "sys" is then an ordinary empty folder, and the
    // expected names are the same.
    const bool sysMounted = ::mount("sysfs", FileName::encode(sys).constData(), "sysfs", 0, nullptr) == 0;
    ASSERT_EQ(::symlink("/proc/kcore", FileName::encode(dir.file(u"k.txt"_s)).constData()), 0);

    // All three searches finish while the mounts are up; their results are checked after the
    // unmounting.
    const Searched names = search(query({}), VirtualPath(dir.path()));
    const Searched contents = search(query({}, u"a"_s), VirtualPath(dir.path()));
    const Searched inside = search(query(u"self"_s), VirtualPath(proc));
    ::umount2(FileName::encode(proc).constData(), MNT_DETACH);
    if (sysMounted)
        ::umount2(FileName::encode(sys).constData(), MNT_DETACH);

    // Mount points are reported as entries of the parent folder, with nothing from inside them.
    // The link into proc is a name hit but, below, not a content hit.
    EXPECT_EQ(asSet(names.names()), (QSet<QString> {u"plain"_s, u"plain/a.txt"_s, u"proc"_s, u"sys"_s, u"k.txt"_s}));
    EXPECT_EQ(contents.names(), QStringList {u"plain/a.txt"_s});
    EXPECT_TRUE(inside.names().contains(u"self"_s)); // a root inside one is still listed
}

TEST(FileSearchWalk, StopEndsAContentTestOfAHugeFile)
{
    const TempDir dir;
    const QString huge = dir.file(u"huge.bin"_s);
    // 64 GiB, made by truncate as a hole that takes up no such space on disk. It reads as zero
    // bytes, so the "x" searched for cannot end the scan early.
    const qint64 size = 64LL << 30;
    ASSERT_EQ(::truncate(FileName::encode(dir.write(u"huge.bin"_s)).constData(), size), 0) << huge.toStdString();
    const qint64 before = bytesReadSoFar();
    ASSERT_GE(before, 0);
    std::atomic_bool stop(false);
    std::atomic_bool returned(false);
    // The stop comes while the file is being read, whatever the machine's speed.
    std::thread stopper([&] {
        // Waits for 64 MiB to be read, which proves the scan is under way. The returned flag is
        // the other way out: if run ended without reading that much, this loop would otherwise
        // spin forever and join would hang.
        while (!returned && bytesReadSoFar() - before < (64 << 20))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        stop = true;
    });
    int reports = 0;
    EXPECT_THROW(FileSearch::run(
                     query({}, u"x"_s), VirtualPath(dir.path()),
                     [&](const FileSearchHits&, const QString&) { ++reports; }, stop),
        Cancelled);
    // Must be set before the join, or the thread may never leave its loop.
    returned = true;
    stopper.join();
    // A stop looked at only between files lets the whole file be read first.
    EXPECT_LT(bytesReadSoFar() - before, size / 4);
    // A cancelled run throws without a closing report.
    EXPECT_EQ(reports, 0);
}

TEST(FileSearchWalk, SearchesInsideArchives)
{
    const TempDir dir;
    const TempDir tree;
    tree.write(u"a/b.txt"_s, "hello there");
    tree.write(u"a/c.md"_s, "hello");
    tree.write(u"a/sub/d.txt"_s, "bye");
    tree.write(u"ab/e.txt"_s, "hello");
    tree.write(u".hidden/x.txt"_s, "hello");
    tree.write(u"a/.cache/y.txt"_s, "hello");
    // Packed first and left in the tree, so that the zip made next can include it.
    test::bsdtar({u"-cf"_s, u"inner.tar"_s, u"a/c.md"_s}, tree.path());
    test::bsdtar(
        {u"-cf"_s, dir.file(u"docs.zip"_s), u"--format"_s, u"zip"_s, u"a"_s, u"ab"_s, u".hidden"_s, u"inner.tar"_s},
        tree.path());
    // Starts with the bytes of a zip header but is no archive. Searches of the folder pass over
    // it, while at the end, as the root, it must throw.
    dir.write(u"broken.zip"_s, "PK\x03\x04 not really");
    const VirtualPath docs(dir.file(u"docs.zip"_s));

    const Searched txt = search(query(u"*.txt"_s, {}, true, false), VirtualPath(dir.path()));
    // Hidden folders are left out inside the archive too: neither ".hidden/x.txt" nor
    // "a/.cache/y.txt" is listed.
    EXPECT_EQ(txt.names(), (QStringList {u"docs.zip/a/b.txt"_s, u"docs.zip/a/sub/d.txt"_s, u"docs.zip/ab/e.txt"_s}));
    EXPECT_EQ(txt.hits().first().location, VirtualPath(docs.real, u"a/b.txt"_s));
    // With archives off, the folder holds nothing but the two zip files, so no name ends in
    // ".txt".
    EXPECT_TRUE(search(query(u"*.txt"_s, {}, false), VirtualPath(dir.path())).names().isEmpty());

    const Searched hello = search(query({}, u"HELLO"_s, true, false), VirtualPath(dir.path()));
    // The nested tar is tested as one file: its bytes hold the text.
    ASSERT_EQ(asSet(hello.names()),
        (QSet<QString> {u"docs.zip/a/b.txt"_s, u"docs.zip/a/c.md"_s, u"docs.zip/ab/e.txt"_s, u"docs.zip/inner.tar"_s}));
    const FileEntry hit = hello.hits()[hello.names().indexOf(u"docs.zip/a/b.txt"_s)].entry;
    EXPECT_EQ(hit.mode, 0644u);
    EXPECT_EQ(hit.ownerID, 4294967295u);
    EXPECT_EQ(hit.groupID, 4294967295u);
    // "hello there" is 11 bytes, so this is the unpacked size.
    EXPECT_EQ(hit.size, 11);
    EXPECT_EQ(hit.kind, FileEntry::Kind::file);

    // A name search reports folders; a nested archive is matched, never opened.
    const Searched all = search(query({}, {}, true, true), VirtualPath(dir.path()));
    EXPECT_TRUE(all.names().contains(u"docs.zip/a"_s));
    EXPECT_TRUE(all.names().contains(u"docs.zip/.hidden/x.txt"_s));
    EXPECT_TRUE(all.names().contains(u"docs.zip/inner.tar"_s));
    EXPECT_FALSE(all.names().contains(u"docs.zip/inner.tar/a/c.md"_s));

    // Rooted inside the archive.
    for (const QString& content : {QString(), u"e"_s}) {
        // Names are relative to the inner root: "b.txt", not "a/b.txt". The sibling "ab/e.txt"
        // must not slip in just because its path begins with "a". Both texts contain an "e", so
        // the search with content expects the same set.
        const Searched rooted = search(query(u"*.txt"_s, content, true, false), VirtualPath(docs.real, u"a"_s));
        EXPECT_EQ(asSet(rooted.names()), (QSet<QString> {u"b.txt"_s, u"sub/d.txt"_s})) << content.toStdString();
        EXPECT_EQ(rooted.places.last(), docs.real + u"/a"_s);
    }
    // Starting at a hidden folder does not lift the rule: with hidden entries off, "x.txt" below
    // it is not reported.
    EXPECT_TRUE(search(query({}, {}, true, false), VirtualPath(docs.real, u".hidden"_s)).names().isEmpty());
    // Here the archive itself is the root, so it is opened although the query leaves archives off,
    // and its failure reaches the caller with or without a content condition.
    for (const QString& content : {QString(), u"e"_s})
        EXPECT_THROW(search(query({}, content), VirtualPath(dir.file(u"broken.zip"_s), QString())), ArchiveError);
}
