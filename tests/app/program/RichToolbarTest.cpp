// The bar's controls of pictures, PDF documents and SQLite files in the real
// window: each by a real click, with what it shows and the summary beside it.
#include "PreviewBarTest.h"
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PDFPager.h"
#include "model/program/TabsModel.h"
#include "model/settings/Appearance.h"
#include "model/tab/AppModel.h"
#include "support/Contrast.h"
#include "support/CoreApplication.h"
#include "support/PdfFixture.h"
#include "support/PictureFixtures.h"
#include "support/Screenshot.h"
#include "support/Shell.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/preview/ImageInfoSheet.h"
#include "views/preview/PDFPreview.h"
#include "views/window/DatabaseToolControls.h"
#include "views/window/DualPanelView.h"
#include "views/window/EditToolControls.h"
#include "views/window/ImageToolControls.h"
#include "views/window/MainWindow.h"
#include "views/window/PDFPageField.h"
#include "views/window/PDFToolControls.h"
#include "views/window/PanelView.h"
#include "views/window/PreviewDragHandle.h"
#include "views/window/PreviewPane.h"
#include "views/window/PreviewToolbar.h"
#include "views/window/RichPreviews.h"
#include "views/window/TabContainer.h"
#include "views/window/TextToolControls.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SymbolButton.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPdfPageNavigator>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::click;
using test::saveBar;

// Types `text` a character at a time, as a keyboard of any script does.
void type(QWidget& field, const QString& text)
{
    // Each character goes out as an unknown key that carries only its text, so the field has to go
    // by the text and not by a key code. sendEvent delivers at once, so the field has taken
    // everything when this returns. A character outside the basic plane would arrive as two
    // halves; the cases below have none.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(&field, &release);
    }
}

// Gives each test a small picture, a PDF of 20 pages and a database of one row, all written before
// the window opens.
class RichToolbarInTheWindow : public test::PreviewBarTest {
protected:
    void SetUp() override
    {
        makeFolders(u"richbar"_s);
        // Sides of 100 and 50 make the summaries easy to work out: at 125 % they are 125 and 62.5.
        ASSERT_FALSE(test::pictures::marked(left, u"picture.png"_s, 100, 50).isEmpty());
        ASSERT_FALSE(test::writePdf(left + u"/document.pdf"_s, 20).isEmpty());
        // The database is made by the sqlite3 command line tool, so that must be installed; a
        // status other than 0 ends SetUp and the test body doesn't run.
        ASSERT_EQ(test::shell(u"sqlite3 %1 \"CREATE TABLE notes(text); INSERT INTO notes VALUES ('first');\""_s.arg(
                                  test::shellQuote(left + u"/notes.db"_s)))
                      .status,
            0);
        openWindow();
    }
};

