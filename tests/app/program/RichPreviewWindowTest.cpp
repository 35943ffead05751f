// Pictures and PDF documents in the real window's preview, driven by real keys.
#include "PreviewWindowTest.h"
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/preview/ClipboardCopy.h"
#include "model/preview/MemoryBudget.h"
#include "model/preview/PDFPager.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/PdfFixture.h"
#include "support/PictureFixtures.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/preview/FileInfoPane.h"
#include "views/preview/HtmlPreview.h"
#include "views/preview/ImagePreview.h"
#include "views/preview/PDFPreview.h"
#include "views/preview/ZoomableScrollView.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/PreviewPane.h"
#include "views/window/PreviewToolbar.h"
#include "views/window/RichPreviews.h"
#include "views/window/TabContainer.h"
#include "widgets/ActivityBanner.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Runs the preview inside a real window: the fixture writes a picture, a PDF, a page and three
// plain files, opens the window, and each test then picks files and looks at both sides, the
// panel's preview model and the view in the pane. Keys go to the view, the model takes the new
// zoom, page or fit, and the view follows, often only after the event loop has turned, which is
// why many checks wait on a condition. The files must be on disk before openWindow, which
// therefore comes last.
class RichPreviewInTheWindow : public test::PreviewWindowTest {
protected:
    void SetUp() override
    {
        makeFolders(u"rich"_s);
        // A fatal failure here ends SetUp, and the test body then doesn't run, so no test starts
        // without its picture or its PDF.
        ASSERT_FALSE(test::pictures::marked(left, u"picture.png"_s, 1600, 1200).isEmpty());
        ASSERT_FALSE(test::writePdf(left + u"/document.pdf"_s, 20).isEmpty());
        // The three hold the same filler bytes, so only their names tell them apart; none is a
        // real document or photo.
        for (const QString& name : {u"letter.docx"_s, u"photo.heic"_s, u"data.unknownkind"_s})
            write(name, QByteArray(4096, '\x01'));
        // The picture is named relative to the page, so it resolves to the one written above in
        // the same folder.
        write(u"page.html"_s, "<h1>Harbour notes</h1><img src=\"picture.png\" width=\"160\">");
        openWindow();
    }
};

TEST_F(RichPreviewInTheWindow, APictureFitsAndTheZoomKeysZoomIt)
{
    preview(u"picture.png"_s);
    ImagePreview& view = pane().richViews().imageView();
    // The pane's content and the measure arrive separately. The measure is optional and is
    // dereferenced from here on, so both must be there first.
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &view && panel().preview().imageMeasure(); }));
    EXPECT_EQ(panel().preview().imageMeasure()->pixels, QSizeF(1600, 1200));
    const double fit = panel().preview().imageMeasure()->fit;
    EXPECT_LT(fit, 1);
    // With no zoom chosen, the view's magnification is the fit itself.
    EXPECT_DOUBLE_EQ(view.magnification(), fit);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"image-in-window"_s));

    view.setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return view.hasFocus(); }));
    QTest::keyClick(&view, Qt::Key_Equal, Qt::MetaModifier); // the zoom keys are Super with = - 0
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().options().imageZoom.has_value(); }));
    // The zoom is stored as an absolute magnification, not as a factor of the fit: a fit of 0.5
    // would give 0.625 here.
    EXPECT_DOUBLE_EQ(*panel().preview().options().imageZoom, fit * 1.25);
    // The model has the new zoom before the view need have it, so the view is awaited, with a
    // tolerance for rounding.
    EXPECT_TRUE(test::turnedUntil([&] { return std::abs(view.magnification() - fit * 1.25) < 1e-6; }));
    QTest::keyClick(&view, Qt::Key_Minus, Qt::MetaModifier);
    // Two steps down from one step above the fit end one step below it: 0.5 × 1.25 = 0.625, then
    // 0.5, then 0.4. The presses follow each other without a turn of the event loop, and both must
    // count.
    QTest::keyClick(&view, Qt::Key_Minus, Qt::MetaModifier);
    EXPECT_TRUE(test::turnedUntil([&] { return std::abs(view.magnification() - fit / 1.25) < 1e-6; }));
    QTest::keyClick(&view, Qt::Key_0, Qt::MetaModifier);
    // Back to the fit means that no zoom is stored at all, rather than the fit's present number.
    EXPECT_TRUE(test::turnedUntil([&] { return !panel().preview().options().imageZoom; }));
    EXPECT_TRUE(test::turnedUntil([&] { return std::abs(view.magnification() - fit) < 1e-6; }));
}

