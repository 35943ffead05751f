#include "views/preview/ImagePreview.h"
#include "model/filelist/ThumbnailCache.h"
#include "model/preview/ImageDecoder.h"
#include "model/preview/ImageLoader.h"
#include "support/CoreApplication.h"
#include "support/PictureFixtures.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QNativeGestureEvent>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <thread>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

qint64 peakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// An image preview of a fixed size, its requests and measures collected.
struct ImageHost {
    ImagePreview view;
    QList<PreviewZoom> zooms;
    QList<ImageMeasure> measures;

    explicit ImageHost(QSize size = QSize(800, 600))
    {
        view.resize(size);
        view.show();
    }
    void show(const QString& path, std::optional<double> zoom = std::nullopt, int rotation = 0)
    {
        view.setFields({path, zoom, rotation, [this](const PreviewZoom& request) { zooms << request; },
            [this](const ImageMeasure& measure) { measures << measure; }});
    }
    // Shown and measured, its decode done.
    bool settled()
    {
        return test::turnedUntil([this] { return !view.loader().busy() && !measures.isEmpty(); });
    }
    // Shown at fit with the scroll bars off, so the whole pane is the box, and settled.
    bool settledAtFit(const QString& path)
    {
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        show(path);
        return settled();
    }
};

// How long each takes is the floods benchmark's to show.
TEST(ImageDecoder, HostileFilesGiveNothingBeyondWhatTheyClaimAndStayWithinTheBudget)
{
    const test::TempDir dir;
    const QString png = test::pictures::marked(dir.path(), u"good.png"_s, 400, 300);
    const QString jpeg = test::pictures::marked(dir.path(), u"good.jpg"_s, 400, 300);
    ASSERT_FALSE(png.isEmpty());
    ASSERT_FALSE(jpeg.isEmpty());
    const struct {
        QString name;
        QString path;
    } cases[] = {
        {u"truncated PNG"_s, test::pictures::truncated(dir.path(), png, 300, u"cut.png"_s)},
        {u"truncated JPEG"_s, test::pictures::truncated(dir.path(), jpeg, 200, u"cut.jpg"_s)},
        {u"PNG bomb 30,000 square"_s, test::pictures::pngBomb(dir.path(), 30000)},
        {u"PNG bomb 100,000 square"_s, test::pictures::pngBomb(dir.path(), 100000)},
        {u"text named .png"_s, dir.write(u"text.png"_s, "just some text, not a picture\n")},
        {u"SVG of nested entities"_s, test::pictures::entitySvg(dir.path())},
    };
    const qint64 before = peakMemory();
    for (const auto& sample : cases) {
        ASSERT_FALSE(sample.path.isEmpty()) << sample.name.toStdString();
        const QImage whole = ImageDecoder::read(sample.path);
        const QImage thumbnail = ThumbnailCache::render(sample.path, QSize(128, 128));
        // Whatever a broken file gives is never larger than it claims.
        EXPECT_LE(qint64(whole.width()) * whole.height(), 400 * 300) << sample.name.toStdString();
        EXPECT_TRUE(thumbnail.width() <= 128 && thumbnail.height() <= 128) << sample.name.toStdString();
    }
    EXPECT_LT(peakMemory() - before, ImageDecoder::budget + (64 << 20));
}

TEST(ImageDecoder, BeyondTheBudgetAJpegReadsOnlyScaledAndALongSvgStillDraws)
{
    const test::TempDir dir;
    const QString huge = test::pictures::hugeJpegHeader(
        dir.path(), test::pictures::JpegScans::baseline, test::pictures::JpegLength::padded);
    ASSERT_FALSE(huge.isEmpty());
    const QImage scaled = ImageDecoder::read(huge, QSize(800, 600));
    EXPECT_TRUE(scaled.isNull() || (scaled.width() <= 800 && scaled.height() <= 600));

    const QString svg = test::pictures::longSvg(dir.path(), 100000);
    ASSERT_FALSE(svg.isEmpty());
    EXPECT_EQ(ImageDecoder::read(svg, QSize(200, 200)).size(), QSize(200, 200));
}