TEST_F(RichToolbarInTheWindow, APictureZoomsFitsShowsActualSizeRotatesAndOpensItsInformation)
{
    preview(u"picture.png"_s);
    ImageToolControls& image = bar().imageControls();
    // The bar takes the measure on the model's next change report.
    ASSERT_TRUE(test::turnedUntil([&] { return image.isVisible() && !summary().isEmpty(); }));
    // Fitted: the fit button is on and "1:1" is not.
    EXPECT_TRUE(image.fitButton().isOn());
    EXPECT_FALSE(image.actualSizeButton().isOn());
    EXPECT_EQ(image.fitButton().toolTip(), u"Fit in the pane (Ctrl+Alt+0)"_s);
    EXPECT_EQ(image.zoomInButton().toolTip(), u"Zoom in (Ctrl + wheel)"_s);
    // The fitted size depends on how large the pane is, so only the part with the picture's own
    // pixels is compared.
    EXPECT_TRUE(summary().startsWith(u"100 × 50 px  →  "_s)) << summary().toStdString();

    click(image.actualSizeButton());
    // The bar follows the model on a later turn of the event loop, so after each click one control
    // is awaited and the others are then checked directly.
    ASSERT_TRUE(test::turnedUntil([&] { return image.actualSizeButton().isOn(); }));
    EXPECT_FALSE(image.fitButton().isOn());
    EXPECT_EQ(summary(), u"100 × 50 px  →  100 × 50  (100 %)"_s);
    EXPECT_TRUE(saveBar(bar(), image.zoomInButton(), image.rotateLeftButton(), u"toolbar-image"_s));
    click(image.zoomInButton());
    ASSERT_TRUE(test::turnedUntil([&] { return !image.actualSizeButton().isOn(); }));
    EXPECT_FALSE(image.fitButton().isOn());
    // One step from 1:1 multiplies by 1.25, and neither the fit button nor "1:1" is on at such a
    // zoom.
    EXPECT_EQ(panel().preview().options().imageZoom, 1.25);
    EXPECT_EQ(summary(), u"100 × 50 px  →  125 × 63  (125 %)"_s); // 62.5 rounds away from zero
    click(image.zoomOutButton());
    ASSERT_TRUE(test::turnedUntil([&] { return summary() == u"100 × 50 px  →  100 × 50  (100 %)"_s; }));
    panel().preview().zoom(PreviewZoom::set(0.333));
    // Each number is rounded by itself: 33.3 gives 33, 16.65 gives 17 and 33.3 % gives 33 %.
    ASSERT_TRUE(test::turnedUntil([&] { return summary() == u"100 × 50 px  →  33 × 17  (33 %)"_s; }));
    click(image.fitButton());
    ASSERT_TRUE(test::turnedUntil([&] { return image.fitButton().isOn(); }));
    // Fitting clears the stored zoom, so the picture has no fixed magnification any more.
    EXPECT_FALSE(panel().preview().options().imageZoom);

    click(image.rotateRightButton());
    // The rotation counts quarter turns to the right and wraps around: one right gives 1, then two
    // lefts go through 0 to 3, not to -1.
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().options().rotation == 1; }));
    click(image.rotateLeftButton());
    click(image.rotateLeftButton());
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().options().rotation == 3; }));

    // The information opens as a sheet of the window; Esc closes it.
    click(image.infoButton());
    ImageInfoSheet* sheet = image.infoSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    // The sheet blocks the window it belongs to and no other, which needs the main window as its
    // parent.
    EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
    EXPECT_EQ(sheet->parentWidget(), &window());
    // The information is read while the sheet already shows, so its fields are compared only after
    // loading.
    ASSERT_TRUE(test::turnedUntil([&] { return !sheet->loading(); }));
    EXPECT_EQ(sheet->info().name, u"picture.png"_s);
    click(image.infoButton()); // a second click while it shows opens no second sheet
    EXPECT_EQ(window().findChildren<ImageInfoSheet*>().size(), 1);
    QTest::keyClick(sheet, Qt::Key_Escape);
    // After closing, the controls hand out no sheet any more, and `sheet` must not be used from
    // here on.
    EXPECT_TRUE(test::turnedUntil([&] { return image.infoSheet() == nullptr; }));
    EXPECT_TRUE(image.hexButton().isVisible());
}