TEST_F(RichPreviewInTheWindow, APictureOverTheDecodeBudgetStaysWhileTheZoomKeysEnlargeIt)
{
    // Whole, its pixels would take 10.9 MB; at half its sides 2.7 MB. It outlives the window's pictures.
    static MemoryBudget budget(10'000'000);
    // The sides are chosen against the budget at four bytes a pixel: 1650 × 1650 × 4 = 10,890,000
    // is over it, 825 × 825 × 4 = 2,722,500 is under.
    ASSERT_FALSE(test::pictures::bandedJpeg(left, u"huge.jpg"_s, 1650, 1650).isEmpty());
    ImagePreview& view = pane().richViews().imageView();
    // The budget has to be in place before the preview starts to load the picture, or the first
    // decode would go by another one.
    view.loader().setBudget(budget);
    preview(u"huge.jpg"_s);
    // A measure alone doesn't show that pixels have been decoded, so the picture itself is awaited
    // too.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return pane().content() == &view && panel().preview().imageMeasure() && !view.picture().isNull(); }));
    view.setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return view.hasFocus(); }));
    // From the fit, a few per cent, a quarter larger a step until past 100 %.
    const auto zoom
        = [&] { return panel().preview().options().imageZoom.value_or(panel().preview().imageMeasure()->fit); };
    // The limit only stops a zoom that never gets there. From a fit of 0.05, for example, fifteen
    // presses pass 1.2, since 0.05 × 1.25^15 is about 1.42.
    for (int press = 0; press < 30 && zoom() < 1.2; ++press) {
        const double before = zoom();
        QTest::keyClick(&view, Qt::Key_Equal, Qt::MetaModifier);
        // Each press must take effect before the next one reads the zoom, otherwise `before` would
        // be stale.
        ASSERT_TRUE(test::turnedUntil([&] { return zoom() > before; }));
    }
    // The loader must be idle as well, so that a decode set off by the zooming has ended and the
    // picture's size is final. Decoding may take a while, hence the longer wait.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return view.magnification() > 1.2 && !view.loader().busy(); }, std::chrono::seconds(30)));
    // Past 100 % the view still holds the picture at half its sides, while the measure and the
    // summary below keep giving the file's own 1650 × 1650.
    EXPECT_EQ(view.picture().size(), QSize(825, 825));
    EXPECT_EQ(panel().preview().imageMeasure()->pixels, QSizeF(1650, 1650));
    EXPECT_TRUE(PreviewToolbar::summary(panel()).startsWith(u"1650 × 1650 px"_s))
        << PreviewToolbar::summary(panel()).toStdString();
    EXPECT_TRUE(test::saveScreenshots(&window(), u"image-over-budget-zoomed-in-window"_s));
}