// A picture larger than the budget, or one that would take over half of it, is read
// no larger than 64 MiB: more would take seconds only to fill its memory.
TEST(ImageDecoder, AReadOfOverHalfTheBudgetIsMadeNoLargerThanAQuickOne)
{
    const test::TempDir dir;
    const struct {
        const char* name;
        QString path;
        QSize output;
    } cases[] = {
        // 17 GB whole, 268 MB at the eighth the decoder reads at: read at the largest quick size instead.
        {"baseline JPEG claiming 65,500 square",
            test::pictures::hugeJpegHeader(
                dir.path(), test::pictures::JpegScans::baseline, test::pictures::JpegLength::padded),
            QSize(4095, 4095)},
        // 860 MiB whole, within the budget but over half of it.
        {"PNG bomb 15,000 square", test::pictures::pngBomb(dir.path(), 15000, std::nullopt), QSize(4096, 4096)},
        // 137 MiB: read whole.
        {"PNG bomb 6,000 square", test::pictures::pngBomb(dir.path(), 6000, std::nullopt), QSize(6000, 6000)},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        ASSERT_FALSE(sample.path.isEmpty());
        QImageReader reader(sample.path);
        const std::optional<ImageDecoder::Plan> whole = ImageDecoder::plan(reader, std::nullopt);
        ASSERT_TRUE(whole);
        EXPECT_EQ(whole->output, sample.output);
        EXPECT_EQ(whole->capped, sample.output != reader.size());
        EXPECT_LE(whole->cost, ImageDecoder::budget);
    }
}

TEST(ImageDecoder, AJpegCutShortStillShowsWhatItHas)
{
    const test::TempDir dir;
    const QString whole = test::pictures::bandedJpeg(dir.path(), u"whole.jpg"_s, 2000, 1500);
    ASSERT_FALSE(whole.isEmpty());
    const QString cut = test::pictures::truncated(dir.path(), whole, QFileInfo(whole).size() / 2, u"cut.jpg"_s);
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_EQ(ImageDecoder::read(cut, QSize(200, 200)).size(), QSize(200, 150));
}

std::optional<ImageDecoder::Plan> planOf(const QString& path, std::optional<QSize> box)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return ImageDecoder::plan(reader, box);
}

TEST(ImageDecoder, EveryReadIsCostedFromTheHeadersAndStaysWithinItsCost)
{
    const test::TempDir dir;
    // In rising cost: the peak memory only grows, so each read is measured against its own cost.
    const struct {
        const char* name;
        QString path;
        QSize box;
        std::optional<QSize> read;
        bool costly = true; // its read takes more memory than a thumbnail's
    } cases[] = {
        // 600 bytes cannot hold the 67 million blocks it claims: refused before its decode fills them grey for seconds.
        {"baseline JPEG claiming 65,500 square in 600 bytes", test::pictures::hugeJpegHeader(dir.path()),
            QSize(256, 256), std::nullopt},
        // A progressive JPEG keeps every coefficient of its 65,500 square frame: 12 GB at any size read.
        {"progressive JPEG claiming 65,500 square",
            test::pictures::hugeJpegHeader(
                dir.path(), test::pictures::JpegScans::progressive, test::pictures::JpegLength::padded),
            QSize(256, 256), std::nullopt},
        {"PNG bomb 30,000 square", test::pictures::pngBomb(dir.path(), 30000), QSize(256, 256), std::nullopt},
        // Decoded at an eighth, whose 268 MB of rows are averaged into the small copy as they come, never held;
        // too long a pass for a thumbnail.
        {"baseline JPEG claiming 65,500 square",
            test::pictures::hugeJpegHeader(
                dir.path(), test::pictures::JpegScans::baseline, test::pictures::JpegLength::padded),
            QSize(256, 256), QSize(256, 256), false},
        // Read a row at a time into its small copy: 860 MiB of rows pass, but are never held.
        {"PNG bomb 15,000 square", test::pictures::pngBomb(dir.path(), 15000, std::nullopt), QSize(256, 256),
            QSize(256, 256), false},
    };
    qint64 highest = 0;
    const qint64 before = peakMemory();
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        ASSERT_FALSE(sample.path.isEmpty());
        const std::optional<ImageDecoder::Plan> plan = planOf(sample.path, sample.box);
        ASSERT_EQ(plan.has_value(), sample.read.has_value());
        // How long each takes is the floods benchmark's business, beside the system's own decoder.
        const QImage read = ImageDecoder::read(sample.path, sample.box);
        EXPECT_EQ(read.isNull() ? std::optional<QSize>() : std::optional(read.size()), sample.read);
        // None is worth a thumbnail's wait.
        EXPECT_TRUE(ThumbnailCache::render(sample.path, sample.box).isNull());
        if (!plan)
            continue;
        EXPECT_EQ(plan->cost > ThumbnailCache::readLimit, sample.costly);
        EXPECT_LE(plan->cost, ImageDecoder::budget);
        highest = std::max(highest, plan->cost);
        EXPECT_LT(peakMemory() - before, highest + (64 << 20));
    }
}