TEST_F(RichToolbarInTheWindow, APdfTurnsPagesByItsButtonsAndItsFieldAndFitsByItsButtons)
{
    preview(u"document.pdf"_s);
    PDFToolControls& pdf = bar().pdfControls();
    PDFPager& pager = panel().preview().pdfPager();
    ASSERT_TRUE(test::turnedUntil([&] { return pdf.isVisible() && pager.count() == 20; }));
    // The pager knows its count before the bar need show it, so the label is awaited separately.
    ASSERT_TRUE(test::turnedUntil([&] { return pdf.pageCount().text() == u"of 20"_s; }));
    EXPECT_EQ(pdf.pageField().text(), u"1"_s);
    // On the first page there is nothing to go back to; on the last one, further down, the next
    // button is off in the same way.
    EXPECT_FALSE(pdf.previousButton().isEnabled());
    EXPECT_TRUE(pdf.nextButton().isEnabled());
    EXPECT_TRUE(pdf.pageWidthButton().isOn()); // fitted to the width at scale 1
    EXPECT_FALSE(pdf.wholePageButton().isOn());
    // The summary gives the view's own scale: the page's width fitted to the pane.
    const auto percent = [&]() -> QString { return QString::number(std::lround(pager.scaleFactor() * 100)) + u" %"_s; };
    // This percentage comes from the pager's scale factor, not from the preview's scale, which is
    // 1 at either fit. A factor of 0.874 would read "87 %".
    EXPECT_EQ(summary(), percent());

    click(pdf.nextButton());
    ASSERT_TRUE(test::turnedUntil([&] { return pager.current() == 2 && pdf.pageField().text() == u"2"_s; }));
    EXPECT_TRUE(pdf.previousButton().isEnabled());
    click(pdf.previousButton());
    ASSERT_TRUE(test::turnedUntil([&] { return pager.current() == 1; }));

    // Typed pages: only the digits count, kept within the document; anything
    // else moves nowhere. The field then shows the page reached and the
    // keyboard goes back to the preview.
    struct Case {
        QString typed;
        int page;
    };
    // The order matters, since an entry that moves nowhere expects the page reached before it: the
    // empty one, "abc", the twenty nines and the Arabic-Indic digits all stay on 7. 999 is a
    // number and is held to 20, whereas the twenty nines are too large for an integer and count as
    // no number. "-3" loses its sign and gives 3, and " 1 5 " loses its spaces and gives 15.
    const QList<Case> cases {{u"12a"_s, 12}, {u"0"_s, 1}, {u"999"_s, 20}, {u"7"_s, 7}, {u""_s, 7}, {u"abc"_s, 7},
        {u"99999999999999999999"_s, 7}, {u"\u0661\u0662"_s, 7}, {u"-3"_s, 3}, {u" 1 5 "_s, 15}};
    for (const Case& c : cases) {
        PDFPageField& field = pdf.pageField();
        QTest::mouseClick(&field, Qt::LeftButton);
        ASSERT_TRUE(test::turnedUntil([&] { return field.hasFocus(); })) << c.typed.toStdString();
        field.selectAll();
        // The field is emptied first, so that what is typed stands alone; for the empty case this
        // is all the input there is.
        QTest::keyClick(&field, Qt::Key_Backspace);
        type(field, c.typed);
        // The count is read just before Return, so that the rise by one below belongs to Return
        // and not to the click or the typing.
        const int focusRequests = panel().preview().focusRequest();
        QTest::keyClick(&field, Qt::Key_Return);
        EXPECT_EQ(pager.current(), c.page) << c.typed.toStdString();
        // Return rewrites the field even when the entry led nowhere, so a rejected text doesn't
        // stay in it.
        EXPECT_EQ(field.text(), QString::number(c.page)) << c.typed.toStdString();
        EXPECT_EQ(panel().preview().focusRequest(), focusRequests + 1);
        // The keyboard leaves the field on a later turn. The next case must start from a field
        // without focus, or its click would prove nothing.
        ASSERT_TRUE(test::turnedUntil([&] { return !field.hasFocus(); })) << c.typed.toStdString();
    }

    // Typing and leaving without Return drops what was typed.
    PDFPageField& field = pdf.pageField();
    QTest::mouseClick(&field, Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([&] { return field.hasFocus(); }));
    type(field, u"9"_s);
    // Moving the focus to the list is the only thing that ends the entry here; the field then
    // shows the current page again, which is 15 after the last case.
    list()->setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return field.text() == QString::number(pager.current()); }));

    // The page is changed from outside the field this time, and both the field and the buttons
    // have to follow.
    pager.go(20);
    ASSERT_TRUE(test::turnedUntil([&] { return !pdf.nextButton().isEnabled() && field.text() == u"20"_s; }));
    EXPECT_TRUE(saveBar(bar(), pdf.previousButton(), pdf.zoomInButton(), u"toolbar-pdf"_s));

    const QString fitted = summary();
    click(pdf.zoomInButton());
    // The view's factor and the bar's text change at different moments. Equality alone would
    // already hold before the zoom, and a difference alone could catch one without the other, so
    // both are asked for.
    ASSERT_TRUE(test::turnedUntil([&] { return summary() != fitted && summary() == percent(); }));
    EXPECT_EQ(panel().preview().scale(), 1.25);
    // A fit button is on only at scale 1, so after a zoom step neither is.
    EXPECT_FALSE(pdf.pageWidthButton().isOn());
    EXPECT_FALSE(pdf.wholePageButton().isOn());
    click(pdf.wholePageButton());
    ASSERT_TRUE(test::turnedUntil([&] { return pdf.wholePageButton().isOn(); }));
    // Choosing a fit also puts the scale back to 1, so the zoom step made before is dropped.
    EXPECT_EQ(panel().preview().scale(), 1.0);
    EXPECT_FALSE(pdf.pageWidthButton().isOn());
    click(pdf.zoomOutButton());
    ASSERT_TRUE(test::turnedUntil([&] { return !pdf.wholePageButton().isOn(); }));
    click(pdf.pageWidthButton());
    ASSERT_TRUE(test::turnedUntil([&] { return pdf.pageWidthButton().isOn(); }));
}

