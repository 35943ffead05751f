/*
 * Checks the path value that can name a local file, a place inside an archive, a folder on an SFTP
 * host or a folder in root mode. Tables of literal inputs and expected values cover parsing,
 * display, moving up and down, normalising, and equality with hashing. Small helpers build the
 * values from UTF-16 literals to keep the rows short. The last tests cover the host part on its
 * own, including that its printed form reads back as the same host, and which file names count as
 * archives.
 */
#include "core/fs/VirtualPath.h"
#include "core/fs/ArchiveFormats.h"

#include "support/ScopedEnv.h"

#include <QSet>
#include <gtest/gtest.h>
#include <ostream>

namespace quon {
// It sits in the namespace of VirtualPath because GoogleTest finds it by argument lookup. The
// extra marks separate values that display alike: the root of /d/a.zip prints with " inside=", the
// file itself without.
void PrintTo(const VirtualPath& path, std::ostream* out)
{
    *out << path.display().toStdString() << (path.inside ? " inside=" + path.inside->toStdString() : "")
         << (path.remote && !path.remote->sudo ? " remote" : "");
}
} // namespace quon

using namespace quon;

namespace {

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

// A port or user left out stays unset. An unset port is not the same as 22: the authority shows a
// port only when one was given.
RemoteHost host(
    const char16_t* name, std::optional<int> port = std::nullopt, std::optional<QString> user = std::nullopt)
{
    return RemoteHost(user, text(name), port);
}

VirtualPath remote(const RemoteHost& h, const char16_t* path)
{
    return VirtualPath(h, text(path));
}
VirtualPath local(const char16_t* path)
{
    return VirtualPath(text(path));
}

} // namespace