TEST(ImageDecoder, APngIsReadRowByRowIntoItsScaledSizeWithinASmallBudget)
{
    const test::TempDir dir;
    // 144 MiB decoded whole, and its thumbnail was made from that.
    const QString bomb = test::pictures::pngBomb(dir.path(), 6000, std::nullopt);
    const QString marked = test::pictures::marked(dir.path(), u"marked.png"_s, 400, 300);
    ASSERT_FALSE(bomb.isEmpty());
    ASSERT_FALSE(marked.isEmpty());
    MemoryBudget memory(4 << 20);
    const qint64 before = peakMemory();
    const QImage empty = ImageDecoder::read(bomb, QSize(300, 300), memory);
    ASSERT_EQ(empty.size(), QSize(300, 300));
    EXPECT_EQ(empty.pixel(150, 150), 0u);
    EXPECT_LT(peakMemory() - before, 32 << 20);
    EXPECT_EQ(memory.left(), 4 << 20);

    // Each pixel is the mean of the ten by ten it stands for: one red row of ten on the top
    // edge, one green column on the left.
    const QImage small = ImageDecoder::read(marked, QSize(40, 30), memory);
    ASSERT_EQ(small.size(), QSize(40, 30));
    EXPECT_EQ(small.pixel(20, 15), qRgb(0, 0, 255));
    EXPECT_EQ(small.pixel(20, 0), qRgb(26, 0, 230));
    EXPECT_EQ(small.pixel(0, 15), qRgb(0, 26, 230));
}