// The zoom keys on the page and the bar's buttons: the reader on the last page
// of two stays there, whatever the zoom and fit.
TEST_F(RichToolbarInTheWindow, APdfKeepsTheReadersPageThroughEveryZoomAndFitChange)
{
    ASSERT_FALSE(test::writePdf(left + u"/two.pdf"_s, 2).isEmpty());
    // The file is written after the window opened, so the panel has to list its folder again
    // before the file can be picked.
    panel().reload();
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().isNavigating(); }));
    preview(u"two.pdf"_s);
    PDFToolControls& pdf = bar().pdfControls();
    PDFPager& pager = panel().preview().pdfPager();
    PDFPreview& view = pane().richViews().pdfView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &view && pager.count() == 2; }));
    view.setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return view.hasFocus(); }));
    QTest::keyClick(&view, Qt::Key_End);
    // The last page of two is the telling place: a view that loses its position while laying out
    // would most likely end up on page 1.
    ASSERT_EQ(pager.current(), 2);

    const auto zoomKey = [&](Qt::Key key) { QTest::keyClick(&view, key, Qt::MetaModifier); };
    // The changes build on each other, and each must alter the scale or the fit, or the wait below
    // would fail. The scale runs 1.25, 1.5625, 1.25, 1 at page width, then 1 and 1.25 at the whole
    // page, and 1 and 1.25 at page width again.
    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"zoom in by key", [&] { zoomKey(Qt::Key_Equal); }},
        {"zoom in by button", [&] { click(pdf.zoomInButton()); }},
        {"zoom out by key", [&] { zoomKey(Qt::Key_Minus); }},
        {"back to the fit by key", [&] { zoomKey(Qt::Key_0); }},
        {"whole page by button", [&] { click(pdf.wholePageButton()); }},
        {"zoom in on the whole page", [&] { zoomKey(Qt::Key_Equal); }},
        {"page width by button", [&] { click(pdf.pageWidthButton()); }},
        {"zoom in again", [&] { zoomKey(Qt::Key_Equal); }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        // Scale and fit are compared as a pair, because a step may change just one of them: the
        // whole page button finds the scale already at 1.
        const std::pair before {panel().preview().scale(), panel().preview().pdfFit()};
        c.make();
        ASSERT_TRUE(test::turnedUntil([&] {
            return std::pair {panel().preview().scale(), panel().preview().pdfFit()} != before;
        }));
        test::turnFor(std::chrono::milliseconds(100)); // pages are laid out anew over a few turns
        // The view's navigator counts from 0 and the pager from 1, so page 2 is 1 here. View,
        // model and field are checked one by one, since any of them could drift alone.
        EXPECT_EQ(view.pageNavigator()->currentPage(), 1);
        EXPECT_EQ(pager.current(), 2);
        EXPECT_EQ(pdf.pageField().text(), u"2"_s);
    }
    ASSERT_TRUE(test::turnedUntil([&] { return test::showsInk(view); }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"pdf-zoomed-on-page-2"_s));
}

