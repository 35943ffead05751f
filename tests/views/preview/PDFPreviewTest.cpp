#include "views/preview/PDFPreview.h"
#include "model/preview/PDFPager.h"
#include "model/settings/Appearance.h"
#include "support/CoreApplication.h"
#include "support/PdfFixture.h"
#include "support/PrintQString.h"
#include "support/RandomBytes.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "support/TempDir.h"

#include <QFile>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// A PDF preview of a fixed size with the panel's pager.
struct PdfHost {
    test::TempDir dir;
    QString file; // the document openNew wrote
    PDFPreview view;
    PDFPager pager;
    QList<PreviewZoom> zooms;
    double scale = 1;
    PDFFit fit = PDFFit::width;

    PdfHost()
    {
        view.resize(500, 700);
        view.show();
    }
    void show(const QString& path)
    {
        view.setFields({path, scale, fit, &pager, [this](const PreviewZoom& zoom) { zooms << zoom; }});
    }
    bool opened(int count)
    {
        return test::turnedUntil([&] { return !view.opening() && pager.count() == count; });
    }
    // Writes a document of `count` pages into the host's own folder, shows it and waits for it to open.
    bool openNew(int count)
    {
        file = test::writePdf(dir.file(u"pages.pdf"_s), count);
        if (file.isEmpty())
            return false;
        show(file);
        return opened(count);
    }
};

TEST(PDFPager, GoesOnlyWithinTheDocumentAndSwitchingFitKeepsThePage)
{
    PdfHost host;
    ASSERT_TRUE(host.openNew(20));
    const QString& pdf = host.file;
    EXPECT_EQ(host.pager.current(), 1);
    host.pager.go(0);
    EXPECT_EQ(host.pager.current(), 1);
    host.pager.go(999);
    EXPECT_EQ(host.pager.current(), 20);
    EXPECT_EQ(host.view.pageNavigator()->currentPage(), 19);
    host.pager.go(5);
    EXPECT_EQ(host.pager.current(), 5);

    host.fit = PDFFit::page;
    host.show(pdf);
    EXPECT_EQ(host.view.pageMode(), QPdfView::PageMode::SinglePage);
    EXPECT_TRUE(test::turnedUntil([&] { return host.pager.current() == 5; }));
    test::turnFor(std::chrono::milliseconds(50));
    EXPECT_EQ(host.pager.current(), 5);
    host.fit = PDFFit::width;
    host.show(pdf);
    test::turnFor(std::chrono::milliseconds(50));
    EXPECT_EQ(host.view.pageMode(), QPdfView::PageMode::MultiPage);
    EXPECT_EQ(host.pager.current(), 5);
}

TEST(PDFPreview, ScaleOneFitsAndAnotherScaleMultipliesTheFit)
{
    const test::TempDir dir;
    const QString pdf = test::writePdf(dir.file(u"pages.pdf"_s), 3);
    ASSERT_FALSE(pdf.isEmpty());
    PdfHost host;
    host.show(pdf);
    ASSERT_TRUE(host.opened(3));
    EXPECT_EQ(host.view.zoomMode(), QPdfView::ZoomMode::FitToWidth);
    const QPdfDocument* document = host.view.document();
    host.fit = PDFFit::page;
    host.show(pdf);
    EXPECT_EQ(host.view.zoomMode(), QPdfView::ZoomMode::FitInView);
    // Pages draw on the renderer's threads: each picture is taken once the page shows.
    for (const bool dark : {false, true}) {
        QApplication::setPalette(dark ? Appearance::darkPalette() : Appearance::lightPalette());
        host.show(pdf);
        ASSERT_TRUE(test::turnedUntil([&] { return test::showsInk(host.view); }));
        EXPECT_TRUE(host.view.grab().save(test::screenshotPath(dark ? u"pdf-preview-dark"_s : u"pdf-preview-light"_s)));
    }
    QApplication::setPalette(QApplication::style()->standardPalette());
    const double fitted = host.view.scaleFactor();
    host.scale = 2;
    host.show(pdf);
    EXPECT_EQ(host.view.document(), document); // the same path is not opened again
    EXPECT_EQ(host.view.zoomMode(), QPdfView::ZoomMode::Custom);
    EXPECT_NEAR(host.view.zoomFactor(), 2 * fitted, 1e-9);
    ASSERT_TRUE(test::turnedUntil([&] { return std::abs(host.pager.scaleFactor() - 2 * fitted) < 1e-9; }));

    // A change of the view's scale within 0.0001 leaves the pager's as it was.
    host.view.setZoomFactor(host.view.zoomFactor() + 0.00005);
    EXPECT_NEAR(host.pager.scaleFactor(), 2 * fitted, 1e-9);
}