TEST(VirtualPath, ParsesTypedText)
{
    // A base inside an archive resolves no relative text, so "x" is refused here just as it is
    // with no base.
    const VirtualPath archiveBase(QStringLiteral("/d/a.zip"), QStringLiteral("docs"));
    // Relative text stays on the base's host and stops at its root: ../../../x from /a/b gives /x.
    // Absolute text leaves the host, so /x with this base is a local path.
    const VirtualPath remoteBase = remote(host(u"h"), u"/a/b");
    // With this base, root:etc is an ordinary relative name, because root mode needs a slash
    // straight after the colon. Without a base the same text is refused.
    const VirtualPath localBase = local(u"/no-such-base");

    struct Case {
        const char16_t* input;
        std::optional<VirtualPath> base;
        // No value means that the text must be refused.
        std::optional<VirtualPath> expected;
    };
    // The last @ splits user from host, so u@v@h has the user u@v. A host with several colons and
    // no brackets is taken whole, as in fe80::1. Bad ports differ by form: h:abc and h:65536 are
    // refused, while after brackets an unreadable port such as :abc is dropped and the host kept;
    // port 0 is refused in both. A dash is refused only at the start of a user or host, so u-1@h-2
    // passes.
    const Case cases[] = {
        // blanks: spaces and tabs (any Unicode space) are trimmed, line breaks are not
        {u" \t\u00A0 ", std::nullopt, std::nullopt},
        {u"", localBase, std::nullopt},
        {u"  /tmp  ", std::nullopt, local(u"/tmp")},
        {u"\u2003/tmp\t", std::nullopt, local(u"/tmp")},
        {u"\n/tmp", std::nullopt, std::nullopt},
        // root mode
        {u"root:/etc/../var", std::nullopt, remote(RemoteHost::root(), u"/var")},
        {u"root:/", std::nullopt, remote(RemoteHost::root(), u"/")},
        {u"root:etc", std::nullopt, std::nullopt},
        {u"root:etc", localBase, local(u"/no-such-base/root:etc")},
        {u"ROOT:/etc", std::nullopt, std::nullopt},
        // sftp
        {u"SFTP://host", std::nullopt, remote(host(u"host"), u"/")},
        {u"sftp://u@h:22/a/./b/../c", std::nullopt, remote(host(u"h", 22, QStringLiteral("u")), u"/a/c")},
        {u"sftp://h/A//B/", std::nullopt, remote(host(u"h"), u"/A/B")},
        {u"sftp://[fe80::1]:2222/x", std::nullopt, remote(host(u"fe80::1", 2222), u"/x")},
        {u"sftp://fe80::1/x", std::nullopt, remote(host(u"fe80::1"), u"/x")},
        {u"sftp://h:+22", std::nullopt, remote(host(u"h", 22), u"/")},
        {u"sftp://[::1]:abc/", std::nullopt, remote(host(u"::1"), u"/")},
        {u"sftp://[::1]:/", std::nullopt, remote(host(u"::1"), u"/")},
        {u"sftp://[::1]:99999999999999999999/", std::nullopt, remote(host(u"::1"), u"/")},
        {u"sftp://@h", std::nullopt, remote(host(u"h"), u"/")},
        {u"sftp://u@v@h", std::nullopt, remote(host(u"h", std::nullopt, QStringLiteral("u@v")), u"/")},
        {u"sftp://h/../..", std::nullopt, remote(host(u"h"), u"/")},
        // refused hosts
        {u"sftp://h:0/", std::nullopt, std::nullopt},
        {u"sftp://h:65536/", std::nullopt, std::nullopt},
        {u"sftp://h:-22/", std::nullopt, std::nullopt},
        {u"sftp://h:99999999999999999999/", std::nullopt, std::nullopt},
        {u"sftp://h:/", std::nullopt, std::nullopt},
        {u"sftp://h:abc/", std::nullopt, std::nullopt},
        {u"sftp://h: 22/", std::nullopt, std::nullopt},
        {u"sftp:///x", std::nullopt, std::nullopt},
        {u"sftp://", std::nullopt, std::nullopt},
        {u"sftp://a b/", std::nullopt, std::nullopt},
        {u"sftp://u@/", std::nullopt, std::nullopt},
        {u"sftp://[::1]x/", std::nullopt, std::nullopt},
        {u"sftp://[]:22/", std::nullopt, std::nullopt},
        {u"sftp://[::1]:0/", std::nullopt, std::nullopt},
        // a user or host that ssh would read as an option
        {u"sftp://-oProxyCommand=x/", std::nullopt, std::nullopt},
        {u"sftp://-oProxyCommand=x@h/", std::nullopt, std::nullopt},
        {u"sftp://[-h]/", std::nullopt, std::nullopt},
        {u"sftp://u-1@h-2/", std::nullopt, remote(host(u"h-2", std::nullopt, QStringLiteral("u-1")), u"/")},
        // relative text
        {u"x", archiveBase, std::nullopt},
        {u"x", std::nullopt, std::nullopt},
        {u"../x", remoteBase, remote(host(u"h"), u"/a/x")},
        {u"../../../x", remoteBase, remote(host(u"h"), u"/x")},
        {u"/x", remoteBase, local(u"/x")},
        {u"sub/./y/", localBase, local(u"/no-such-base/sub/y")},
        {u"..", localBase, local(u"/")},
        // the display text of a place inside an archive names a local path
        {u"/d/a.zip/docs", std::nullopt, local(u"/d/a.zip/docs")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.input).toStdString());
        EXPECT_EQ(VirtualPath::parse(text(c.input), c.base), c.expected);
    }
}

TEST(VirtualPath, ParsesTildeAsTheHomeFolder)
{
    test::ScopedEnv home("HOME", QByteArray("/no-such-home"));
    // The tilde is replaced before the dots are resolved, so x/.. cancels out below the home
    // folder.
    EXPECT_EQ(VirtualPath::parse(u"~/x/../y", std::nullopt), local(u"/no-such-home/y"));
    // A tilde means the local home folder even when the base is on a remote host.
    EXPECT_EQ(VirtualPath::parse(u"~", VirtualPath(host(u"h"), QStringLiteral("/a"))), local(u"/no-such-home"));
}