TEST_F(RichPreviewInTheWindow, APdfTurnsPagesByItsKeysAndZoomsByTheZoomKeys)
{
    preview(u"document.pdf"_s);
    PDFPreview& view = pane().richViews().pdfView();
    PDFPager& pager = panel().preview().pdfPager();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &view && pager.count() == 20; }));
    EXPECT_EQ(pager.current(), 1);
    // A known page count doesn't mean that a page is drawn yet, so the screenshot waits for ink.
    ASSERT_TRUE(test::turnedUntil([&] { return test::showsInk(view); }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"pdf-in-window"_s));

    view.setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return view.hasFocus(); }));
    // End and Home reach the pager within the key event itself; no turn of the event loop is
    // needed before the check.
    QTest::keyClick(&view, Qt::Key_End);
    EXPECT_EQ(pager.current(), 20);
    QTest::keyClick(&view, Qt::Key_Home);
    EXPECT_EQ(pager.current(), 1);

    // Page by page, the page keys turn pages, and the place is kept across the fit modes.
    panel().preview().fitPDF(PDFFit::page);
    // The fit reaches the view later than the model. The page keys below are meant for the single
    // page mode, so that has to be in force first.
    ASSERT_TRUE(test::turnedUntil([&] { return view.pageMode() == QPdfView::PageMode::SinglePage; }));
    // Four presses from page 1 lead to page 5.
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(&view, Qt::Key_PageDown);
    EXPECT_EQ(pager.current(), 5);
    panel().preview().fitPDF(PDFFit::width);
    ASSERT_TRUE(test::turnedUntil([&] { return view.pageMode() == QPdfView::PageMode::MultiPage; }));
    // The page must not change here, and a wait for "still 5" would succeed at once. A short while
    // of turning gives a late layout the chance to move it.
    test::turnFor(std::chrono::milliseconds(50));
    EXPECT_EQ(pager.current(), 5);

    QTest::keyClick(&view, Qt::Key_Equal, Qt::MetaModifier);
    // The scale is relative to the fit, with 1 as the fit itself. Any other scale puts the view
    // into its custom zoom mode, and 1 brings back the fit to the width chosen above.
    EXPECT_DOUBLE_EQ(panel().preview().scale(), 1.25);
    EXPECT_TRUE(test::turnedUntil([&] { return view.zoomMode() == QPdfView::ZoomMode::Custom; }));
    QTest::keyClick(&view, Qt::Key_0, Qt::MetaModifier);
    EXPECT_DOUBLE_EQ(panel().preview().scale(), 1);
    EXPECT_TRUE(test::turnedUntil([&] { return view.zoomMode() == QPdfView::ZoomMode::FitToWidth; }));
}

// The picture's copy entry: the preview's busy banner carries the copy while it
// reads, the clipboard changes after the choice, never within it, and Stop ends it.
TEST_F(RichPreviewInTheWindow, CopyingAPictureRunsUnderThePreviewsBannerAndStops)
{
    preview(u"picture.png"_s);
    ImagePreview& view = pane().richViews().imageView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &view && panel().preview().imageMeasure(); }));
    QClipboard& clipboard = *QGuiApplication::clipboard();
    const auto chooseCopy = [&] {
        // The menu belongs to this lambda and is gone when it returns, so the copy it starts has
        // to live on without it.
        const std::unique_ptr<QMenu> menu(view.zoomInput().contextMenu(QPoint(10, 10)));
        ASSERT_TRUE(menu);
        const QList<QAction*> items = menu->actions();
        const auto copy = std::find_if(
            items.begin(), items.end(), [](const QAction* item) { return item->text() == u"Copy Image"_s; });
        // An ASSERT leaves only the lambda, not the test, so the calls are wrapped in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(copy, items.end());
        (*copy)->trigger();
    };

    clipboard.setText(u"before"_s);
    ASSERT_NO_FATAL_FAILURE(chooseCopy());
    // The event loop hasn't turned since the choice: the activity is already there, while the
    // clipboard still has its old text.
    ASSERT_TRUE(panel().preview().activity());
    EXPECT_EQ(panel().preview().activity()->text, u"Copying picture.png to the clipboard…"_s);
    EXPECT_EQ(clipboard.text(), u"before"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().preview().activity(); }));
    // The clipboard offers both the pixels and the file's URL, so either kind of paste finds
    // something.
    EXPECT_TRUE(clipboard.mimeData()->hasImage());
    EXPECT_EQ(clipboard.mimeData()->urls(), QList<QUrl> {QUrl::fromLocalFile(left + u"/picture.png"_s)});

    clipboard.setText(u"before"_s);
    ASSERT_NO_FATAL_FAILURE(chooseCopy());
    // The banner is brought up to date by hand. Turning the event loop instead could let the copy
    // finish before Stop is clicked.
    pane().refresh();
    ASSERT_TRUE(pane().banner().activity());
    pane().banner().stopButton()->click();
    EXPECT_FALSE(panel().preview().activity());
    // A copy object that still lived could yet write to the clipboard. Only when none is left does
    // the last check prove that the old text stays.
    EXPECT_TRUE(test::turnedUntil([] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // stopped outside an event loop
        return qApp->findChildren<ClipboardCopy*>().isEmpty();
    }));
    EXPECT_EQ(clipboard.text(), u"before"_s);
}

