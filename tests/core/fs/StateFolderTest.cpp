/*
 * Checks how the state folder is chosen, created and then remembered. The choice takes a variable
 * lookup and a working folder as arguments, so a table of cases can drive it without touching the
 * real environment. Creation runs on temporary folders and reports failures as StateFolderError
 * with a path and an errno code. The remembered folder is shared by the whole process, so its test
 * runs in a process of its own.
 */
#include "core/fs/StateFolder.h"

#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/Unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <string>

using namespace quon;

namespace {

struct LocateCase {
    // Ends up in the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // A variable missing from the map is unset; one mapped to "" is set but empty.
    std::map<std::string, QByteArray> environment;
    QString expected;
};

// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const LocateCase& c, std::ostream* out)
{
    *out << c.name;
}

class StateFolderLocate : public testing::TestWithParam<LocateCase> { };

TEST_P(StateFolderLocate, FollowsTheEnvironment)
{
    const auto& environment = GetParam().environment;
    const auto variable = [&environment](const char* name) {
        const auto found = environment.find(name);
        return found == environment.end() ? QByteArray() : found->second;
    };
    EXPECT_EQ(StateFolder::locate(variable, QStringLiteral("/work/here")), GetParam().expected);
}

// QUON_STATE_DIR wins if not empty and is used as it is, while the folders from XDG_DATA_HOME and
// HOME get Quondeck appended. A relative override is joined to the working folder, so st/x gives
// /work/here/st/x, but a relative XDG_DATA_HOME is passed over. The byte 0xFF is not UTF-8 and
// becomes 0xDC00 + 0xFF = 0xDCFF, which keeps it recoverable.
INSTANTIATE_TEST_SUITE_P(Cases, StateFolderLocate,
    testing::Values(
        LocateCase {"override", {{"QUON_STATE_DIR", "/srv/state/"}, {"HOME", "/home/ann"}}, u"/srv/state"_qs},
        LocateCase {
            "emptyOverride", {{"QUON_STATE_DIR", ""}, {"HOME", "/home/ann"}}, u"/home/ann/.local/share/Quondeck"_qs},
        LocateCase {"relativeOverride", {{"QUON_STATE_DIR", "st/x"}}, u"/work/here/st/x"_qs},
        LocateCase {"tildeIsNotExpanded", {{"QUON_STATE_DIR", "~/s"}, {"HOME", "/home/ann"}}, u"/work/here/~/s"_qs},
        LocateCase {"xdgDataHome", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/ann"}}, u"/data/Quondeck"_qs},
        LocateCase {"relativeXdgIgnored", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/ann"}},
            u"/home/ann/.local/share/Quondeck"_qs},
        LocateCase {"byteName", {{"QUON_STATE_DIR", "/s/\xff"}}, QStringLiteral("/s/") + QChar(0xDCFF)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StateFolderMake, MakesMissingParentsAndAcceptsAnExistingFolder)
{
    test::TempDir dir;
    const QString folder = dir.file(QStringLiteral("a/b/c"));
    StateFolder::make(folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_NO_THROW(StateFolder::make(folder));
}

TEST(StateFolderMake, FileInTheWayIsAClearError)
{
    test::TempDir dir;
    dir.write(QStringLiteral("blocker"), "x");
    // The error names the folder asked for, even when its parent is the file in the way. Both
    // cases must give ENOTDIR, although a bare mkdir on an existing file reports EEXIST.
    for (const QString& folder : {dir.file(QStringLiteral("blocker")), dir.file(QStringLiteral("blocker/inner"))}) {
        try {
            StateFolder::make(folder);
            ADD_FAILURE() << "no error for " << folder.toStdString();
        } catch (const StateFolderError& error) {
            EXPECT_EQ(error.path(), folder);
            EXPECT_TRUE(error.description().contains(folder));
            EXPECT_EQ(error.code(), ENOTDIR);
        }
    }
}

TEST(StateFolderMake, UnwritableParentIsAnError)
{
    test::TempDir dir;
    const QString parent = dir.mkdir(QStringLiteral("locked"));
    QFile::setPermissions(
        parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // Without search permission here, another user would get EACCES before reaching the locked
    // folder, and the test would pass for the wrong reason.
    QFile::setPermissions(dir.path(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
            | QFileDevice::ExeOther);
    // Root ignores permission bits, hence the unprivileged run. The status tells the failures
    // apart: 1 for no error, 2 for a different errno.
    const int status = test::runUnprivileged([&] {
        try {
            StateFolder::make(parent + QStringLiteral("/state"));
        } catch (const StateFolderError& error) {
            return error.code() == EACCES ? 0 : 2;
        }
        return 1;
    });
    EXPECT_EQ(status, 0);
}

TEST(StateFolder, IsWorkedOutOnceAndMade)
{
    test::TempDir dir;
    const QString folder = dir.file(u"made/state"_qs);
    const auto workedOutOnce = [&] {
        bool ok = true;
        {
            test::ScopedEnv first("QUON_STATE_DIR", folder.toUtf8());
            ok = StateFolder::path() == folder;
        }
        // The variable now points elsewhere, so an answer worked out again would differ from the
        // first one.
        test::ScopedEnv later("QUON_STATE_DIR", QByteArray("/elsewhere"));
        return ok && StateFolder::path() == folder && QFileInfo(folder).isDir() && !StateFolder::problem()
            && StateFolder::database() == folder + u"/state.sqlite"_qs && StateFolder::url().toLocalFile() == folder;
    };
    // In a program of its own: other tests here (any copy, through the
    // staging journal) may have worked the folder out already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the program afresh, where a plain fork would inherit a folder
    // already worked out. The statement must end the process itself, so exit carries the result as
    // its status.
    EXPECT_EXIT(std::exit(workedOutOnce() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