TEST(ImageDecoder, PngsOfEveryKindReadAsQtReadsThem)
{
    const test::TempDir dir;
    QImage picture(37, 23, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, x % 3 == 0 ? 255 : x * 6));
    }
    const QString interlaced = dir.path() + u"/interlaced.png"_s;
    ASSERT_TRUE(picture.save(interlaced));
    ASSERT_EQ(test::shell(u"convert %1 -interlace PNG %1"_s.arg(test::shellQuote(interlaced))).status, 0);
    const struct {
        const char* name;
        QImage image;
    } kinds[] = {
        {"alpha", picture},
        {"opaque", picture.convertToFormat(QImage::Format_RGB32)},
        {"16 bits with alpha", picture.convertToFormat(QImage::Format_RGBA64)},
        {"grey", picture.convertToFormat(QImage::Format_Grayscale8)},
        {"palette", picture.convertToFormat(QImage::Format_Indexed8)},
        {"one bit", picture.convertToFormat(QImage::Format_Mono)},
    };
    QStringList paths {interlaced};
    for (const auto& kind : kinds) {
        paths << dir.path() + u'/' + QString::fromUtf8(kind.name) + u".png"_s;
        ASSERT_TRUE(kind.image.save(paths.last())) << kind.name;
    }
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const QImage ours = ImageDecoder::read(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage qts = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(ours.size(), qts.size());
        int worst = 0;
        for (int y = 0; y < qts.height(); ++y) {
            for (int x = 0; x < qts.width(); ++x) {
                const QRgb a = ours.pixel(x, y);
                const QRgb b = qts.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        EXPECT_LE(worst, 1);
    }
}

TEST(ImageDecoder, OrientationIsAppliedAndEveryFormatReads)
{
    const test::TempDir dir;
    const QString oriented = test::pictures::orientedJpeg(dir.path());
    ASSERT_FALSE(oriented.isEmpty());
    EXPECT_EQ(ImageDecoder::read(oriented).size(), QSize(200, 300));
    // Read scaled by our own decoder, it is turned too: the file's top row, red, stands on the right.
    const QImage scaled = ImageDecoder::read(oriented, QSize(100, 100));
    ASSERT_EQ(scaled.size(), QSize(66, 100));
    EXPECT_GT(qRed(scaled.pixel(65, 50)), qRed(scaled.pixel(0, 50)) + 40);
    EXPECT_EQ(ThumbnailCache::render(oriented, QSize(100, 100)).size(), QSize(66, 100));
    dir.write(u"p.svg"_s,
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="40"><rect width="60" height="40" fill="blue"/></svg>)");
    EXPECT_EQ(ImageDecoder::read(dir.file(u"p.svg"_s)).size(), QSize(60, 40));
    for (const QString& name : {u"p.png"_s, u"p.webp"_s, u"p.tiff"_s, u"p.bmp"_s}) {
        const QString path = test::pictures::marked(dir.path(), name, 60, 40);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        EXPECT_EQ(ImageDecoder::read(path).size(), QSize(60, 40)) << name.toStdString();
    }
}

TEST(ImageLoader, ALargeJpegComesScaledToTheBoxAndOnlyTheLatestRequestIsAnswered)
{
    const test::TempDir dir;
    const QString large = test::pictures::marked(dir.path(), u"large.jpg"_s, 4000, 3000);
    const QString small = test::pictures::marked(dir.path(), u"small.png"_s, 30, 20);
    ASSERT_FALSE(large.isEmpty());
    ASSERT_FALSE(small.isEmpty());
    ImageLoader loader;
    QList<std::pair<ImageLoader::Request, ImageLoader::Picture>> answers;
    loader.onPicture = [&](const ImageLoader::Request& request, const ImageLoader::Picture& picture) {
        answers.append({request, picture});
    };
    // Scaled alone: no whole read follows; a box near the picture's size reads it whole.
    const struct {
        QSize box;
        QSize read;
    } boxes[] = {{QSize(400, 300), QSize(400, 300)}, {QSize(1000, 1000), QSize(1000, 750)},
        {QSize(2500, 2500), QSize(4000, 3000)}};
    for (const auto& box : boxes) {
        answers.clear();
        loader.load({large, 0, box.box});
        ASSERT_TRUE(test::turnedUntil([&] { return !loader.busy(); }));
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers[0].second.image.size(), box.read);
        EXPECT_EQ(answers[0].second.pixels, QSize(4000, 3000));
    }

    // While the first decodes, the second request is replaced by the third: only the third answers.
    answers.clear();
    loader.load({large, 1, QSize(400, 300)});
    loader.load({small, 0, QSize(400, 300)});
    loader.load({small, 1, QSize(400, 300)});
    ASSERT_TRUE(test::turnedUntil([&] { return !loader.busy(); }));
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].first.path, small);
    EXPECT_EQ(answers[0].first.turns, 1);
    EXPECT_EQ(answers[0].second.pixels, QSize(20, 30));
}

TEST(MemoryBudget, AReadWaitsForOtherReadsButNeverForAKeptPicture)
{
    MemoryBudget budget(100);
    std::optional<MemoryBudget::Share> first = budget.reserve(60);
    ASSERT_TRUE(first);
    std::optional<MemoryBudget::Share> second;
    std::thread waiting([&] { second = budget.reserve(50); });
    // The second read waits until the first ends its read and keeps a picture of 30.
    QThread::msleep(50);
    EXPECT_EQ(budget.left(), 100);
    first->keep(30);
    waiting.join();
    ASSERT_TRUE(second);
    EXPECT_EQ(budget.left(), 70);
    // More than the kept picture leaves is refused at once, not waited for.
    EXPECT_FALSE(budget.reserve(80));
    first.reset();
    EXPECT_EQ(budget.left(), 100);
    second.reset();
    EXPECT_TRUE(budget.reserve(100));
}

