/*
 * Checks PathText's operations on path strings through tables of inputs and expected results.
 * Joining, splitting, suffixes and the at-or-below test are judged on text alone, while tilde
 * expansion depends on HOME and the user database, and standardising also looks at the disk when
 * ".." follows a link. The tests that depend on HOME therefore set it first, and the link test
 * builds a real folder tree.
 */
#include "core/fs/PathText.h"
#include "core/base/FileName.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

// Takes the operation as a plain function pointer, so one loop serves the PathText functions that
// turn a string into a string. A failure prints the input, since the line number is the same for
// the whole table.
void expectEach(std::initializer_list<TextCase> cases, QString (*operation)(const QString&))
{
    for (const TextCase& c : cases)
        EXPECT_EQ(operation(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

} // namespace

TEST(PathText, AppendsWithOneSlash)
{
    struct Case {
        const char16_t* path;
        const char16_t* component;
        const char16_t* expected;
    };
    // Slashes at the joint and at the end are folded: "//x//" with "/y//" gives "/x/y". The root
    // keeps its only slash, so "/" with "a" gives "/a" and not "//a".
    const Case cases[] = {
        {u"/tmp", u"a", u"/tmp/a"},
        {u"/tmp/", u"a", u"/tmp/a"},
        {u"/", u"a", u"/a"},
        {u"", u"a", u"a"},
        {u"//x//", u"/y//", u"/x/y"},
        {u"/tmp", u"", u"/tmp"},
        {u"rel", u"b/c", u"rel/b/c"},
        {u"", u"/", u"/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.path).toStdString() + " + " + QString::fromUtf16(c.component).toStdString());
        EXPECT_EQ(PathText::appendingComponent(QString::fromUtf16(c.path), QString::fromUtf16(c.component)),
            QString::fromUtf16(c.expected));
    }
}

TEST(PathText, DeletesAndReadsTheLastComponent)
{
    // A trailing slash does not count as a component, so "/tmp/a/" has the parent "/tmp". The root
    // is its own parent, which means a loop that climbs upwards must stop when the path no longer
    // changes.
    expectEach(
        {
            {u"/tmp/a", u"/tmp"},
            {u"/tmp/a/", u"/tmp"},
            {u"/tmp", u"/"},
            {u"/", u"/"},
            {u"a", u""},
            {u"a/b", u"a"},
            {u"", u""},
            {u"/a//b", u"/a"},
        },
        PathText::deletingLastComponent);

    // The root has no name of its own and answers "/", also when it is written as "//".
    expectEach(
        {
            {u"/tmp/a", u"a"},
            {u"/tmp/a/", u"a"},
            {u"/", u"/"},
            {u"a", u"a"},
            {u"", u""},
            {u"//", u"/"},
        },
        PathText::lastComponent);
}

// The fast suffix gives what QFileInfo gives, for the awkward names too.
TEST(PathText, SuffixIsQFileInfos)
{
    // The suffix starts after the last dot of the last component. So "x.tar.gz" gives "gz",
    // ".bashrc" gives "bashrc", and "dir.d/name" gives none because its dot belongs to the folder.
    const std::vector<std::pair<QString, QString>> cases {
        {u"notes.txt"_s, u"txt"_s},
        {u"Notes.TXT"_s, u"TXT"_s},
        {u"x.tar.gz"_s, u"gz"_s},
        {u"Makefile"_s, QString()},
        {u".bashrc"_s, u"bashrc"_s},
        {u"..foo"_s, u"foo"_s},
        {u".a.b"_s, u"b"_s},
        {u"a."_s, QString()},
        {u"a..b"_s, u"b"_s},
        {u"..."_s, QString()},
        {u".."_s, QString()},
        {u"."_s, QString()},
        {QString(), QString()},
        {u"a b.c d"_s, u"c d"_s},
        {u"dir.d/name"_s, QString()},
        {u"/tmp/dir.d/a.Md"_s, u"Md"_s},
        {u"dir.d/"_s, QString()},
        {u"/"_s, QString()},
        {u"a\\b.c"_s, u"c"_s},
        // Bytes that are no UTF-8 stay lone surrogates.
        {FileName::decode("caf\xe9.t\xff"
                          "t"),
            FileName::decode("t\xff"
                             "t")},
        {FileName::decode("\xff.\xfe"), FileName::decode("\xfe")},
    };
    for (const auto& [path, expected] : cases) {
        // The table fixes the value itself, and the next check compares it with Qt's answer, so a
        // failure shows which of the two moved.
        EXPECT_EQ(PathText::suffix(path).toString(), expected) << path.toStdString();
        EXPECT_EQ(PathText::suffix(path).toString(), QFileInfo(path).suffix()) << path.toStdString();
    }
}

TEST(PathText, TellsWhetherAPathIsAtOrBelowAFolder)
{
    EXPECT_TRUE(PathText::isAtOrBelow(u"/tmp/a", u"/tmp/a"));
    EXPECT_TRUE(PathText::isAtOrBelow(u"/tmp/a/b", u"/tmp/a"));
    EXPECT_TRUE(PathText::isAtOrBelow(u"/tmp/a/b/c", u"/tmp/a"));
    // A shared beginning is not enough: after "/tmp/a" the next character must be a slash, and
    // here it is "b".
    EXPECT_FALSE(PathText::isAtOrBelow(u"/tmp/ab", u"/tmp/a"));
    EXPECT_FALSE(PathText::isAtOrBelow(u"/tmp", u"/tmp/a"));
    EXPECT_TRUE(PathText::isAtOrBelow(u"/", u"/"));
    // The root already ends in the slash that other folders need after their name, so it has to be
    // handled apart.
    EXPECT_TRUE(PathText::isAtOrBelow(u"/tmp", u"/"));
    // Relative inner paths, as in an archive.
    EXPECT_TRUE(PathText::isAtOrBelow(u"dir/file", u"dir"));
    EXPECT_FALSE(PathText::isAtOrBelow(u"dir2/file", u"dir"));
    EXPECT_FALSE(PathText::isAtOrBelow(u"dir", u"dir/file"));
    // Text only: a trailing "/" is part of the folder's text.
    EXPECT_FALSE(PathText::isAtOrBelow(u"dir/file", u"dir/"));
    // After the text "dir/" comes another slash, so the doubled slash is what makes this one
    // match.
    EXPECT_TRUE(PathText::isAtOrBelow(u"dir//file", u"dir/"));
}

TEST(PathText, ExpandsALeadingTilde)
{
    // The two escaped bytes are "é" in UTF-8, so the expansion has to decode HOME and not copy it
    // byte by byte.
    test::ScopedEnv home("HOME", "/home/t\xC3\xA9st");
    // "~root" is looked up as a user, and this row needs root's home to be "/root". An unknown
    // user leaves the text as it was, and a tilde that is not the first character is ordinary
    // text.
    expectEach(
        {
            {u"~", u"/home/tést"},
            {u"~/x", u"/home/tést/x"},
            {u"~/", u"/home/tést"},
            {u"~root/x", u"/root/x"},
            {u"~no-such-user-here/x", u"~no-such-user-here/x"},
            {u"/a/~", u"/a/~"},
            {u"x~", u"x~"},
        },
        PathText::expandingTilde);
}

TEST(PathText, StandardisesTextually)
{
    test::ScopedEnv home("HOME", "/home/tester");
    // The folders named here do not exist, so ".." simply drops the component before it. Climbing
    // above the root stays at the root: "/a/../../.." gives "/". The tilde is expanded as well, so
    // "~/x/../y" ends up in HOME.
    expectEach(
        {
            {u"/no-such-dir/./a//b/", u"/no-such-dir/a/b"},
            {u"/no-such-dir/a/../b", u"/no-such-dir/b"},
            {u"/..", u"/"},
            {u"/a/../../..", u"/"},
            {u"//", u"/"},
            {u"~/x/../y", u"/home/tester/y"},
            {u"rel/./../x/", u"rel/../x"}, // ".." in relative text stays
            {u"", u""},
        },
        PathText::standardized);
}

TEST(PathText, ResolvesParentOfAnExistingLinkAgainstItsTarget)
{
    test::TempDir dir;
    const QString base = PathText::standardized(dir.path()); // the temp folder itself may sit behind a link
    dir.mkdir(QStringLiteral("real/sub"));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("real/sub")), dir.file(QStringLiteral("link"))));

    // Dropping text would give the base folder. The link leads to real/sub, whose parent is real,
    // and that is where the system itself would go.
    EXPECT_EQ(PathText::standardized(base + u"/link/.."), base + u"/real");
    EXPECT_EQ(PathText::standardized(base + u"/link/../sub/x"), base + u"/real/sub/x");
    // A missing item falls back to dropping the component.
    EXPECT_EQ(PathText::standardized(base + u"/gone/.."), base);
}
