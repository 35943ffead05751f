// The window over the small notices file of these tests (Acknowledgements.txt here).
#include "views/about/AcknowledgementsWindow.h"
#include "model/about/Notices.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/about/FindBar.h"
#include "widgets/SearchField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Each test gets the window presented and active, and closes it afterwards. The pointer comes from
// the window class's static function, and the fixture never deletes it.
class AcknowledgementsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AcknowledgementsWindow::present();
        window = AcknowledgementsWindow::window();
        // Waits for activation, not just exposure, since a field has keyboard focus only in the
        // active window.
        ASSERT_TRUE(window && QTest::qWaitForWindowActive(window));
    }

    // The find test has already closed the window with Escape, so the object must outlive its
    // closing for this call.
    void TearDown() override { window->close(); }

    // The block that starts with `text`.
    QTextBlock block(const QString& text) const
    {
        // The first match in document order wins; an invalid block means none was found, so a
        // caller checks isValid() before reading its fragments.
        for (QTextBlock each = window->text().document()->begin(); each.isValid(); each = each.next())
            if (each.text().startsWith(text))
                return each;
        return {};
    }

    // The characters' format at the start of `block`.
    static QTextCharFormat text(const QTextBlock& block) { return block.begin().fragment().charFormat(); }

    AcknowledgementsWindow* window = nullptr;
};

TEST_F(AcknowledgementsWindowTest, ShowsTheNoticesStyledInThePalettesColours)
{
    EXPECT_TRUE(window->text().isReadOnly());
    const QTextBlock title = block(u"Acknowledgements"_s);
    const QTextBlock heading = block(u"zlib"_s);
    const QTextBlock licence = block(u"  (C) 1995"_s);
    ASSERT_TRUE(title.isValid() && heading.isValid() && licence.isValid());
    EXPECT_EQ(text(heading).font().weight(), QFont::Bold);
    EXPECT_GT(text(title).font().pointSizeF(), text(heading).font().pointSizeF());
    // The licence is one paragraph of fixed pitch, its own indents kept.
    EXPECT_TRUE(QFontInfo(text(licence).font()).fixedPitch());
    // U+2028 is Qt's line break inside a block: finding it before the indent shows that the lines
    // were joined without losing their leading spaces.
    EXPECT_TRUE(licence.text().contains(u"\u2028  This software"_s)) << licence.text().toStdString();
    EXPECT_EQ(block(u"An indented line"_s).blockFormat().leftMargin(), 16);

    for (const QPalette& palette : {Appearance::lightPalette(), Appearance::darkPalette()}) {
        window->setPalette(palette);
        // The block is looked up again for each palette, because restyling may replace the
        // document's content and leave an earlier QTextBlock stale.
        EXPECT_EQ(text(block(u"Acknowledgements"_s)).foreground().color(), palette.color(QPalette::Text));
    }
    // An empty palette takes back the dark one, which would otherwise stay on a window presented
    // again later.
    window->setPalette(QPalette());
    EXPECT_TRUE(test::saveScreenshots(window, u"acknowledgements-window"_s));
}

TEST_F(AcknowledgementsWindowTest, FindSearchesAsTheUserTypesAndEscapeLeavesTheWindowOpen)
{
    // Sent to the text, not the window, so the shortcut has to work while the text has the
    // keyboard.
    QTest::keyClick(&window->text(), Qt::Key_F, Qt::ControlModifier);
    FindBar& bar = window->findBar();
    ASSERT_TRUE(bar.isVisible());
    ASSERT_TRUE(bar.field().hasFocus());

    // Return finds the next match and wraps round to the first; typing grows the
    // match in place.
    QTextBrowser& text = window->text();
    QTest::keyClicks(&bar.field(), u"lic"_s);
    const int first = text.textCursor().selectionStart();
    EXPECT_EQ(text.textCursor().selectedText(), u"lic"_s);
    QTest::keyClick(&bar.field(), Qt::Key_Return);
    // The capital shows that case is ignored: "lic" is found first, Return moves on to "Lic", and
    // the next Return comes back to the first.
    EXPECT_EQ(text.textCursor().selectedText(), u"Lic"_s);
    EXPECT_GT(text.textCursor().selectionStart(), first);
    QTest::keyClick(&bar.field(), Qt::Key_Return);
    EXPECT_EQ(text.textCursor().selectionStart(), first);
    // The field now holds "licence". The selection start must not move, so a longer search begins
    // at the current match and not after it.
    QTest::keyClicks(&bar.field(), u"ence"_s);
    EXPECT_EQ(text.textCursor().selectionStart(), first);
    EXPECT_EQ(text.textCursor().selectedText(), u"licence"_s);
    EXPECT_TRUE(bar.found());

    // The field now reads "licencexyz", which the notices do not contain.
    QTest::keyClicks(&bar.field(), u"xyz"_s);
    EXPECT_FALSE(bar.found());

    // Escape closes the bar first, then the window.
    QTest::keyClick(&bar.field(), Qt::Key_Escape);
    EXPECT_FALSE(bar.isVisible());
    EXPECT_TRUE(window->isVisible());
    // Closing the bar moves the focus, so the key goes to whichever widget has it now, as from a
    // real keyboard, or to the window if none has.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace quon
