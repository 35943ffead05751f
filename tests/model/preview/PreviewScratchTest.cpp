/*
 * Checks that the sweep of orphans picks scratch entries by name prefix, whatever their age.
 */
#include "model/preview/PreviewScratch.h"
#include "core/fs/Scratch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <utime.h>

namespace quon {
namespace {

TEST(PreviewScratch, EveryPreviewAndClipboardCopyGoesWhateverItsAge)
{
    const QString folder = Scratch::temporary();
    const QString fresh = Scratch::path(QStringLiteral("quondeck-preview-"), folder);
    const QString old = Scratch::path(QStringLiteral("quondeck-clipboard-"), folder);
    const QString other = Scratch::path(QStringLiteral("quondeck-copy-"), folder);
    // A folder with another inside, so the sweep has to remove whole trees and not just files.
    ASSERT_TRUE(QDir().mkpath(fresh + QStringLiteral("/inner")));
    for (const QString& path : {old, other}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Seven days back, beside the fresh folder: both must go.
    const utimbuf lastWeek {::time(nullptr) - 7 * 86400, ::time(nullptr) - 7 * 86400};
    ::utime(QFile::encodeName(old).constData(), &lastWeek);
    PreviewScratch::sweepOrphans();
    EXPECT_FALSE(QFileInfo::exists(fresh));
    EXPECT_FALSE(QFileInfo::exists(old));
    EXPECT_TRUE(QFileInfo::exists(other));
    // The sweep leaves this one, so the test removes it itself.
    QFile::remove(other);
}

} // namespace
} // namespace quon