TEST(VirtualPath, DisplaysAndNamesPlaces)
{
    const RemoteHost ann = host(u"backup", 2222, QStringLiteral("ann"));
    struct Case {
        VirtualPath place;
        const char16_t* display;
        // A root has no last path part, so its leaf falls back to "/", "root:" or the host's
        // authority.
        const char16_t* leaf;
        // True only for the path "/" with no archive part; the row with "/" and an empty inner
        // path is false.
        bool filesystemRoot;
    };
    // An archive's root displays just like the archive file, so display text alone cannot bring
    // the place back. An IPv6 host is bracketed so that the colon before the port can be told from
    // those in the address.
    const Case cases[] = {
        {local(u"/"), u"/", u"/", true},
        {local(u"/d/a.zip"), u"/d/a.zip", u"a.zip", false},
        {VirtualPath(QStringLiteral("/d/a.zip"), QString()), u"/d/a.zip", u"a.zip", false},
        {VirtualPath(QStringLiteral("/d/a.zip"), QStringLiteral("docs/readme.txt")), u"/d/a.zip/docs/readme.txt",
            u"readme.txt", false},
        {VirtualPath(QStringLiteral("/"), QString()), u"/", u"/", false},
        {remote(RemoteHost::root(), u"/"), u"root:/", u"root:", true},
        {remote(RemoteHost::root(), u"/etc"), u"root:/etc", u"etc", false},
        {remote(ann, u"/srv/www"), u"sftp://ann@backup:2222/srv/www", u"www", false},
        {remote(host(u"fe80::1", 22), u"/"), u"sftp://[fe80::1]:22/", u"[fe80::1]:22", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.display).toStdString());
        EXPECT_EQ(c.place.display(), text(c.display));
        EXPECT_EQ(c.place.leaf(), text(c.leaf));
        EXPECT_EQ(c.place.isFilesystemRoot(), c.filesystemRoot);
    }
}

TEST(VirtualPath, MovesUpAndDown)
{
    const RemoteHost h = host(u"h");
    // An empty inner path means the root of the archive; an absent one means the archive file
    // itself.
    const VirtualPath archiveRoot(QStringLiteral("/d/a.zip"), QString());
    const VirtualPath docs(QStringLiteral("/d/a.zip"), QStringLiteral("docs"));

    struct ParentCase {
        VirtualPath place;
        VirtualPath parent;
    };
    // Going up from an archive's root leads to the folder that holds the archive, not to the file.
    // A root is its own parent, so a loop that walks up must test for the root to end.
    const ParentCase parents[] = {
        {archiveRoot, local(u"/d")},
        {docs, archiveRoot},
        {VirtualPath(QStringLiteral("/d/a.zip"), QStringLiteral("docs/x")), docs},
        {local(u"/"), local(u"/")},
        {local(u"/tmp/a/"), local(u"/tmp")},
        {remote(h, u"/a/b"), remote(h, u"/a")},
        {remote(RemoteHost::root(), u"/"), remote(RemoteHost::root(), u"/")},
    };
    for (const ParentCase& c : parents)
        EXPECT_EQ(c.place.parent(), c.parent) << c.place.display().toStdString();

    struct EnterCase {
        VirtualPath place;
        const char16_t* name;
        // Takes effect only for a local file outside any archive. A remote b.zip stays a plain
        // remote path, and x.zip inside a.zip just extends the inner path.
        bool asArchive;
        VirtualPath child;
    };
    const EnterCase children[] = {
        {local(u"/d"), u"a.zip", true, archiveRoot},
        {local(u"/d"), u"a.zip", false, local(u"/d/a.zip")},
        {local(u"/"), u"etc", false, local(u"/etc")},
        {remote(h, u"/a"), u"b.zip", true, remote(h, u"/a/b.zip")},
        {archiveRoot, u"docs", false, docs},
        {docs, u"x.zip", true, VirtualPath(QStringLiteral("/d/a.zip"), QStringLiteral("docs/x.zip"))},
    };
    for (const EnterCase& c : children)
        EXPECT_EQ(c.place.entering(text(c.name), c.asArchive), c.child) << c.place.display().toStdString();
}

TEST(VirtualPath, Standardises)
{
    const RemoteHost h = host(u"h");
    // A remote path is worked out from its text alone and gets a leading slash if it has none.
    EXPECT_EQ(remote(h, u"a/./b/../c/").standardized(), remote(h, u"/a/c"));
    // A place with a host loses its inner path here, because archives are entered only locally.
    EXPECT_EQ(VirtualPath(QStringLiteral("x"), QStringLiteral("a"), h).standardized(), remote(h, u"/x"));
    const VirtualPath inner(QStringLiteral("/d/../a.zip"), QStringLiteral("./x"));
    // A place inside an archive comes back untouched, dots included, in both the outer and the
    // inner path.
    EXPECT_EQ(inner.standardized(), inner);
    EXPECT_EQ(local(u"/no-such-dir//a/./b/../").standardized(), local(u"/no-such-dir/a"));

    // Input, then result. The result is absolute even for empty text, has no doubled or trailing
    // slash, and stops at the root when ".." climbs too far.
    const char16_t* normalised[][2] = {
        {u"a/b", u"/a/b"},
        {u"", u"/"},
        {u"/a/../..", u"/"},
        {u"//x//y/", u"/x/y"},
        {u"/./.", u"/"},
    };
    for (const auto& c : normalised)
        EXPECT_EQ(VirtualPath::lexicallyNormalized(text(c[0])), text(c[1]));
}