// The page field's edge stands out from the bar in both appearances, not only in the light one.
TEST_F(RichToolbarInTheWindow, ThePdfPageFieldsEdgeShowsOnTheBarInBothPalettes)
{
    preview(u"document.pdf"_s);
    PDFPageField& field = bar().pdfControls().pageField();
    ASSERT_TRUE(test::turnedUntil([&] { return field.isVisible() && field.text() == u"1"_s; }));
    // The edge is to be measured without the keyboard focus, which could draw it differently.
    ASSERT_FALSE(field.hasFocus());
    for (const QPalette& palette : {Appearance::lightPalette(), Appearance::darkPalette()}) {
        SCOPED_TRACE(palette.color(QPalette::Window).name().toStdString());
        // A palette set on the bar passes down to the field inside it, so both are drawn in the
        // same appearance.
        bar().setPalette(palette);
        const QImage drawn = bar().grab().toImage();
        // This is the middle of the field's left edge in the bar's coordinates, because the image
        // is of the whole bar. Three pixels further left lies the bar itself, with which the edge
        // is compared.
        const QPoint edge = field.mapTo(&bar(), QPoint(0, field.height() / 2));
        EXPECT_GE(test::contrastRatio(drawn.pixelColor(edge), drawn.pixelColor(edge - QPoint(3, 0))), 3.0);
    }
    // An empty palette lets the bar inherit the window's colours again.
    bar().setPalette(QPalette());
}

TEST_F(RichToolbarInTheWindow, TheCellSwitchOfADatabaseIsOnlyForALocalFile)
{
    preview(u"notes.db"_s);
    DatabaseToolControls& database = bar().databaseControls();
    ASSERT_TRUE(test::turnedUntil([&] { return database.isVisible(); }));
    SymbolButton& cells = database.cellsButton();
    EXPECT_TRUE(cells.isEnabled());
    EXPECT_EQ(cells.toolTip(), u"Edit cells: double-click one, Return writes it to the file"_s);
    // A database opens read-only; editing its cells has to be switched on, and the same button
    // switches it off again.
    EXPECT_EQ(summary(), u"read-only"_s);
    click(cells);
    ASSERT_TRUE(test::turnedUntil([&] { return cells.isOn(); }));
    EXPECT_TRUE(panel().preview().editingCells());
    EXPECT_EQ(cells.toolTip(), u"Back to read-only"_s);
    EXPECT_EQ(summary(), u"editing"_s);
    EXPECT_TRUE(saveBar(bar(), database.hexButton(), bar().closeButton(), u"toolbar-database"_s));
    click(cells);
    ASSERT_TRUE(test::turnedUntil([&] { return !cells.isOn(); }));
    EXPECT_FALSE(panel().preview().editingCells());

    // A search hit inside an archive lies under a local left, but the file
    // previewed is a throwaway copy: its cells can't be edited.
    const QString copy = *panel().preview().path();
    const VirtualPath inArchive(left + u"/bundle.zip"_s, u"notes.db"_s);
    // The file on disk stays the same and only the place it is said to come from changes. The
    // button therefore has to go by the virtual path: neither the file nor the panel, which is
    // still local, would tell that this is a copy.
    panel().preview().show(copy, left + u"/bundle.zip/notes.db"_s, inArchive);
    ASSERT_TRUE(test::turnedUntil([&] { return !cells.isEnabled(); }));
    EXPECT_TRUE(panel().isLocal());
    EXPECT_EQ(cells.toolTip(), u"Inside an archive or on a host the database is a copy and can't be edited"_s);
    click(cells);
    // Nothing should happen after this click, so there is no condition to wait for; the short
    // while gives a wrong switch time to show.
    test::turnFor(std::chrono::milliseconds(50));
    EXPECT_FALSE(panel().preview().editingCells());
}

