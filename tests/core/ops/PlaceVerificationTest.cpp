/*
 * Checks that verifying a move lists the original and the copy, and fails with the item's name and
 * both sizes when they differ. One pair of folders runs through four stages in order: a mismatch,
 * a pass once the differing folder is noted as skipped, a stop after a cancel, and a missing
 * source. The control bound for the second stage stays bound to the end, so the stages cannot be
 * reordered freely.
 */
#include "OpsTestSupport.h"
#include "core/base/Error.h"
#include "core/fs/BulkLister.h"
#include "core/fs/FileSystemProvider.h"
#include "core/ops/MoveVerification.h"
#include "core/ops/OperationControl.h"
#include "core/ops/OverwritePolicy.h"
#include "support/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace quon;
using namespace quon::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// A place that is not the plain local disk, as a remote host is, reading a
// local folder; each listing passes through the provider interface.
class HostedFolder final : public FileSystemProvider {
public:
    static VirtualPath at(const QString& path) { return VirtualPath(RemoteHost(std::nullopt, u"host"_s, {}), path); }

    QString identity() const override { return u"sftp://host"_s; }
    QFuture<QList<FileEntry>> list(const VirtualPath& folder) const override
    {
        // The lambda holds its own copy of the path, so the job does not depend on the caller's
        // VirtualPath. It reads just the real path, which lets this provider list the plain local
        // copy as well.
        return offCaller([path = folder.real] { return BulkLister().list(path); });
    }
    QFuture<QStringList> copyOut(
        const QList<VirtualPath>&, const QString&, const std::optional<QStringList>&) const override
    {
        return offCaller([] { return QStringList(); });
    }
};

} // namespace

TEST(PlaceVerification, LeavesSkippedItemsOutAndStopsWhenCancelled)
{
    TempDir dir;
    dir.write(u"orig/a"_s, "12345");
    dir.write(u"orig/kept/b"_s, "12");
    dir.write(u"orig/kept/c"_s, "1");
    dir.write(u"copy/a"_s, "12345");
    dir.write(u"copy/kept/b"_s, "an older file that was not overwritten");
    const auto hosted = std::make_shared<HostedFolder>(); // providers live in shared handles
    const HostedFolder& host = *hosted;
    const auto original = HostedFolder::at(dir.file(u"orig"_s));
    const VirtualPath copy(dir.file(u"copy"_s));

    try {
        MoveVerification::verify(original, host, copy, host);
        FAIL() << "a different size and a missing file must fail";
    } catch (const FileOperationError& e) {
        // The original kept/b has 2 bytes and the copy 38. The missing kept/c is a second fault,
        // but b is the one reported.
        EXPECT_EQ(e, FileOperationError::notVerified(original.display() + u"/kept/b"_s, 2, 38));
    }

    auto control = std::make_shared<OperationControl>();
    OperationControl::Scope bound(control);
    control->setOverwrites(std::make_shared<OverwritePolicy>());
    // The skip is noted under the original's display path, host included, and covers b and c
    // through their folder.
    control->overwrites()->noteSkipped(original.display() + u"/kept"_s);
    EXPECT_NO_THROW(MoveVerification::verify(original, host, copy, host));
    EXPECT_EQ(control->snapshot().currentItem, dir.file(u"copy"_s));

    control->cancel();
    EXPECT_THROW(MoveVerification::verify(original, host, copy, host), Cancelled);

    try {
        // The control is still cancelled here, yet the missing source is what gets reported.
        MoveVerification::verify(HostedFolder::at(dir.file(u"gone"_s)), host, copy, host);
        FAIL();
    } catch (const FileOperationError& e) {
        EXPECT_EQ(e, FileOperationError::sourceMissing(HostedFolder::at(dir.file(u"gone"_s)).display()));
    }
}
