#include "core/fs/PathText.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quon;

namespace {

struct TextCase {
    const char16_t* input;
    const char16_t* expected;
};

// Sets $HOME for one test and puts the old value back.
class HomeOverride {
public:
    explicit HomeOverride(const QByteArray& home) : m_old(qgetenv("HOME")) { qputenv("HOME", home); }
    ~HomeOverride() { qputenv("HOME", m_old); }

private:
    QByteArray m_old;
};

} // namespace

TEST(PathText, AppendsWithOneSlash)
{
    struct Case {
        const char16_t* path;
        const char16_t* component;
        const char16_t* expected;
    };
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
    const TextCase deleting[] = {
        {u"/tmp/a", u"/tmp"},
        {u"/tmp/a/", u"/tmp"},
        {u"/tmp", u"/"},
        {u"/", u"/"},
        {u"a", u""},
        {u"a/b", u"a"},
        {u"", u""},
        {u"/a//b", u"/a"},
    };
    for (const TextCase& c : deleting)
        EXPECT_EQ(PathText::deletingLastComponent(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();

    const TextCase last[] = {
        {u"/tmp/a", u"a"},
        {u"/tmp/a/", u"a"},
        {u"/", u"/"},
        {u"a", u"a"},
        {u"", u""},
        {u"//", u"/"},
    };
    for (const TextCase& c : last)
        EXPECT_EQ(PathText::lastComponent(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

TEST(PathText, ExpandsALeadingTilde)
{
    HomeOverride home("/home/t\xC3\xA9st");
    const TextCase cases[] = {
        {u"~", u"/home/tést"},
        {u"~/x", u"/home/tést/x"},
        {u"~/", u"/home/tést"},
        {u"~root/x", u"/root/x"},
        {u"~no-such-user-here/x", u"~no-such-user-here/x"},
        {u"/a/~", u"/a/~"},
        {u"x~", u"x~"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(PathText::expandingTilde(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

TEST(PathText, StandardisesTextually)
{
    HomeOverride home("/home/tester");
    const TextCase cases[] = {
        {u"/no-such-dir/./a//b/", u"/no-such-dir/a/b"},
        {u"/no-such-dir/a/../b", u"/no-such-dir/b"},
        {u"/..", u"/"},
        {u"/a/../../..", u"/"},
        {u"//", u"/"},
        {u"~/x/../y", u"/home/tester/y"},
        {u"rel/./../x/", u"rel/../x"}, // ".." in relative text stays
        {u"", u""},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(PathText::standardized(QString::fromUtf16(c.input)), QString::fromUtf16(c.expected))
            << QString::fromUtf16(c.input).toStdString();
}

TEST(PathText, ResolvesParentOfAnExistingLinkAgainstItsTarget)
{
    test::TempDir dir;
    const QString base = PathText::standardized(dir.path()); // the temp folder itself may sit behind a link
    dir.mkdir(QStringLiteral("real/sub"));
    ASSERT_TRUE(QFile::link(dir.file(QStringLiteral("real/sub")), dir.file(QStringLiteral("link"))));

    EXPECT_EQ(PathText::standardized(base + u"/link/.."), base + u"/real");
    EXPECT_EQ(PathText::standardized(base + u"/link/../sub/x"), base + u"/real/sub/x");
    // A missing item falls back to dropping the component.
    EXPECT_EQ(PathText::standardized(base + u"/gone/.."), base);
}
