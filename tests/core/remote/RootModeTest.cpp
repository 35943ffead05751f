// The local disk as root: one disk, so a copy must never land inside its own source.
#include "core/ops/FileOperationError.h"
#include "core/remote/SFTPFileSystem.h"
#include "support/FutureFailure.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quon;
using namespace quon::test;

TEST(RootMode, CopiesIntoTheirOwnTreeAreRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "sudo without a password needs root";
    // RemoteHost::root() names this machine's own disk, so a plain path and a root path can mean
    // the same folder. The check has to compare across both kinds, in either direction.
    SFTPConnections pool(&SFTPConnections::ssh);
    const SFTPFileSystem root(RemoteHost::root(), pool);
    const TempDir dir;
    const QString tree = dir.mkdir(QStringLiteral("tree"));
    const QString inside = dir.mkdir(QStringLiteral("tree/inside"));
    dir.write(QStringLiteral("tree/file"), "x");

    // Without the check, the copy would keep finding its own output, as `tree/inside` is part of
    // what is being read.
    EXPECT_EQ(failureOf<FileOperationError>(root.copyIn({tree}, VirtualPath(RemoteHost::root(), inside), {})).kind(),
        FileOperationError::Kind::intoItself);
    EXPECT_EQ(failureOf<FileOperationError>(root.copyOut({VirtualPath(RemoteHost::root(), tree)}, inside)).kind(),
        FileOperationError::Kind::intoItself);
    // The refusal comes before anything is made: not even an empty `tree` appears inside.
    EXPECT_EQ(QDir(inside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    // Beside it is fine.
    const QStringList copied
        = root.copyOut({VirtualPath(RemoteHost::root(), tree)}, dir.mkdir(QStringLiteral("out"))).result();
    // The folder keeps its own name below `out`, and result() above has already waited for the
    // copy.
    EXPECT_EQ(copied, QStringList {dir.file(QStringLiteral("out/tree"))});
    EXPECT_TRUE(QFileInfo::exists(dir.file(QStringLiteral("out/tree/file"))));
}