TEST(PDFPreview, QuickMovesBackAndForthLeaveOneDocumentOpen)
{
    const test::TempDir dir;
    const QString a = test::writePdf(dir.file(u"a.pdf"_s), 3);
    const QString b = test::writePdf(dir.file(u"b.pdf"_s), 2);
    ASSERT_FALSE(a.isEmpty() || b.isEmpty());
    PdfHost host;
    for (const QString& path : {a, b, a}) // each before the one asked for before it has opened
        host.show(path);
    ASSERT_TRUE(host.opened(3));
    test::turnFor(std::chrono::milliseconds(300)); // the earlier openings come in too
    const QList<QPdfDocument*> documents = host.view.findChildren<QPdfDocument*>();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(host.view.document(), documents.first());
}

TEST(PDFPreview, PageKeysTurnPagesOneByOneAndHomeAndEndGoToTheEnds)
{
    const test::TempDir dir;
    const QString pdf = test::writePdf(dir.file(u"keys.pdf"_s), 20);
    ASSERT_FALSE(pdf.isEmpty());
    PdfHost host;
    host.fit = PDFFit::page;
    host.show(pdf);
    ASSERT_TRUE(host.opened(20));
    host.view.setFocus();
    const struct {
        Qt::Key key;
        int page;
    } presses[] = {{Qt::Key_PageDown, 2}, {Qt::Key_Right, 3}, {Qt::Key_End, 20}, {Qt::Key_PageDown, 20},
        {Qt::Key_PageUp, 19}, {Qt::Key_Home, 1}, {Qt::Key_Left, 1}};
    for (const auto& press : presses) {
        QTest::keyClick(&host.view, press.key);
        EXPECT_EQ(host.pager.current(), press.page) << press.key;
    }
    // Scrolling pages: End and Home still go to the ends.
    host.fit = PDFFit::width;
    host.show(pdf);
    QTest::keyClick(&host.view, Qt::Key_End);
    EXPECT_EQ(host.pager.current(), 20);
    QTest::keyClick(&host.view, Qt::Key_Home);
    EXPECT_EQ(host.pager.current(), 1);
}

// A zoom lays the pages out anew and puts the reader back on their page a turn later; a key that
// moves nothing, such as the modifier of the next zoom key, pressed meanwhile must not lose it.
TEST(PDFPreview, AModifierPressedWhileAZoomSettlesKeepsTheReadersPage)
{
    PdfHost host;
    ASSERT_TRUE(host.openNew(20));
    host.pager.go(5);
    const int before = host.view.verticalScrollBar()->value();
    ASSERT_GT(before, 0);

    host.scale = 2;
    host.show(host.file);
    QTest::keyClick(&host.view, Qt::Key_Meta);
    ASSERT_TRUE(test::turnedUntil([&] { return host.view.verticalScrollBar()->value() != before; }));
    // Page 5's top at twice the size lies about twice as far down.
    EXPECT_GT(host.view.verticalScrollBar()->value(), before * 3 / 2);
    EXPECT_EQ(host.pager.current(), 5);
}

TEST(PDFPreview, BrokenDocumentsHaveNoPagesAndAHugeOneOpensWithoutWaiting)
{
    const test::TempDir dir;
    const QString good = test::writePdf(dir.file(u"good.pdf"_s), 3);
    ASSERT_FALSE(good.isEmpty());
    const std::uint32_t seed = test::testSeed();
    SCOPED_TRACE(test::seedTrace(seed));
    const QByteArray noise = "%PDF-1.7\n" + test::randomBytes(seed, 20000);
    QFile original(good);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray bytes = original.readAll();
    const QString encrypted = dir.file(u"encrypted.pdf"_s);
    ASSERT_EQ(test::shell(u"qpdf --encrypt secret secret 256 -- %1 %2"_s.arg(good, encrypted)).status, 0);
    const QString broken[] = {dir.write(u"noise.pdf"_s, noise), dir.write(u"cut.pdf"_s, bytes.left(bytes.size() / 2)),
        encrypted, dir.write(u"empty.pdf"_s, "")};
    PdfHost host;
    for (const QString& path : broken) {
        host.show(path);
        EXPECT_TRUE(host.opened(0)) << path.toStdString();
        EXPECT_EQ(host.pager.current(), 0);
        host.pager.go(3);
        EXPECT_EQ(host.pager.current(), 0);
    }

    const QString huge = test::writePdf(dir.file(u"huge.pdf"_s), 3000);
    ASSERT_FALSE(huge.isEmpty());
    host.show(huge);
    EXPECT_TRUE(host.view.opening()); // opening is not the update's business: it goes on after it
    ASSERT_TRUE(host.opened(3000));
    host.pager.go(2999);
    EXPECT_EQ(host.pager.current(), 2999);
    host.view.grab();

    // Cut short while shown: drawing its pages again fails quietly.
    const QString shown = dir.file(u"shrinking.pdf"_s);
    ASSERT_TRUE(QFile::copy(huge, shown));
    host.show(shown);
    ASSERT_TRUE(host.opened(3000));
    ASSERT_TRUE(QFile::resize(shown, 4096));
    host.pager.go(1500);
    host.view.grab();
    test::turnFor(std::chrono::milliseconds(300));
    host.view.grab();
}

} // namespace
