/*
 * Connects tests to an sshd through a session pool and a provider, and gives them helpers that
 * write, read and list files directly on the disk. SetUp returns early when the base class has
 * run, skipped or failed the test, which leaves the pool and the provider null; a test must
 * therefore check ranAsUser() before it uses them. Session children note their process ids in a
 * scratch file, from which sshPids reads them back.
 */
#include "RemoteFixture.h"

#include "core/base/FileName.h"
#include "support/PidList.h"
#include "support/Shell.h"

#include <QFile>
#include <cstdio>
#include <sys/stat.h>

namespace quon::test {

void RemoteFixture::SetUp()
{
    SshdClientTest::SetUp();
    if (ranAsUser() || IsSkipped() || HasFailure())
        return;
    trustHost();
    const QString pids = scratch.file(QStringLiteral("pids"));
    // exec keeps the process id, so the `$$` written by the shell is later that of ssh. The extra
    // `sh` argument becomes `$0`, which lets `"$@"` begin with the ssh program.
    pool = std::make_unique<SFTPConnections>([pids](const RemoteHost& to) {
        return std::make_shared<SFTPSession>(QStringLiteral("/bin/sh"),
            QStringList {QStringLiteral("-c"), QStringLiteral("echo $$ >> %1; exec \"$@\"").arg(shellQuote(pids)),
                QStringLiteral("sh"), SFTPConnections::sshProgram}
                + SFTPConnections::sshArguments(to, false));
    });
    // The provider gets the pool by reference. The fixture declares the pool first, so its own
    // hold on the provider is released before the pool is destroyed.
    provider = std::make_shared<SFTPFileSystem>(host(), *pool);
}

QList<pid_t> RemoteFixture::sshPids() const
{
    return pidsIn(scratch.file(QStringLiteral("pids")));
}

void writeBytes(const QString& path, const QByteArray& bytes, mode_t mode)
{
    const QByteArray encoded = FileName::encode(path);
    FILE* file = std::fopen(encoded.constData(), "wb");
    ASSERT_TRUE(file);
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), file);
    std::fclose(file);
    // fopen's mode is cut by the umask, so the wanted one is set afterwards.
    ASSERT_EQ(::chmod(encoded.constData(), mode), 0);
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // The marker keeps a missing file from comparing equal to an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString treeListing(const QString& folder)
{
    // Paths are relative, so trees in different places compare equal. The C locale fixes the
    // order, null separators carry names with newlines, and -r keeps md5sum from reading its input
    // when there are no files.
    return shell(QStringLiteral("cd %1 && find . \\( -type d -printf '%p|d|%m\\n' \\)"
                                " -o \\( -type l -printf '%p|l|%l\\n' \\)"
                                " -o -printf '%p|%y|%m|%s|%T@\\n' | LC_ALL=C sort"
                                "; find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r md5sum")
                     .arg(shellQuote(folder)))
        .output;
}

} // namespace quon::test
