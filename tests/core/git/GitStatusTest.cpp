/*
 * Hands the status parser byte strings shaped like git's NUL-separated status output and compares
 * the whole parsed value, so a field that leaks out of a bad record is noticed too. Later tests
 * fill a status by hand and ask which marks the entries of a listed folder should get. The last
 * two tests cover static helpers that read the names of configured filters and a version line.
 * Most checks are tables whose row title or input is printed on failure.
 */
#include "core/git/GitStatus.h"

#include <gtest/gtest.h>

using namespace quon;

namespace {

// Puts a NUL after every piece, the last one included. A piece is a C string, so it can't hold a
// NUL itself; input without the final NUL has to be written or chopped by hand.
QByteArray records(std::initializer_list<const char*> pieces)
{
    QByteArray text;
    for (const char* piece : pieces)
        text += QByteArray(piece) + '\0';
    return text;
}

// The conflict flag isn't worked out from the two letters: a "UU" change equals the parsed one
// only when the caller also passes true. The original path stays unset except for renames.
GitChange change(const char* path, char x, char y, bool conflicted = false, std::optional<QString> original = {})
{
    return GitChange {QString::fromUtf8(path), original, QChar::fromLatin1(x), QChar::fromLatin1(y), conflicted};
}

} // namespace

TEST(GitStatus, ParsesHeadersAndEveryKindOfRecord)
{
    // The path is whatever follows a fixed number of fields: eight for a "1" record, nine for "2",
    // ten for "u". Splitting at every blank would ruin "with  two spaces.txt". A "2" record also
    // owns the record after it, so "old name" has to be consumed there and not be read as a record
    // of its own.
    const GitStatus status = GitStatus::parse(records({
        "# branch.oid 1234567890123456789012345678901234567890",
        "# branch.head main",
        "# branch.upstream origin/main",
        "# branch.ab +3 -1",
        "1 .M N... 100644 100644 100644 aaaa bbbb with  two spaces.txt",
        "2 R. N... 100644 100644 100644 aaaa aaaa R100 new name",
        "old name",
        "u UU N... 100644 100644 100644 100644 aaaa bbbb cccc both.txt",
        "? untracked folder/",
        "! ignored.o",
    }));
    EXPECT_EQ(status.branch, QStringLiteral("main"));
    EXPECT_EQ(status.upstream, QStringLiteral("origin/main"));
    EXPECT_EQ(status.ahead, 3);
    EXPECT_EQ(status.behind, 1);
    // Changes keep the order of the output, and the "!" record leaves nothing behind.
    const QList<GitChange> expected {
        change("with  two spaces.txt", '.', 'M'),
        change("new name", 'R', '.', false, QStringLiteral("old name")),
        change("both.txt", 'U', 'U', true),
        change("untracked folder/", '?', '?'),
    };
    EXPECT_EQ(status.changes, expected);
    EXPECT_EQ(status.changes[1].code(), u'R');
    // A rename needs both paths, the new one first, since the old path is part of the same change.
    EXPECT_EQ(status.changes[1].pathspecs(), (QStringList {QStringLiteral("new name"), QStringLiteral("old name")}));
    EXPECT_TRUE(status.changes[1].isStaged());
    EXPECT_EQ(status.changes[2].code(), u'U');
    // A conflict doesn't count as staged, although its first letter is not a dot.
    EXPECT_FALSE(status.changes[2].isStaged());
    EXPECT_TRUE(status.changes[3].isUntracked());
}