TEST_F(RichPreviewInTheWindow, FilesWithoutAViewerShowTheirInformationAndAPageShowsAsAPage)
{
    for (const QString& name : {u"letter.docx"_s, u"photo.heic"_s, u"data.unknownkind"_s}) {
        preview(name);
        FileInfoPane& info = pane().richViews().infoView();
        ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &info && !info.shownRows().isEmpty(); }))
            << name.toStdString();
    }
    EXPECT_TRUE(test::saveScreenshots(&window(), u"information-in-window"_s));

    preview(u"page.html"_s);
    // The page starts as its source, and the toggle leads to the drawn page.
    panel().preview().toggleAlternateView();
    HtmlPreview& page = pane().richViews().pageView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &page && !page.loading(); }));
    EXPECT_TRUE(page.toPlainText().contains(u"Harbour notes"_s));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"page-in-window"_s));
}

TEST_F(RichPreviewInTheWindow, AFifoNamedLikeADocumentOrAPageNeverHoldsThePreview)
{
    // Nothing ever writes into these FIFOs: a read of one would wait for ever.
    for (const QString& name : {u"pipe.docx"_s, u"pipe.html"_s}) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(left + u'/' + name).constData(), 0600), 0);
        // The link's target is a bare name, which resolves in the link's own folder, beside the
        // FIFO.
        ASSERT_TRUE(QFile::link(name, left + u"/link-"_s + name));
    }
    // The panel previews neither a FIFO nor a link to one.
    FileInfoPane& info = pane().richViews().infoView();
    for (const QString& name : {u"pipe.docx"_s, u"link-pipe.docx"_s, u"pipe.html"_s}) {
        // An ordinary file is previewed before each FIFO, so that a path is set and its
        // disappearance shows that the panel turned the FIFO down.
        preview(u"letter.docx"_s);
        panel().navigate(VirtualPath(left), name);
        EXPECT_TRUE(test::turnedUntil([&] { return !panel().preview().path(); })) << name.toStdString();
    }

    // A file that turns into a FIFO after the panel looked reaches the views themselves.
    preview(u"letter.docx"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &info; }));
    for (const QString& name : {u"pipe.docx"_s, u"link-pipe.docx"_s}) {
        // The path goes straight to the view, past the panel's own check, so the view itself has
        // to notice the pipe.
        info.setFields({left + u'/' + name, name, 1, {}});
        EXPECT_TRUE(test::turnedUntil([&] {
            return !info.shownRows().isEmpty() && info.shownRows().first().value == u"pipe"_s;
        })) << name.toStdString();
    }
    preview(u"page.html"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().alternateView().has_value(); }));
    if (panel().preview().kind() != PreviewKind::rendered) // the page's view is remembered
        panel().preview().toggleAlternateView();
    HtmlPreview& page = pane().richViews().pageView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &page && !page.loading(); }));
    for (const QString& name : {u"pipe.html"_s, u"link-pipe.html"_s}) {
        page.setFields({left + u'/' + name, 1, {}});
        // Loading must come to an end although the FIFO never delivers anything, and the text of
        // the page shown before must be gone.
        EXPECT_TRUE(test::turnedUntil([&] { return !page.loading(); })) << name.toStdString();
        EXPECT_TRUE(page.toPlainText().trimmed().isEmpty());
    }

    // The window answers keys throughout.
    const int row = panel().selectedIndex();
    // The row above must exist, so the selected file can't be the first in the list.
    QTest::keyClick(list(), Qt::Key_Up);
    EXPECT_TRUE(test::turnedUntil([&] { return panel().selectedIndex() == row - 1; }));
}

} // namespace
} // namespace quon
