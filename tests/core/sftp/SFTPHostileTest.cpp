// Broken and hostile hosts, played by the fake peer: every case ends with its
// error, the session closed or usable as the case demands, no partial local
// file, nothing hung.
#include "SftpPeers.h"

#include "core/base/FileName.h"
#include "core/fs/BulkLister.h"
#include "core/fs/LocalFileSystem.h"
#include "core/ops/FileOperator.h"
#include "core/ops/OperationControl.h"
#include "core/ops/Transfer.h"
#include "core/remote/SFTPFileSystem.h"
#include "core/sftp/SFTPConnections.h"
#include "core/sftp/SFTPError.h"
#include "core/sftp/SFTPSession.h"
#include "support/PrintQString.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace quon;
using namespace quon::test;
using namespace Qt::StringLiterals;

namespace {

// The fake peer's file: byte i is (7i + 3) mod 256.
QByteArray peerBytes(qsizetype size)
{
    // Left uninitialized because the loop writes each byte: 3, 10, 17 and so on, wrapping from 255
    // at index 36 to 6 at index 37. As 7 is odd, the pattern takes all 256 values before it
    // repeats, so data shifted by a few bytes won't match.
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xff);
    return bytes;
}

using Step = std::function<void(SFTPSession&, const QString& local)>;

// One fault and its outcome: the options tell the fake peer how to misbehave, the step is the
// session call that runs into it, and the text must match the error in full.
struct Broken {
    const char* what;
    QStringList options;
    Step step;
    QString text; // of the protocol error
};