TEST(GitStatus, SkipsMalformedRecordsWithoutFailing)
{
    // A bad record is dropped by itself, and an expected value of {} means no branch, zero counts
    // and no changes. Some odd input is still used: a rename whose old name is missing stays as a
    // change without an original, and a last record without its NUL is read. The sign decides
    // which count a number belongs to, so "-2   +7" gives 7 ahead and 2 behind despite the order
    // and the extra blanks.
    struct Case {
        const char* what;
        QByteArray output;
        GitStatus expected;
    } cases[] = {
        {"empty", {}, {}},
        {"clean, detached", records({"# branch.oid abc", "# branch.head (detached)"}), {}},
        {"too few fields", records({"1 .M N... 100644 100644 aaaa"}), {}},
        {"XY of three letters", records({"1 .MM N... 100644 100644 100644 aaaa bbbb f"}), {}},
        {"XY of one letter", records({"1 M N... 100644 100644 100644 aaaa bbbb f"}), {}},
        {"no path", records({"1 .M N... 100644 100644 100644 aaaa bbbb "}), {}},
        {"untracked without a path", records({"?", "? "}), {}},
        {"unknown record", records({"3 .M x", "zzz", "#"}), {}},
        {"header of two fields", records({"# branch.head"}), {}},
        {"rename at the very end", records({"2 R. N... 100644 100644 100644 aaaa aaaa R100 new"}),
            GitStatus {{}, {}, 0, 0, {change("new", 'R', '.')}}},
        {"counts that do not convert", records({"# branch.ab +x -"}), {}},
        {"counts in any order", records({"# branch.ab  -2   +7"}), GitStatus {{}, {}, 7, 2, {}}},
        {"no NUL at the end", "? a", GitStatus {{}, {}, 0, 0, {change("a", '?', '?')}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GitStatus::parse(c.output), c.expected) << c.what;
}

// The same change is marked differently at each level: "a/b/deep.txt" makes "a" contain changes at
// the top, does the same for "b" inside "a", and shows its own M inside "a/b". A path belongs to a
// folder only if a slash follows the folder's name, so "subway.txt" gives no mark inside "sub".
TEST(GitStatus, MarksOfAListedFolder)
{
    GitStatus status;
    status.changes = {
        change("top.txt", '.', 'M'),
        change("staged.txt", 'A', '.'),
        change("a/b/deep.txt", 'M', '.'),
        change("a/mine.txt", '.', 'D'),
        change("a/b/conflict", 'U', 'U', true),
        change("new/", '?', '?'),
        change("sub", '.', 'M'),
        change("subway.txt", '?', '?'),
    };
    // The listed names matter only inside an untracked folder. Git reports "new/" as one record
    // without its contents, so the marks there must be made from the names; elsewhere the same
    // names get none.
    const QStringList names {QStringLiteral(".."), QStringLiteral("x"), QStringLiteral("y")};
    using M = GitMark;
    struct Case {
        const char* folder;
        QHash<QString, GitMark> marks;
    } cases[] = {
        {"",
            {{QStringLiteral("top.txt"), M::change(u'M')}, {QStringLiteral("staged.txt"), M::change(u'A')},
                {QStringLiteral("a"), M::containsChanges()}, {QStringLiteral("new"), M::change(u'?')},
                {QStringLiteral("sub"), M::change(u'M')}, {QStringLiteral("subway.txt"), M::change(u'?')}}},
        {"a", {{QStringLiteral("b"), M::containsChanges()}, {QStringLiteral("mine.txt"), M::change(u'D')}}},
        {"a/b", {{QStringLiteral("deep.txt"), M::change(u'M')}, {QStringLiteral("conflict"), M::change(u'U')}}},
        // inside an untracked folder everything is untracked, ".." excepted
        {"new", {{QStringLiteral("x"), M::change(u'?')}, {QStringLiteral("y"), M::change(u'?')}}},
        {"new/deeper", {{QStringLiteral("x"), M::change(u'?')}, {QStringLiteral("y"), M::change(u'?')}}},
        // a changed folder (a submodule) shows nothing for itself inside
        {"sub", {}},
        {"elsewhere", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(status.marks(QString::fromUtf8(c.folder), names), c.marks) << c.folder;
}

TEST(GitStatus, AChangedRowOutranksAFolderMarkButNotTheOtherWay)
{
    GitStatus status;
    // The change of "d" itself stands between two changes below it, so its A must both replace an
    // earlier folder mark and survive a later one.
    status.changes = {change("d/inner", '.', 'M'), change("d", 'A', '.'), change("d/other", '.', 'M')};
    EXPECT_EQ(status.marks({}, {}), (QHash<QString, GitMark> {{QStringLiteral("d"), GitMark::change(u'A')}}));
}

TEST(GitStatus, FilterListing)
{
    // An unset result means the listing was malformed, while an empty list means it was read and
    // holds no filter. The output alternates scope and name, and a name found in two scopes, such
    // as "filter.lfs.clean", is returned once.
    struct Case {
        const char* what;
        QByteArray output;
        std::optional<QStringList> names;
    } cases[] = {
        {"none", {}, QStringList()},
        {"two drivers",
            records({"local", "filter.lfs.clean", "global", "filter.lfs.smudge", "local", "filter.x.process", "system",
                "filter.lfs.clean"}),
            QStringList {QStringLiteral("filter.lfs.clean"), QStringLiteral("filter.lfs.smudge"),
                QStringLiteral("filter.x.process")}},
        {"no NUL at the end", records({"local", "filter.a.clean"}).chopped(1), std::nullopt},
        {"scope without name", records({"local"}), std::nullopt},
        {"empty scope", records({"", "filter.a.clean"}), std::nullopt},
        {"empty name", records({"local", ""}), std::nullopt},
        {"name with a line feed", records({"local", "filter.a\n.clean"}), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GitStatus::filters(QString::fromUtf8(c.output)), c.names) << c.what;
}

TEST(GitStatus, VersionComparison)
{
    // The parts are compared as numbers, major first: 2.100.1 passes because 100 exceeds 45, and
    // 3.0 passes although its minor number is lower. Text with no usable minor number is rejected,
    // as "git version 2" shows.
    struct Case {
        const char* version;
        bool atLeast245;
    } cases[] = {
        {"git version 2.45.0\n", true},
        {"git version 2.39.5\n", false},
        {"git version 3.0", true},
        {"git version 2.100.1", true},
        {"git version 1.99", false},
        {"git version 2.45.2.windows.1", true},
        {"2..46", true},
        {"git version 2", false},
        {"no digits here", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GitStatus::isAtLeast(2, 45, QString::fromUtf8(c.version)), c.atLeast245) << c.version;
}
