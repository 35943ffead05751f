/*
 * These tests cover thumbnails from drawing a file into a box to the cache that does so in the
 * background. A load marks the name as loading, and the answer comes back through the event loop,
 * announced by a signal with the row of the name. The cache keeps answers only for the shown names
 * and the current size. The tests therefore set both before loading and then wait for the signal
 * or for the loading mark to clear.
 */
#include "model/filelist/ThumbnailCache.h"

#include "support/GuiApplication.h"
#include "support/TempDir.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using quon::ThumbnailCache;
using quon::test::TempDir;

namespace {

QString writeImage(const TempDir& dir, const QString& name, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.file(name);
    image.save(path);
    return path;
}

// The painter is declared after the writer, so it is destroyed first and ends the page before the
// writer closes the file. The PDF is complete when the caller gets the path.
QString writePdf(const TempDir& dir, const QString& name)
{
    const QString path = dir.file(name);
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QPointF(100, 100), QStringLiteral("page one"));
    return path;
}

} // namespace

TEST(ThumbnailCache, RendersImagesAndPdfFirstPagesWithinTheBox)
{
    quon::test::guiApplication();
    TempDir dir;
    const QImage wide = ThumbnailCache::render(writeImage(dir, QStringLiteral("wide.png"), {800, 400}), {100, 100});
    // The longer side decides the scale: 800 to 100 is one eighth, which turns 400 into 50.
    EXPECT_EQ(wide.size(), QSize(100, 50));
    const QImage small = ThumbnailCache::render(writeImage(dir, QStringLiteral("small.png"), {20, 10}), {100, 100});
    EXPECT_EQ(small.size(), QSize(20, 10)); // never enlarged
    const QImage page = ThumbnailCache::render(writePdf(dir, QStringLiteral("doc.pdf")), {100, 100});
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.height(), 100);
    EXPECT_LT(page.width(), 100); // A4 is upright
    // Paper is white where the page draws nothing; the grid's colour never shows through.
    EXPECT_EQ(page.pixel(page.width() - 2, page.height() - 2), qRgb(255, 255, 255));
    EXPECT_TRUE(ThumbnailCache::render(dir.write(QStringLiteral("broken.png"), "not a png"), {100, 100}).isNull());
}

TEST(ThumbnailCache, StoresAnswersForShownNamesAndDropsStaleOnes)
{
    quon::test::guiApplication();
    TempDir dir;
    const QString a = writeImage(dir, QStringLiteral("a.png"), {300, 300});
    const QString b = writeImage(dir, QStringLiteral("b.png"), {300, 300});
    ThumbnailCache cache;
    cache.setSize(64);
    cache.setShown({QStringLiteral(".."), QStringLiteral("a.png"), QStringLiteral("b.png")});
    QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);

    // The last argument is the pixel scale, so a size of 64 gives a picture of 128 by 128 pixels.
    cache.load(a, QStringLiteral("a.png"), 2);
    EXPECT_TRUE(cache.isLoading(QStringLiteral("a.png")));
    ASSERT_TRUE(ready.wait());
    // The signal carries the row in the shown list, where ".." is 0 and a.png is 1. Taking the
    // entry out empties the spy, so the count at the end covers only what follows.
    EXPECT_EQ(ready.takeFirst().at(0).toInt(), 1);
    EXPECT_EQ(cache.thumbnail(QStringLiteral("a.png"))->size(), QSize(128, 128));
    EXPECT_FALSE(cache.isLoading(QStringLiteral("a.png")));
    // Rows inserted among the shown ones keep the pictures.
    cache.insertShown(
        {QStringLiteral(".."), QStringLiteral("a.png"), QStringLiteral("new.png"), QStringLiteral("b.png")});
    EXPECT_TRUE(cache.thumbnail(QStringLiteral("a.png")));

    // A size change while a request runs: the answer is dropped, the name can be asked again.
    cache.load(b, QStringLiteral("b.png"));
    // The new size also discards the finished picture of a.png, because it was made for the old
    // one.
    cache.setSize(96);
    EXPECT_FALSE(cache.thumbnail(QStringLiteral("a.png")));
    // No signal announces a dropped answer, so the test waits for the loading mark to clear
    // instead.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !cache.isLoading(QStringLiteral("b.png")); }));
    EXPECT_FALSE(cache.thumbnail(QStringLiteral("b.png")));
    EXPECT_EQ(ready.count(), 0);
}

TEST(ThumbnailCache, AFailedFileIsNotAskedForAgain)
{
    quon::test::guiApplication();
    TempDir dir;
    const QString broken = dir.write(QStringLiteral("broken.png"), "not a png");
    ThumbnailCache cache;
    cache.setShown({QStringLiteral("broken.png")});
    QSignalSpy ready(&cache, &ThumbnailCache::thumbnailReady);
    cache.load(broken, QStringLiteral("broken.png"));
    // Waiting for the pool finishes the work on its thread, and turning the event loop then
    // delivers the answer to the cache. Both must happen before the checks mean anything.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    // A failed name keeps its loading mark, and that mark is what stops it from being requested
    // again.
    EXPECT_TRUE(cache.isLoading(QStringLiteral("broken.png")));
    EXPECT_EQ(ready.count(), 0);
}