// Runs one case against a fresh peer and demands a protocol error, the exact text and a dead
// session. The target path is handed to each step, but just the download step writes there; for
// the others the last check holds trivially.
void expectClosedAfter(const Broken& c)
{
    FakePeer peer;
    TempDir local;
    const QString target = local.file(QStringLiteral("target"));
    auto session = peer.connect(c.options);
    const SFTPError error = sftpError([&] { c.step(*session, target); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::protocolError) << c.what;
    EXPECT_EQ(error.text(), c.text) << c.what;
    EXPECT_FALSE(session->isAlive()) << c.what;
    EXPECT_FALSE(exists(target)) << c.what << ": no partial local file";
}

const Step download = [](SFTPSession& s, const QString& local) { s.download(QStringLiteral("/f"), local); };
// 100,000 bytes take four blocks of 32,768, so several WRITEs go out. The source directory lives
// until the upload returns or throws.
const Step upload = [](SFTPSession& s, const QString& local) {
    TempDir source;
    s.upload(source.write(QStringLiteral("up"), QByteArray(100000, 'u')), QStringLiteral("/up"));
    Q_UNUSED(local);
};
// Adapts a step that needs no local path to the signature the case tables use.
Step call(std::function<void(SFTPSession&)> step)
{
    return [step](SFTPSession& s, const QString&) { step(s); };
}

TEST(SFTPHostile, WrongReplyTypesCloseTheSession)
{
    // The number after wrongtype is the SFTP request type whose reply gets the wrong type. The
    // peer answers with 103, which is DATA; for READ that would be the right type, so that row
    // expects 105 instead.
    const QString got103 = QStringLiteral(", got 103.");
    // Some request types are reached only through a longer call: READDIR after OPENDIR has
    // succeeded, CLOSE at the end of writeFile, OPEN, READ and WRITE inside transfers. The
    // expected text shows which step of the call noticed the wrong reply.
    const Broken cases[] = {
        {"STAT", {u"wrongtype=17"_s}, call([](SFTPSession& s) { s.stat(u"/f"_s); }), u"Expected ATTRS"_s + got103},
        {"LSTAT", {u"wrongtype=7"_s}, call([](SFTPSession& s) { s.lstat(u"/f"_s); }), u"Expected ATTRS"_s + got103},
        {"REALPATH", {u"wrongtype=16"_s}, call([](SFTPSession& s) { s.realPath(u"."_s); }),
            u"Expected NAME"_s + got103},
        {"READLINK", {u"wrongtype=19"_s}, call([](SFTPSession& s) { s.readLink(u"/l"_s); }),
            u"Expected NAME"_s + got103},
        {"OPENDIR", {u"wrongtype=11"_s}, call([](SFTPSession& s) { s.listDirectory(u"/d"_s); }),
            u"Expected HANDLE"_s + got103},
        {"READDIR", {u"wrongtype=12"_s}, call([](SFTPSession& s) { s.listDirectory(u"/d"_s); }),
            u"Expected NAME"_s + got103},
        {"REMOVE", {u"wrongtype=13"_s}, call([](SFTPSession& s) { s.removeFile(u"/f"_s); }),
            u"Expected STATUS"_s + got103},
        {"MKDIR", {u"wrongtype=14"_s}, call([](SFTPSession& s) { s.makeDirectory(u"/n"_s, 0755); }),
            u"Expected STATUS"_s + got103},
        {"RMDIR", {u"wrongtype=15"_s}, call([](SFTPSession& s) { s.removeDirectory(u"/d"_s); }),
            u"Expected STATUS"_s + got103},
        {"RENAME", {u"wrongtype=18"_s}, call([](SFTPSession& s) { s.rename(u"/a"_s, u"/b"_s); }),
            u"Expected STATUS"_s + got103},
        {"SYMLINK", {u"wrongtype=20"_s}, call([](SFTPSession& s) { s.makeSymlink(u"/l"_s, u"t"_s); }),
            u"Expected STATUS"_s + got103},
        {"SETSTAT", {u"wrongtype=9"_s}, call([](SFTPSession& s) { s.setAttributes(u"/f"_s, {.permissions = 0600}); }),
            u"Expected STATUS"_s + got103},
        {"CLOSE", {u"wrongtype=4"_s}, call([](SFTPSession& s) { s.writeFile("data", u"/f"_s); }),
            u"Expected STATUS"_s + got103},
        {"OPEN", {u"wrongtype=3"_s}, download, u"Expected HANDLE"_s + got103},
        {"READ", {u"wrongtype=5"_s}, download, QStringLiteral("Expected DATA, got 105.")},
        {"WRITE", {u"wrongtype=6"_s}, upload, QStringLiteral("Unexpected reply to WRITE.")},
    };
    for (const Broken& c : cases)
        expectClosedAfter(c);
}

TEST(SFTPHostile, BrokenFramesAndPayloadsCloseTheSession)
{
    const QString truncated = QStringLiteral("Truncated packet.");
    // The peer adds 1000 to the id, so request 1 gets reply 1001. In the download STAT is 1, OPEN
    // is 2 and the first READ is 3, hence 1003; with several READs outstanding there is no single
    // id to name as expected, so the message differs. An announced count of a million names with
    // too few entries behind it ends as a truncated packet.
    const Broken cases[] = {
        {"reply for another request", {u"wrongid"_s}, call([](SFTPSession& s) { s.stat(u"/f"_s); }),
            QStringLiteral("Reply 1001 for request 1.")},
        {"download reply for another request", {u"wrongid=5"_s}, download, QStringLiteral("Unexpected reply 1003.")},
        {"frame of 0 bytes", {u"frame=0"_s}, call([](SFTPSession& s) { s.stat(u"/f"_s); }),
            QStringLiteral("Packet of 0 bytes.")},
        {"frame of 16 MiB", {u"frame=16777216"_s}, call([](SFTPSession& s) { s.stat(u"/f"_s); }),
            QStringLiteral("Packet of 16777216 bytes.")},
        {"STATUS without code", {u"truncate=status"_s}, call([](SFTPSession& s) { s.removeFile(u"/f"_s); }), truncated},
        {"ATTRS cut", {u"truncate=attrs"_s}, call([](SFTPSession& s) { s.stat(u"/f"_s); }), truncated},
        {"NAME with fewer entries", {u"truncate=name"_s}, call([](SFTPSession& s) { s.realPath(u"."_s); }), truncated},
        {"a million names announced", {u"million"_s}, call([](SFTPSession& s) { s.listDirectory(u"/d"_s); }),
            truncated},
        {"DATA longer than asked", {u"longdata"_s}, download, QStringLiteral("DATA longer than requested.")},
    };
    for (const Broken& c : cases)
        expectClosedAfter(c);

    FakePeer peer;
    // One byte less than the 16,777,216 refused in the table above, so the two together pin the
    // limit from both sides. removeFile would throw if the reply were not accepted.
    auto session = peer.connect({QStringLiteral("frame=16777215")});
    session->removeFile(QStringLiteral("/f"));
    EXPECT_TRUE(session->isAlive()) << "16,777,215 bytes is the largest frame taken";
}

// Hosts that answer for ever without getting anywhere: each ends with its
// protocol error after a bounded number of answers.
TEST(SFTPHostile, EndlessAnswersThatBringNothingEndTheRequest)
{
    const Step list = call([](SFTPSession& s) { s.listDirectory(u"/d"_s); });
    // A single answer without entries is no error, so what ends the request is the number of them.
    // Entries named . and .. count as nothing, because the listing leaves them out.
    const QString noEntry = u"The host answered 65 READDIR requests for /d without an entry."_s;
    const QString noData = u"The host answered 65 READs of /f with no data."_s;
    // The two empty DATA cases differ in whether the peer reports a size: the count must stop the
    // download both when the end is unknown and when a huge size promises more to come.
    const Broken cases[] = {
        {"READDIR with only . and ..", {u"emptyreaddir"_s}, list, noEntry},
        {"READDIR with no names", {u"emptyreaddir=none"_s}, list, noEntry},
        {"empty DATA, size unknown", {u"emptydata"_s, u"nosize"_s}, download, noData},
        {"empty DATA of a terabyte", {u"emptydata"_s, u"size=1000000000000"_s}, download, noData},
    };
    for (const Broken& c : cases)
        expectClosedAfter(c);
}

TEST(SFTPHostile, AnEndlessListingStopsAtItsMemoryCapOrAtOnceWhenStopped)
{
    FakePeer peer;
    // Here the peer never ends the directory, and each answer does bring entries, so the count of
    // fruitless answers can't stop it; the cap on memory must.
    auto session = peer.connect({u"endless=4000"_s});
    const SFTPError error = sftpError([&] { session->listDirectory(u"/d"_s); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::protocolError);
    EXPECT_EQ(error.text(), u"The host listed more than 256 MiB of entries in /d."_s);
    EXPECT_FALSE(session->isAlive());

    FakePeer stopped;
    auto other = stopped.connect({u"endless"_s});
    const auto control = std::make_shared<OperationControl>();
    // Cancels from a second thread once the peer has logged 20 requests, so the stop arrives in
    // the middle of a running listing and not before it begins.
    std::thread stopper([&] {
        while (stopped.requests().size() < 20)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        control->cancel();
    });
    {
        // The listing takes no control as an argument; it finds the one set by this scope on the
        // calling thread, so the scope must enclose the call.
        OperationControl::Scope scope(control);
        EXPECT_THROW(other->listDirectory(u"/d"_s), Cancelled);
    }
    stopper.join();
    EXPECT_TRUE(other->isAlive()) << "the handle was closed; the session stays in step";
    // Checked before the stat below, which would add a request of its own and no longer leave
    // CLOSE as the last one.
    EXPECT_TRUE(stopped.requests().last().startsWith(u"CLOSE "_s));
    // An answer left unread from the listing would be taken for the reply to this request, so a
    // correct size shows that the replies still line up.
    EXPECT_EQ(other->stat(u"/f"_s).size, 100000u);
}

TEST(SFTPHostile, NamesThatAreNotOneEntryEndTheListing)
{
    // The name with a zero byte needs its explicit length; built from the literal alone it would
    // end at the zero and become the valid name "a".
    for (const QByteArray& name : {QByteArray(""), QByteArray("a/b"), QByteArray("a\0b", 3), QByteArray("/")}) {
        FakePeer peer;
        // The name travels as hex because it may hold zero bytes, slashes or bytes that are not
        // valid UTF-8, none of which would pass unchanged through a text option.
        auto session = peer.connect({QStringLiteral("name=") + QString::fromLatin1(name.toHex())});
        const SFTPError error = sftpError([&] { session->listDirectory(QStringLiteral("/d")); });
        EXPECT_EQ(error.kind(), SFTPError::Kind::protocolError);
        EXPECT_EQ(error.text(),
            QStringLiteral("The host listed \"%1\" in /d, which is not the name of one entry.")
                .arg(FileName::decode(name)));
        EXPECT_FALSE(session->isAlive());
    }
    // These names do not fail the listing: . and .. are dropped without an error, and a name with
    // a newline and a byte that is not UTF-8 is kept in its decoded form. The peer lists "plain"
    // as well, which shows that the other entries survive.
    for (const char* name : {".", "..", "\xff-x\n"}) {
        FakePeer peer;
        auto session = peer.connect({QStringLiteral("name=") + QString::fromLatin1(QByteArray(name).toHex())});
        QStringList names;
        for (const SFTPName& entry : session->listDirectory(QStringLiteral("/d")))
            names.append(entry.name);
        const QStringList expected = QByteArray(name).startsWith('.')
            ? QStringList {QStringLiteral("plain")}
            : QStringList {QStringLiteral("plain"), FileName::decode(QByteArray(name))};
        EXPECT_EQ(names, expected) << name;
    }
}

TEST(SFTPHostile, OddButValidRepliesAreServed)
{
    FakePeer peer;
    // Here the attributes carry extra data after the known fields. Comparing the whole struct
    // shows that the extra part neither fails the parse nor shifts a field.
    auto session = peer.connect({QStringLiteral("extended")});
    const SFTPAttributes attributes = session->stat(QStringLiteral("/f"));
    EXPECT_EQ(
        attributes, (SFTPAttributes {.size = 100000, .permissions = 0100640, .accessTime = 1000, .modifyTime = 2000}));
    EXPECT_EQ(session->realPath(QStringLiteral(".")), QStringLiteral("/first")) << "of three names, the first";

    // Unlike the STATUS without a code in the truncation cases, this one still holds what the
    // caller needs, so it is an ordinary refusal with empty text and the session stays open.
    FakePeer cut;
    auto other = cut.connect({QStringLiteral("cutmessage")});
    const SFTPError error = sftpError([&] { other->removeFile(QStringLiteral("/f")); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::status);
    EXPECT_EQ(error.code(), 2u) << "a cut message still gives its code";
    EXPECT_EQ(error.text(), QString());
    EXPECT_TRUE(other->isAlive());
    EXPECT_EQ(cut.requests().first(), QStringLiteral("REMOVE 1 /f")) << "the first request after INIT has id 1";
}

TEST(SFTPHostile, DownloadsFollowTheRequestSequenceAndAnyReplyOrder)
{
    const QByteArray whole = peerBytes(100000);
    struct Case {
        const char* what;
        QStringList options;
        QStringList requests; // empty: not looked at
        QString oneRequest; // one request that must be among them
    };
    // With a known size the first three READs bring 98,304 bytes and READ 6 brings the last 1,696.
    // READ 7 asks for the rest of that block, 131,072 - 100,000 = 31,072 bytes, and meets the end.
    // With answers cut to 10,000 bytes, the rest of block one is 32,768 - 10,000 = 22,768, and its
    // id is 7 because READs 3 to 6 went out before it.
    const Case cases[] = {
        {"size known", {},
            {u"STAT 1 /f"_s, u"OPEN 2 /f"_s, u"READ 3 0 32768"_s, u"READ 4 32768 32768"_s, u"READ 5 65536 32768"_s,
                u"READ 6 98304 32768"_s, u"READ 7 100000 31072"_s, u"CLOSE 8"_s}},
        // The rest of the first block follows its short answer.
        {"short answers", {u"shortdata=10000"_s}, {}, u"READ 7 10000 22768"_s},
        {"replies in reverse", {u"reverse"_s}, {}},
        {"size unknown", {u"nosize"_s}, {}},
    };
    for (const Case& c : cases) {
        FakePeer peer;
        TempDir local;
        const QString target = local.file(QStringLiteral("f"));
        auto session = peer.connect(c.options);
        session->download(QStringLiteral("/f"), target);
        struct stat status { };
        ASSERT_EQ(::stat(FileName::encode(target).constData(), &status), 0);
        // Mode and times must match what the peer reports for /f, so the download has to set them
        // after its last write, which would otherwise move the modification time.
        EXPECT_EQ(status.st_mode & 0777, 0640u) << c.what;
        EXPECT_EQ(status.st_mtime, 2000) << c.what;
        EXPECT_EQ(status.st_atime, 1000) << c.what;
        EXPECT_EQ(contents(target), whole) << c.what;
        // An empty list means the sequence is not compared, as the cases without one check the
        // file's content and attributes alone.
        if (!c.requests.isEmpty()) {
            EXPECT_EQ(peer.requests(), c.requests) << c.what;
        }
        if (!c.oneRequest.isEmpty()) {
            EXPECT_TRUE(peer.requests().contains(c.oneRequest)) << c.what;
        }
    }

    FakePeer empty;
    TempDir local;
    auto session = empty.connect({QStringLiteral("size=0")});
    session->download(QStringLiteral("/f"), local.file(QStringLiteral("e")));
    EXPECT_TRUE(exists(local.file(QStringLiteral("e"))));
    // A reported size of 0 is not taken at its word: one READ of a full block still goes out, and
    // the local file is created even though no data comes.
    EXPECT_EQ(empty.requests(), (QStringList {u"STAT 1 /f"_s, u"OPEN 2 /f"_s, u"READ 3 0 32768"_s, u"CLOSE 4"_s}));
}

TEST(SFTPHostile, TheHostsLimitsSizeReadsAndWrites)
{
    // The READ and WRITE sizes in use, from the first of each request.
    const auto firstCount = [](const QStringList& requests, const QString& type) {
        // The anchor and the space after the type keep READ from matching READDIR or READLINK. In
        // "WRITE 2 0 32768" the fields from 0 are type, id, offset and count, so field 3 is the
        // size. With no match the result is -1, which equals none of the expected sizes.
        const QStringList found = requests.filter(QRegularExpression(u'^' + type + u' '));
        return found.isEmpty() ? -1 : found.first().section(u' ', 3, 3).toLongLong();
    };
    struct Case {
        const char* what;
        QString limits;
        qint64 read;
        qint64 write;
    };
    // Sizes named by the host are used up to a cap of 261,120 bytes, which is 256 KiB less 1 KiB.
    // In that row READ asks for the full 261,120, but WRITE shows 100,000 because the whole source
    // fits into one block. A limit of 0 or a refused request falls back to 32,768.
    const Case cases[] = {
        {"named sizes", u"limits=50000,40000"_s, 50000, 40000},
        {"sizes beyond a quarter MiB", u"limits=10000000,10000000"_s, 261120, 100000},
        {"no size named", u"limits=0,0"_s, 32768, 32768},
        {"limits refused", u"limits=refused"_s, 32768, 32768},
    };
    for (const Case& c : cases) {
        FakePeer peer;
        TempDir local;
        auto session = peer.connect({c.limits});
        session->download(QStringLiteral("/f"), local.file(QStringLiteral("f")));
        EXPECT_EQ(contents(local.file(QStringLiteral("f"))), peerBytes(100000)) << c.what;
        session->upload(local.write(QStringLiteral("up"), peerBytes(100000)), QStringLiteral("/up"));
        const QStringList requests = peer.requests();
        // With these options the session asks for the limits before anything else, so the query
        // takes id 1 and later requests have higher ids than in the other tests.
        EXPECT_EQ(requests.first(), u"EXTENDED 1 limits@openssh.com"_s) << c.what;
        EXPECT_EQ(firstCount(requests, u"READ"_s), c.read) << c.what;
        EXPECT_EQ(firstCount(requests, u"WRITE"_s), c.write) << c.what;
        // The file's mode and times follow its last block without waiting for the answers.
        EXPECT_TRUE(requests.last().startsWith(u"SETSTAT"_s)) << c.what;
        EXPECT_TRUE(requests.at(requests.size() - 2).startsWith(u"CLOSE"_s)) << c.what;
    }
}

TEST(SFTPHostile, AHoleLeftByAnEarlyEndFailsTheDownload)
{
    FakePeer peer;
    TempDir local;
    // A block reports the end of the file while a later one still brings data, so the pieces don't
    // join up. The replies themselves are well formed, which is why this is a status error and the
    // session stays open.
    auto session = peer.connect({QStringLiteral("hole")});
    const SFTPError error
        = sftpError([&] { session->download(QStringLiteral("/f"), local.file(QStringLiteral("f"))); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::status);
    EXPECT_EQ(error.text(), QStringLiteral("The file changed while it was read."));
    EXPECT_FALSE(exists(local.file(QStringLiteral("f"))));
    EXPECT_EQ(session->stat(QStringLiteral("/f")).size, 100000u) << "still usable";
}

TEST(SFTPHostile, AFileEndingBeforeTheHostsOwnSizeFailsTheDownload)
{
    // 65,536 is exactly two blocks, so no block is cut short and the loss shows only against the
    // size from STAT. In reverse order the end of the file is reported before the data ahead of it
    // arrives, and the message must still count 65,536 bytes.
    for (const QStringList& options : {QStringList {u"eof=65536"_s}, QStringList {u"eof=65536"_s, u"reverse"_s}}) {
        SCOPED_TRACE(options.join(u' ').toStdString());
        FakePeer peer;
        TempDir local;
        auto session = peer.connect(options);
        const SFTPError error = sftpError([&] { session->download(u"/f"_s, local.file(u"f"_s)); });
        EXPECT_EQ(error.kind(), SFTPError::Kind::status);
        EXPECT_EQ(error.path(), u"/f"_s);
        EXPECT_EQ(error.text(), u"The file ended after 65536 of its 100000 bytes."_s);
        EXPECT_FALSE(exists(local.file(u"f"_s)));
        EXPECT_TRUE(session->isAlive());
    }
}

// A move from the host copies, then removes the original: a copy cut short must
// never count as done.
TEST(SFTPHostile, AMoveFromAShortReadingHostKeepsItsSource)
{
    FakePeer peer;
    // The pool's launcher returns a session with the fake peer for any host. It holds the peer by
    // reference, so the peer is declared first and outlives the pool.
    SFTPConnections pool([&peer](const RemoteHost&) { return std::shared_ptr(peer.connect({u"eof=65536"_s})); });
    const RemoteHost host(u"ann"_s, u"example.org"_s, std::nullopt);
    const auto remote = std::make_shared<SFTPFileSystem>(host, pool);
    const auto disk
        = std::make_shared<LocalFileSystem>(std::make_shared<BulkLister>(), std::make_shared<FileOperator>());
    TempDir local;

    QFuture<QList<VirtualPath>> moved
        = Transfer::move({VirtualPath(host, u"/f"_s)}, remote, VirtualPath(local.path()), disk);
    // The move runs behind a future, and waiting on it rethrows the error that ended it, which is
    // where the test picks it up.
    const SFTPError error = sftpError([&] { moved.waitForFinished(); });
    EXPECT_EQ(error.text(), u"The file ended after 65536 of its 100000 bytes."_s);
    EXPECT_FALSE(exists(local.file(u"f"_s))) << "no partial copy";
    // The peer's log is the evidence that the source was left alone: a move that took the short
    // copy as complete would have sent a REMOVE.
    EXPECT_TRUE(peer.requests().filter(u"REMOVE"_s).isEmpty()) << peer.requests().join(u'\n').toStdString();
}

TEST(SFTPHostile, ARefusedUploadBlockDrainsAndRemovesTheRemoteFile)
{
    FakePeer peer;
    TempDir local;
    auto session = peer.connect({QStringLiteral("refusewrite=40")});
    // 4 MiB is 128 blocks of 32,768, so a refusal of the 40th comes long before the source runs
    // out, and an upload that ignored it would send far more WRITEs.
    const QString source = local.write(QStringLiteral("four-mib"), peerBytes(4 << 20));
    const SFTPError error = sftpError([&] { session->upload(source, QStringLiteral("/up")); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::status);
    EXPECT_EQ(error.code(), 3u);
    EXPECT_EQ(error.path(), QStringLiteral("/up"));
    const QStringList requests = peer.requests();
    const qsizetype writes = requests.filter(QStringLiteral("WRITE ")).size();
    // The refused WRITE is the 40th, so at least 40 were sent. With a window of 32 requests that
    // block and up to 31 behind it can be in flight when the refusal is read, giving 71 at most.
    EXPECT_GE(writes, 40);
    EXPECT_LE(writes, 40 + 31) << "reading stopped at the refusal; only the window was in flight";
    EXPECT_TRUE(requests.last().startsWith(QStringLiteral("REMOVE "))) << requests.last().toStdString();
    // The answers to the blocks still in flight have to be read before REMOVE is sent; otherwise
    // they would be mistaken for its reply and the session would be out of step.
    EXPECT_TRUE(session->isAlive());

    // The last block refused after CLOSE and SETSTAT went out behind it: removed all the same.
    FakePeer last;
    auto other = last.connect({QStringLiteral("refusewrite=3")});
    const SFTPError lastError = sftpError(
        [&] { other->upload(local.write(QStringLiteral("three-blocks"), peerBytes(70000)), QStringLiteral("/up")); });
    EXPECT_EQ(lastError.code(), 3u);
    // 70,000 bytes make three blocks of 32,768, 32,768 and 4,464. OPEN is request 1 and the WRITEs
    // are 2 to 4, so skipping four leaves CLOSE and SETSTAT, already sent when the refusal is
    // read, and then the removal.
    EXPECT_EQ(last.requests().mid(4), (QStringList {u"CLOSE 5"_s, u"SETSTAT 6 /up"_s, u"REMOVE 7 /up"_s}));
}

TEST(SFTPHostile, WritesAndProgressGoBlockByBlock)
{
    FakePeer peer;
    auto session = peer.connect();
    session->writeFile(peerBytes(70000), QStringLiteral("/w"));
    EXPECT_EQ(peer.requests(),
        (QStringList {
            u"OPEN 1 /w"_s, u"WRITE 2 0 32768"_s, u"WRITE 3 32768 32768"_s, u"WRITE 4 65536 4464"_s, u"CLOSE 5"_s}));

    TempDir local;
    const auto control = std::make_shared<OperationControl>();
    // Opened after the writeFile above, so the 70,000 bytes written there don't enter this
    // control's count.
    OperationControl::Scope scope(control);
    session->upload(local.write(QStringLiteral("small"), QByteArray(10000, 's')), QStringLiteral("/small"));
    // Progress counts the bytes of the file, not the size of the block they went out in: 10,000
    // and not 32,768.
    EXPECT_EQ(control->snapshot().bytesDone, 10000);
}

// CLOSE, and SETSTAT of the size after a write in place, go out together behind the last
// block; a refusal of either still fails the write, CLOSE's first.
TEST(SFTPHostile, ARefusedCloseOrSizeFailsTheWrite)
{
    // The number after refuse is a request type, as with wrongtype: 4 is CLOSE and 9 is SETSTAT.
    // It has nothing to do with the 4 checked below, which is the status code in the peer's
    // refusal.
    const struct {
        const char* what;
        QString option;
        SFTPSession::WriteMode mode;
        // Replacing a file sends no SETSTAT. Writing in place does, and the row with CLOSE refused
        // shows that SETSTAT has gone out by the time the refusal is read, so both answers must be
        // consumed.
        QStringList after; // the requests after OPEN and the WRITE
    } cases[] = {
        {"CLOSE refused", u"refuse=4"_s, SFTPSession::WriteMode::replace, {u"CLOSE 3"_s}},
        {"CLOSE refused in place", u"refuse=4"_s, SFTPSession::WriteMode::inPlace, {u"CLOSE 3"_s, u"SETSTAT 4 /w"_s}},
        {"SETSTAT refused", u"refuse=9"_s, SFTPSession::WriteMode::inPlace, {u"CLOSE 3"_s, u"SETSTAT 4 /w"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePeer peer;
        auto session = peer.connect({c.option});
        const SFTPError error = sftpError([&] { session->writeFile("data", u"/w"_s, c.mode); });
        EXPECT_EQ(error.kind(), SFTPError::Kind::status);
        EXPECT_EQ(error.code(), 4u);
        EXPECT_EQ(error.path(), u"/w"_s);
        // Skips OPEN 1 and WRITE 2. The lists are complete, so they also show that a failed
        // writeFile sends no REMOVE, unlike a failed upload.
        EXPECT_EQ(peer.requests().mid(2), c.after);
        EXPECT_TRUE(session->isAlive());
    }
}

TEST(SFTPHostile, DeathBetweenBlocksLosesTheConnectionAndThePartialFile)
{
    FakePeer peer;
    TempDir local;
    // 1,000,000 bytes need 31 blocks, so a peer that dies after two leaves the download far from
    // its end with part of the file already received.
    auto session = peer.connect({QStringLiteral("dieafter=2"), QStringLiteral("size=1000000")});
    const SFTPError error
        = sftpError([&] { session->download(QStringLiteral("/f"), local.file(QStringLiteral("f"))); });
    EXPECT_EQ(error.kind(), SFTPError::Kind::connectionLost);
    EXPECT_FALSE(exists(local.file(QStringLiteral("f"))));
    EXPECT_FALSE(session->isAlive());
    // A later call on the dead session must report the lost connection again at once, not wait for
    // a reply that can't come.
    EXPECT_EQ(sftpError([&] { session->stat(QStringLiteral("/f")); }).kind(), SFTPError::Kind::connectionLost);
}

} // namespace
