/*
 * Checks that private copy folders are made in the temporary folder with owner-only access, and
 * that a sweep picks them by both age and name. TMPDIR is pointed at a throwaway folder before the
 * first call.
 */
#include "core/ops/LocalCopyScratch.h"
#include "core/base/FileName.h"
#include "core/fs/Scratch.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <ctime>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>

using namespace quon;
using quon::test::TempDir;
using namespace Qt::Literals::StringLiterals;

namespace {

// Sets access and modification time alike; age(root, 23) puts both 82800 seconds before now.
void age(const QString& path, int hours)
{
    const time_t when = ::time(nullptr) - hours * 3600;
    const struct timeval times[2] = {{when, 0}, {when, 0}};
    ::utimes(FileName::encode(path).constData(), times);
}

} // namespace

TEST(LocalCopyScratch, MakesPrivateFoldersAndSweepsThoseADayOld)
{
    const TempDir dir;
    const test::ScopedEnv tmpdir("TMPDIR", dir.bytes());
    const QString root = LocalCopyScratch::make();
    EXPECT_EQ(QFileInfo(root).path(), Scratch::temporary());
    EXPECT_TRUE(QFileInfo(root).fileName().startsWith(u"quondeck-copy-"_s));
    struct stat info { };
    ASSERT_EQ(::stat(FileName::encode(root).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0700u);

    const QString old = LocalCopyScratch::make();
    const QString other = Scratch::temporary() + u"/quondeck-preview-X"_s;
    QDir().mkdir(other);
    age(root, 23);
    age(old, 25);
    age(other, 48);
    // The limit lies between 23 and 25 hours, so root stays and old goes. The 48-hour folder is
    // past it too, but its name has another prefix.
    LocalCopyScratch::sweep(LocalCopyScratch::sweepAge);
    EXPECT_TRUE(QFileInfo::exists(root));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(other));
}