TEST(VirtualPath, ComparesAndHashesEveryFieldExactly)
{
    // The two spellings look the same but differ in code units, one é against e plus a combining
    // accent. They can be two separate files on Linux, so they must not compare equal.
    const QString nfc = QStringLiteral("/caf\u00E9");
    const QString nfd = QStringLiteral("/cafe\u0301");
    const QSet<VirtualPath> places = {
        VirtualPath(QStringLiteral("/d/a.zip")),
        VirtualPath(QStringLiteral("/d/a.zip"), QString()), // the archive's root is not the file
        VirtualPath(RemoteHost::root(), QStringLiteral("/d/a.zip")),
        VirtualPath(host(u"localhost", std::nullopt, QStringLiteral("root")), QStringLiteral("/d/a.zip")),
        VirtualPath(nfc), VirtualPath(nfd),
        VirtualPath(QStringLiteral("/d/a.zip")), // a repeat
    };
    // Seven entries with one repeat leave six. Root mode and the user root on localhost count as
    // different places, although the path is the same.
    EXPECT_EQ(places.size(), 6);
    EXPECT_TRUE(places.contains(VirtualPath(RemoteHost::root(), QStringLiteral("/d/a.zip"))));
}

TEST(RemoteHost, PrintsItsAuthority)
{
    struct Case {
        RemoteHost host;
        const char16_t* authority;
    };
    const Case cases[] = {
        {RemoteHost(QStringLiteral("ann"), QStringLiteral("fe80::1"), 2222), u"ann@[fe80::1]:2222"},
        {RemoteHost(QString(), QStringLiteral("h"), std::nullopt), u"h"},
        {RemoteHost(QStringLiteral("u@v"), QStringLiteral("h"), 22), u"u@v@h:22"},
        {RemoteHost::root(), u"root"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.host.authority(), text(c.authority));
        // Root mode is left out because its authority, "root", has the form of a plain host name.
        if (!c.host.sudo) {
            EXPECT_EQ(RemoteHost::parse(c.host.authority()), c.host) << "reads back its own authority";
        }
    }
    EXPECT_FALSE(RemoteHost(QString(), QStringLiteral("h"), std::nullopt).user.has_value());
    EXPECT_NE(RemoteHost::root(), RemoteHost(QStringLiteral("root"), QStringLiteral("localhost"), std::nullopt));
}

TEST(RemoteHost, TrimsBlanksAroundTheHost)
{
    // Blanks at either end and next to the host are dropped. A blank between the colon and the
    // port is not: "h: 22" is refused in the parsing table.
    EXPECT_EQ(RemoteHost::parse(u" \tu@ h :22\t"), host(u"h", 22, QStringLiteral("u")));
    EXPECT_EQ(RemoteHost::parse(u"[ ::1 ]"), host(u"::1"));
}

TEST(ArchiveFormats, RecognisesArchiveNames)
{
    // A format added or removed changes this count, so the number has to follow the list.
    EXPECT_EQ(ArchiveFormats::suffixes().size(), 22);
    // The suffix must end the name, and case does not matter. The dot is part of it, so ".zip"
    // matches and "zip" does not.
    const std::pair<const char16_t*, bool> cases[] = {
        {u"X.TAR.GZ", true},
        {u"a.tar.gz.part", false},
        {u"notes.tarx", false},
        {u".zip", true},
        {u"b.7Z", true},
        {u"c.tzst", true},
        {u"zip", false},
        {u"d.iso", true},
    };
    for (const auto& [name, archive] : cases)
        EXPECT_EQ(ArchiveFormats::isArchive(text(name)), archive) << QString::fromUtf16(name).toStdString();
}
