// Find Files on a folder of the fixture's sshd: the walk lists over SFTP and
// reads whole files for content, up to the size limit.
#include "RemoteFixture.h"

#include "core/search/FileSearch.h"
#include "core/search/FileSearchMatcher.h"
#include "support/PrintQString.h"

#include <QDir>
#include <QSet>

using namespace quon;
using namespace quon::test;

namespace {

class RemoteSearchTest : public RemoteFixture {
protected:
    // Runs one search to its end and returns the names of the hits in the order they came; `stop`
    // is never set. `places` starts empty for each search, but `locations` goes on growing, so its
    // first item belongs to the first search of the test.
    QStringList search(const QString& name, const QString& content, const QString& folder)
    {
        const FileSearchQuery query {name, FileSearchQuery::NameMode::wildcard, false, content,
            FileSearchQuery::ContentMode::text, false, true, false};
        QStringList names;
        places.clear();
        std::atomic_bool stop(false);
        FileSearch::run(
            query, remote(folder),
            [&](const FileSearchHits& hits, const QString& place) {
                for (const FileSearchHit& hit : hits) {
                    names.append(hit.entry.name);
                    locations.append(hit.location);
                }
                // Taken on each callback, with hits or without, so the list also shows where the
                // walk went.
                places.append(place);
            },
            stop, pool.get());
        return names;
    }

    QStringList places;
    QList<VirtualPath> locations;
};

} // namespace

TEST_F(RemoteSearchTest, WalksAHostsFoldersAndReadsItsFiles)
{
    if (ranAsUser())
        return;
    // The tree holds a match in a hidden folder, a capital letter in `one.txt`, and a zip name on
    // plain text.
    const QString root = inHome(QStringLiteral("found"));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/b/.hidden")));
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/a")));
    writeBytes(root + QStringLiteral("/a/one.txt"), "the Needle here");
    writeBytes(root + QStringLiteral("/b/two.txt"), "nothing");
    writeBytes(root + QStringLiteral("/b/.hidden/three.txt"), "needle");
    writeBytes(root + QStringLiteral("/top.zip"), "needle, but never opened as an archive");

    // Names are relative to the searched folder, and `b/.hidden/three.txt` is left out.
    EXPECT_EQ(search(QStringLiteral("*.txt"), {}, root),
        (QStringList {QStringLiteral("a/one.txt"), QStringLiteral("b/two.txt")}));
    EXPECT_EQ(locations.first(), remote(root + QStringLiteral("/a/one.txt")));
    EXPECT_EQ(places.last(), remote(root).display());
    // With no name given, content alone decides. "Needle" matches "needle", and the file at the
    // top comes before those in subfolders.
    EXPECT_EQ(search({}, QStringLiteral("needle"), root),
        (QStringList {QStringLiteral("top.zip"), QStringLiteral("a/one.txt")}));

    // The size limit: one byte over is never read.
    const FileSearchMatcher matcher(FileSearchQuery {{}, FileSearchQuery::NameMode::wildcard, false,
        QStringLiteral("needle"), FileSearchQuery::ContentMode::text, false, false, true});
    const VirtualPath one = remote(root + QStringLiteral("/a/one.txt"));
    // "the Needle here" is 15 bytes long.
    EXPECT_TRUE(FileSearch::remoteContains(one, 15, matcher, *provider));
    // The same file with its match is refused on the stated size alone.
    EXPECT_FALSE(FileSearch::remoteContains(one, FileSearch::remoteContentLimit + 1, matcher, *provider));
    // A file that cannot be read counts as no match and does not throw.
    EXPECT_FALSE(FileSearch::remoteContains(remote(root + QStringLiteral("/gone")), 5, matcher, *provider));
}
