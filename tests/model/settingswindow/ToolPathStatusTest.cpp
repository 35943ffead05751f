#include "model/settingswindow/ToolPathStatus.h"
#include "support/PrintQString.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

void setMode(const QString& path, mode_t mode)
{
    ::chmod(QFile::encodeName(path).constData(), mode);
}

// Only a regular executable file counts: a folder has its search bit set too.
TEST(ToolPathStatus, OnlyARegularExecutableFileOrAnEmptyFieldsLookUpShowsAsFound)
{
    test::TempDir dir;
    setMode(dir.path(), 0755); // for the unprivileged run
    setMode(dir.write(u"bin/gs"_s, "#!/bin/sh\n"), 0755);
    setMode(dir.write(u"bin/plain"_s, "text"), 0644);
    QDir(dir.path()).mkpath(u"bin/folder"_s);
    QFile::link(dir.file(u"bin/gs"_s), dir.file(u"bin/link"_s));
    QFile::link(dir.file(u"bin/none"_s), dir.file(u"bin/dangling"_s));
    const test::ScopedEnv home("HOME", QFile::encodeName(dir.path()));
    struct Case {
        QString path;
        std::optional<bool> foundAlone;
        bool usable;
    } cases[] = {
        {{}, true, true}, {{}, false, false}, {{}, std::nullopt, false}, // no look-up: an empty field finds nothing
        {dir.file(u"bin/gs"_s), false, true}, {u"~/bin/gs"_s, std::nullopt, true},
        {dir.file(u"bin/link"_s), std::nullopt, true}, {dir.file(u"bin/folder"_s), std::nullopt, false},
        {dir.file(u"bin/plain"_s), true, false}, // a typed path is judged alone
        {dir.file(u"bin/dangling"_s), std::nullopt, false},
        {u" "_s + dir.file(u"bin/gs"_s), std::nullopt, false}, // nothing is trimmed
    };
    const auto failures = [&cases] {
        int wrong = 0;
        for (const Case& c : cases)
            if (ToolPathStatus::usable(c.path, c.foundAlone) != c.usable) {
                ADD_FAILURE() << c.path.toStdString();
                ++wrong;
            }
        return wrong;
    };
    EXPECT_EQ(failures(), 0);
    EXPECT_EQ(test::runUnprivileged(failures), 0);

    // A program only its owner may run is none for anybody else.
    setMode(dir.file(u"bin/gs"_s), 0700);
    if (test::isRoot())
        EXPECT_EQ(
            test::runUnprivileged([&] { return ToolPathStatus::usable(dir.file(u"bin/gs"_s), true) ? 1 : 0; }), 0);
}

TEST(ToolPathStatus, TheChooserStartsInTheTypedPathsFolder)
{
    const test::ScopedEnv home("HOME", QByteArray("/home/someone"));
    EXPECT_EQ(ToolPathStatus::chooserFolder({}), u"/usr/bin"_s);
    EXPECT_EQ(ToolPathStatus::chooserFolder(u"/usr/local/bin/rar"_s), u"/usr/local/bin"_s);
    EXPECT_EQ(ToolPathStatus::chooserFolder(u"~/bin/gs"_s), u"/home/someone/bin"_s);
}

} // namespace
} // namespace quon