// A 1650 square JPEG: 10.9 MB whole, 2.7 MB at half its sides, 1.4 MB as a 600 square fit.
QString largeJpeg(const test::TempDir& dir)
{
    return test::pictures::bandedJpeg(dir.path(), u"large.jpg"_s, 1650, 1650);
}
// Room for the whole picture alone, but not beside its fit.
constexpr qint64 wholeButNotBesideItsFit = 12'000'000;

TEST(ImageLoader, APictureOverTheBudgetComesAsLargeAsWhatKeptPicturesLeave)
{
    const test::TempDir dir;
    const QString large = largeJpeg(dir);
    ASSERT_FALSE(large.isEmpty());
    MemoryBudget budget(wholeButNotBesideItsFit);
    const ImageLoader::Request whole {large, 0, QSize(3300, 3300)};
    const ImageLoader::Request fit {large, 1, QSize(800, 600)};
    {
        const ImageLoader::Picture alone = ImageLoader::decode(whole, budget);
        EXPECT_EQ(alone.image.size(), QSize(1650, 1650));
        EXPECT_FALSE(alone.capped);
        // Kept, it holds its bytes of the budget: the fit, read beside it, comes smaller than asked.
        const ImageLoader::Picture beside = ImageLoader::decode(fit, budget);
        EXPECT_EQ(beside.pixels, QSize(1650, 1650));
        EXPECT_EQ(beside.image.size(), QSize(300, 300));
        EXPECT_TRUE(beside.capped);
    }
    // Both given back: the fit comes as asked, and a sharper read beside it as large as it leaves room for.
    const ImageLoader::Picture fitted = ImageLoader::decode(fit, budget);
    EXPECT_EQ(fitted.image.size(), QSize(600, 600));
    EXPECT_FALSE(fitted.capped);
    const ImageLoader::Picture sharper = ImageLoader::decode(whole, budget);
    EXPECT_EQ(sharper.image.size(), QSize(825, 825));
    EXPECT_TRUE(sharper.capped);
    EXPECT_EQ(budget.left(), wholeButNotBesideItsFit - fitted.image.sizeInBytes() - sharper.image.sizeInBytes());
}

