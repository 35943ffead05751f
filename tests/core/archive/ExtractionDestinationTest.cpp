/*
 * Checks which folders files from an archive may be extracted to: the home and what lies below it,
 * except guarded folders. Paths are resolved through links before they are judged, so neither a
 * link nor a .. gets round the rule. The home can be replaced for one scope.
 */
#include "core/archive/ExtractionDestination.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

TEST(ExtractionDestination, AllowsOnlyTheHomeAndWhatLiesBelowIt)
{
    const TempDir dir;
    const QString home = dir.mkdir(u"home"_s);
    dir.mkdir(u"home/Downloads"_s);
    dir.mkdir(u"home/.ssh/keys"_s);
    dir.mkdir(u"home/dotfiles/gnupg"_s);
    dir.mkdir(u"elsewhere"_s);
    // One link leads out of the home, one makes a guarded name point at an ordinary folder, which
    // is then refused under its own path too, and one has no target.
    QFile::link(dir.file(u"elsewhere"_s), dir.file(u"home/away"_s));
    QFile::link(dir.file(u"home/dotfiles/gnupg"_s), dir.file(u"home/.gnupg"_s));
    QFile::link(dir.file(u"nowhere"_s), dir.file(u"home/dangling"_s));

    // Names are compared as whole parts: .sshfoo is not .ssh, and homely is not inside home.
    const struct {
        const char* relative;
        bool allowed;
    } cases[] = {
        {"home", true},
        {"home/Downloads/x", true},
        {"home/Downloads/x/../y", true},
        {"home/.sshfoo", true},
        {"home/.ssh", false},
        {"home/.ssh/keys", false},
        {"home/Downloads/../.ssh/new", false},
        {"home/.gnupg", false},
        {"home/dotfiles/gnupg/x", false},
        {"home/.config/autostart", false},
        {"home/away", false},
        {"home/away/x", false},
        {"home/dangling/x", false},
        {"home/../elsewhere", false},
        {"homely", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractionDestination::allows(dir.file(QString::fromLatin1(c.relative)), home), c.allowed)
            << c.relative;
    EXPECT_FALSE(ExtractionDestination::allows(u"/tmp"_s, home));
}

TEST(ExtractionDestination, ResolvesLinksAsFarAsThePathExists)
{
    const TempDir dir;
    dir.mkdir(u"real/sub"_s);
    QFile::link(dir.file(u"real"_s), dir.file(u"link"_s));
    const QString real = ExtractionDestination::resolved(dir.file(u"real"_s));
    // Here new doesn't exist, so new/.. simply cancels out after link has become real, which
    // leaves real/sub/x.
    EXPECT_EQ(ExtractionDestination::resolved(dir.file(u"link/sub/new/../x"_s)), real + u"/sub/x"_s);
    EXPECT_EQ(ExtractionDestination::resolved(dir.file(u"link/new/a/../../sub"_s)), real + u"/sub"_s);
}

TEST(ExtractionDestination, BoundHomeAppliesToThisThreadForTheScope)
{
    const QString before = ExtractionDestination::home();
    {
        ExtractionDestination::Scope scope(u"/srv/box"_s);
        EXPECT_EQ(ExtractionDestination::home(), u"/srv/box"_s);
    }
    EXPECT_EQ(ExtractionDestination::home(), before);
}

TEST(ExtractionDestination, TheRefusalNamesEveryFolderThatIsRefused)
{
    const TempDir dir;
    const QString refusal = ExtractionDestination::refusal(u"/tmp"_s);
    EXPECT_TRUE(refusal.startsWith(u"Files from an archive aren’t extracted to “/tmp”."_s)) << refusal.toStdString();
    ASSERT_FALSE(ExtractionDestination::guardedFolders().isEmpty());
    // None of these folders exists in the temporary home, so they must be refused by name alone.
    for (const QString& folder : ExtractionDestination::guardedFolders()) {
        EXPECT_FALSE(ExtractionDestination::allows(dir.file(folder), dir.path())) << folder.toStdString();
        EXPECT_TRUE(refusal.contains(u"~/" + folder)) << refusal.toStdString();
    }
}