TEST_F(RichToolbarInTheWindow, AWebPageSwitchesToItsSourceAndOtherFilesOfferOnlyTheHexView)
{
    QFile page(left + u"/page.html"_s);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<h1>Harbour notes</h1>");
    // Closing writes out what is still buffered, so the panel and the preview find the whole file.
    page.close();
    QFile other(left + u"/letter.docx"_s);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(QByteArray(4096, '\x01'));
    other.close();
    panel().reload();
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().isNavigating(); }));

    preview(u"page.html"_s);
    TextToolControls& text = bar().textControls();
    SymbolButton& alternate = text.alternateButton();
    // HTML shows as its source first, with the switch to the page.
    ASSERT_TRUE(test::turnedUntil([&] { return alternate.isVisible(); }));
    // The symbol shows where a click leads, not what is shown now: the globe stands for the page
    // while the source is open.
    EXPECT_EQ(alternate.symbol(), Symbol::globe);
    EXPECT_FALSE(alternate.isOn());
    EXPECT_EQ(alternate.toolTip(), u"Show the page as a browser draws it"_s);
    EXPECT_TRUE(text.findButton().isVisible()); // the source is text
    click(alternate);
    ASSERT_TRUE(
        test::turnedUntil([&] { return panel().preview().kind() == PreviewKind::rendered && summary() == u"page"_s; }));
    EXPECT_TRUE(alternate.isOn());
    EXPECT_EQ(alternate.toolTip(), u"Back to the HTML source"_s);
    // Text size, search and editing belong to the source and disappear with it, while the hex view
    // works on the file's bytes and stays.
    EXPECT_FALSE(text.largerButton().isVisible());
    EXPECT_FALSE(text.findButton().isVisible());
    EXPECT_FALSE(text.editControls().isVisible());
    EXPECT_TRUE(text.hexButton().isVisible());
    EXPECT_TRUE(saveBar(bar(), alternate, text.hexButton(), u"toolbar-rendered"_s));
    click(alternate);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().preview().kind() == PreviewKind::text && !alternate.isOn(); }));

    preview(u"letter.docx"_s);
    ASSERT_TRUE(
        test::turnedUntil([&] { return panel().preview().kind() == PreviewKind::other && summary().isEmpty(); }));
    // Files without a viewer share the text group, of which only the hex button is left; that is
    // why the group itself must be visible.
    EXPECT_TRUE(text.isVisible());
    EXPECT_TRUE(text.hexButton().isVisible());
    EXPECT_FALSE(alternate.isVisible());
    EXPECT_FALSE(text.largerButton().isVisible());
    EXPECT_FALSE(text.editControls().isVisible());
    EXPECT_FALSE(bar().imageControls().isVisible());
    EXPECT_TRUE(saveBar(bar(), text.hexButton(), bar().wholeWindowButton(), u"toolbar-other"_s));

    // Without a file there is no kind group and no handle, only the summary, the placement and close.
    panel().preview().show(std::nullopt, std::nullopt, std::nullopt);
    // With no path the bar itself stays, so that the empty preview can still be moved to the other
    // panel or closed.
    ASSERT_TRUE(test::turnedUntil([&] { return !text.isVisible() && !bar().dragHandle().isVisible(); }));
    EXPECT_TRUE(bar().closeButton().isVisible());
    EXPECT_TRUE(bar().otherPanelButton().isVisible());
}

} // namespace
} // namespace quon