TEST(ImageLoader, APictureCappedAtTheSmallestScaleTheDecoderHasComesAtOnceAsLargeAsItCanBe)
{
    const test::TempDir dir;
    const QString large = largeJpeg(dir);
    ASSERT_FALSE(large.isEmpty());
    // Room for its eighth, 207 square, and no larger: a read for the box would decode that eighth all the
    // same, so the sharpest there can be comes now, and the view asks for no second one.
    MemoryBudget budget(300'000);
    const ImageLoader::Picture fit = ImageLoader::decode({large, 0, QSize(100, 100)}, budget);
    EXPECT_EQ(fit.image.size(), QSize(207, 207));
    EXPECT_TRUE(fit.capped);
}

TEST(ImagePreview, FitZoomAndMeasure)
{
    const test::TempDir dir;
    const QString large = test::pictures::marked(dir.path(), u"large.png"_s, 4000, 3000);
    ASSERT_FALSE(large.isEmpty());
    ImageHost host;
    ASSERT_TRUE(host.settledAtFit(large));
    EXPECT_NEAR(host.view.magnification(), 0.2, 1e-9);
    EXPECT_EQ(host.measures.last(), (ImageMeasure {QSizeF(4000, 3000), 0.2}));
    EXPECT_EQ(host.view.picture().size(), QSize(4000, 3000));

    // Another zoom alone reads nothing again; the host's zoom is kept within 0.01 and 32.
    const struct {
        double zoom;
        double shown;
    } zooms[] = {{1, 1}, {40, 32}, {0.001, 0.01}, {2.5, 2.5}};
    for (const auto& zoom : zooms) {
        host.show(large, zoom.zoom);
        EXPECT_FALSE(host.view.loader().busy());
        EXPECT_DOUBLE_EQ(host.view.magnification(), zoom.shown) << zoom.zoom;
    }
    host.show(large, 1);
    EXPECT_EQ(host.view.horizontalScrollBar()->maximum(), 4000 - 800);

    // Resizing at an explicit zoom keeps it and reports the new fit; at fit it follows the pane.
    host.measures.clear();
    host.view.resize(400, 300);
    ASSERT_TRUE(test::turnedUntil([&] { return !host.measures.isEmpty(); }));
    EXPECT_EQ(host.measures.last().fit, 0.1);
    EXPECT_DOUBLE_EQ(host.view.magnification(), 1);
    host.show(large);
    EXPECT_DOUBLE_EQ(host.view.magnification(), 0.1);
}

TEST(ImagePreview, ALargeJpegAtFitIsReadOnceScaledAndAgainWhenZoomedIn)
{
    const test::TempDir dir;
    const QString large = test::pictures::marked(dir.path(), u"large.jpg"_s, 4000, 3000);
    ASSERT_FALSE(large.isEmpty());
    ImageHost host;
    ASSERT_TRUE(host.settledAtFit(large));
    EXPECT_EQ(host.measures.last(), (ImageMeasure {QSizeF(4000, 3000), 0.2}));
    EXPECT_EQ(host.view.picture().size(), QSize(800, 600));

    // A step in reads twice the drawn size, the next step needs nothing new, and 1:1 reads it whole.
    const struct {
        double zoom;
        QSize read;
    } zooms[] = {{0.22, QSize(1760, 1320)}, {0.4, QSize(1760, 1320)}, {0.3, QSize(1760, 1320)}, {1, QSize(4000, 3000)},
        {0.2, QSize(4000, 3000)}};
    for (const auto& zoom : zooms) {
        host.show(large, zoom.zoom);
        ASSERT_TRUE(host.settled());
        EXPECT_EQ(host.view.picture().size(), zoom.read) << zoom.zoom;
    }
    const QImage shot = host.view.viewport()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(800, 600));

    // Turned a quarter, it reads scaled again, turned.
    host.show(large, std::nullopt, 1);
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.view.pixels(), QSize(3000, 4000));
    EXPECT_EQ(host.view.picture().size(), QSize(450, 600));

    // Given the file before it is laid out and shown, a view reads at the size it is shown at.
    ImagePreview hidden;
    hidden.setFields({large, std::nullopt, 0, {}, {}});
    hidden.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hidden.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hidden.resize(400, 300);
    hidden.show();
    ASSERT_TRUE(test::turnedUntil([&] { return !hidden.picture().isNull(); }));
    EXPECT_EQ(hidden.picture().size(), QSize(400, 300));
}

TEST(ImagePreview, APictureOverTheBudgetStaysWhenZoomedIn)
{
    const test::TempDir dir;
    const QString large = largeJpeg(dir);
    ASSERT_FALSE(large.isEmpty());
    MemoryBudget budget(wholeButNotBesideItsFit);
    ImageHost host;
    host.view.loader().setBudget(budget);
    ASSERT_TRUE(host.settledAtFit(large));
    EXPECT_EQ(host.view.picture().size(), QSize(600, 600));

    // Zoomed in, the sharper read, averaged from the decoded rows, comes as large as asked beside the fit.
    host.show(large, 0.45);
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.view.picture().size(), QSize(1486, 1486));
    EXPECT_EQ(host.measures.last(), (ImageMeasure {QSizeF(1650, 1650), host.view.fit()}));
    // Further in, a read beside that picture can only come smaller: the sharper one stays, and no
    // other read is asked for.
    host.show(large, 2);
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.view.picture().size(), QSize(1486, 1486));
    host.show(large, 3);
    EXPECT_FALSE(host.view.loader().busy());
    EXPECT_EQ(host.view.pixels(), QSize(1650, 1650));
    const QImage shot = host.view.viewport()->grab().toImage();
    EXPECT_NE(shot.pixelColor(400, 300), host.view.palette().color(QPalette::Window));
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"image-over-budget-zoomed"_s));

    // Another file gives the picture's bytes back.
    host.show(test::pictures::marked(dir.path(), u"small.png"_s, 200, 100));
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(budget.left(), wholeButNotBesideItsFit - host.view.picture().sizeInBytes());
}

TEST(ImagePreview, SmallPicturesAreCentredRotationTurnsThemAndAPinchZooms)
{
    const test::TempDir dir;
    const QString small = test::pictures::marked(dir.path(), u"small.png"_s, 200, 100);
    ASSERT_FALSE(small.isEmpty());
    ImageHost host;
    host.show(small);
    ASSERT_TRUE(host.settled());
    EXPECT_DOUBLE_EQ(host.view.magnification(), 1);
    EXPECT_EQ(host.measures.last(), (ImageMeasure {QSizeF(200, 100), 1}));
    QImage shot = host.view.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(400, 300), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(400, 250), QColor(Qt::red)); // the top row, 50 above the centre
    EXPECT_NE(shot.pixelColor(400, 249), QColor(Qt::red));

    host.measures.clear();
    host.show(small, std::nullopt, 1);
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.measures.last(), (ImageMeasure {QSizeF(100, 200), 1}));
    shot = host.view.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(449, 300), QColor(Qt::red)); // the former top edge on the right
    EXPECT_EQ(shot.pixelColor(400, 200), QColor(Qt::green)); // the former left column along the top
    EXPECT_TRUE(test::saveScreenshots(&host.view, u"image-preview"_s));

    // A pinch zooms at once and hands its end to the host.
    const QPointF at(400, 300);
    QNativeGestureEvent pinch(
        Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at, at, 1.5, QPointF(), 0);
    QApplication::sendEvent(host.view.viewport(), &pinch);
    EXPECT_DOUBLE_EQ(host.view.magnification(), 2.5);
    EXPECT_TRUE(host.zooms.isEmpty());
    QNativeGestureEvent end(
        Qt::EndNativeGesture, QPointingDevice::primaryPointingDevice(), 2, at, at, at, 0, QPointF(), 0);
    QApplication::sendEvent(host.view.viewport(), &end);
    ASSERT_EQ(host.zooms.size(), 1);
    EXPECT_EQ(host.zooms.last(), PreviewZoom::set(2.5));
}

TEST(ImagePreview, OrientationAnimationAndFilesThatAreNoPictures)
{
    const test::TempDir dir;
    ImageHost host;
    const QString oriented = test::pictures::orientedJpeg(dir.path());
    ASSERT_FALSE(oriented.isEmpty());
    host.show(oriented);
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.measures.last().pixels, QSizeF(200, 300));

    const QString gif = test::pictures::animatedGif(dir.path(), 12);
    ASSERT_FALSE(gif.isEmpty());
    host.measures.clear();
    host.show(gif);
    ASSERT_TRUE(host.settled());
    EXPECT_TRUE(host.view.playing());
    EXPECT_EQ(host.measures.last().pixels, QSizeF(40, 30));
    EXPECT_TRUE(test::turnedUntil([&] { return host.view.picture().size() == QSize(40, 30); }));
    host.show(gif, std::nullopt, 1); // turned, it stands still
    ASSERT_TRUE(test::turnedUntil([&] { return !host.view.loader().busy() && !host.view.playing(); }));
    EXPECT_EQ(host.view.pixels(), QSize(30, 40));

    // The turned picture's new fit is measured on the next turn, after the next file is shown: that
    // measure is stale and never reaches the host.
    host.measures.clear();
    host.view.resize(20, 20);
    host.show(dir.write(u"notes.png"_s, "not a picture at all"));
    ASSERT_TRUE(host.settled());
    EXPECT_EQ(host.measures, (QList {ImageMeasure {QSizeF(0, 0), 1}}));
    EXPECT_TRUE(host.view.picture().isNull());
}

} // namespace
