// Find in a text preview in the real window, driven by key presses: Ctrl+F opens
// the bar, the field's keys step and close, the Edit menu's steps follow the bar.
#include "PreviewWindowTest.h"
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewSearch.h"
#include "model/tab/AppModel.h"
#include "model/tab/FileSearchEntry.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/preview/PreviewSearchBar.h"
#include "views/preview/PreviewTextView.h"
#include "views/preview/RawFileView.h"
#include "views/window/DualPanelView.h"
#include "views/window/PanelView.h"
#include "views/window/PreviewPane.h"
#include "views/window/TabContainer.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SearchField.h"
#include "widgets/SymbolButton.h"

#include "model/preview/PreviewEditor.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <chrono>
#include <gtest/gtest.h>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

class FindInThePreview : public test::PreviewWindowTest {
protected:
    void SetUp() override
    {
        makeFolders(u"find"_s);
        QString text;
        for (int i = 0; i < 12; ++i)
            text += u"line %1 has a needle in it\n"_s.arg(i + 1);
        write(u"haystack.txt"_s, text.toUtf8());
        // One line, shorter than the preview breaks a line at.
        write(u"long.txt"_s, QByteArray(19'000, 'a') + "b\n");
        openWindow();
        if (HasFatalFailure())
            return;
        show(u"haystack.txt"_s, u"line 1 has"_s);
    }

    // Shows `name` in the left preview and puts the keyboard into its text.
    void show(const QString& name, const QString& start)
    {
        tab().left().navigate(VirtualPath(left), name);
        ASSERT_TRUE(test::turnedUntil(
            [&] { return tab().left().preview().key() == left + u'/' + name || !tab().left().preview().visible(); }));
        if (!tab().left().preview().visible()) {
            list()->setFocus();
            ASSERT_TRUE(test::turnedUntil([this] { return list()->hasFocus(); }));
            QTest::keyClick(list(), Qt::Key_F3);
        }
        ASSERT_TRUE(test::turnedUntil(
            [&] { return pane().content() == &pane().rawView() && text()->text().startsWith(start); }));
        text()->setFocus();
        ASSERT_TRUE(test::turnedUntil([this] { return tab().left().preview().focused(); }));
    }

    PreviewTextView* text() { return pane().rawView().textView(); }
    PreviewSearchBar& bar() { return pane().findBar(); }
    SearchField& field() { return bar().field(); }
    PreviewSearch& search() { return tab().left().preview().search(); }
    QString status() { return bar().status().text(); }

    // The Edit menu's item, as it stands without the menu being opened: its key works only while enabled.
    QAction* editItem(const QString& title)
    {
        for (QAction* menu : app->window().menuBar()->actions())
            if (menu->menu() && menu->text() == u"&Edit") {
                for (QAction* item : menu->menu()->actions())
                    if (item->text() == title)
                        return item;
            }
        ADD_FAILURE() << title.toStdString();
        return nullptr;
    }

    // Waits until the status reads `expected`.
    bool reads(const QString& expected)
    {
        return test::turnedUntil([&] { return status() == expected; });
    }
};

TEST_F(FindInThePreview, CtrlFOpensTheBarAndItsKeysStepAndClose)
{
    EXPECT_FALSE(editItem(u"Find Next"_s)->isEnabled());
    EXPECT_FALSE(editItem(u"Find Previous"_s)->isEnabled());

    QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([this] { return bar().isVisible() && field().hasFocus(); }));
    EXPECT_FALSE(tab().fileSearch().request().has_value()); // not the Find Files sheet
    EXPECT_TRUE(editItem(u"Find Next"_s)->isEnabled());
    EXPECT_TRUE(editItem(u"Find Previous"_s)->isEnabled());

    QTest::keyClicks(&field(), u"needle"_s);
    EXPECT_TRUE(reads(u"1 of 12"_s));
    QTest::keyClick(&field(), Qt::Key_Return);
    EXPECT_TRUE(reads(u"2 of 12"_s));
    QTest::keyClick(&field(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClick(&field(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_TRUE(reads(u"12 of 12"_s)); // wrapped
    QTest::keyClick(&field(), Qt::Key_G, Qt::ControlModifier); // Find Next from the field
    EXPECT_TRUE(reads(u"1 of 12"_s));
    QTest::keyClick(&field(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(reads(u"12 of 12"_s));

    // The toggles leave the typing in the field.
    QTest::mouseClick(&bar().wordToggle(), Qt::LeftButton);
    EXPECT_TRUE(search().wholeWord());
    EXPECT_TRUE(field().hasFocus());
    QTest::keyClicks(&field(), u"s"_s);
    EXPECT_TRUE(reads(u"No results"_s));
    EXPECT_FALSE(bar().nextButton().isEnabled());
    QTest::keyClick(&field(), Qt::Key_Backspace);
    EXPECT_TRUE(reads(u"12 of 12"_s)); // the match at or after the selection
    EXPECT_TRUE(test::saveScreenshots(&pane(), u"program-find-bar"_s));

    // Esc closes the bar and the keyboard goes back into the text.
    QTest::keyClick(&field(), Qt::Key_Escape);
    EXPECT_TRUE(test::turnedUntil([this] { return !bar().isVisible() && text()->hasFocus(); }));
    EXPECT_TRUE(tab().left().preview().focused());
    EXPECT_FALSE(editItem(u"Find Next"_s)->isEnabled());
    EXPECT_TRUE(text()->extraSelections().isEmpty()); // no marks while hidden

    // Reopened, it shows the old query, all of it selected.
    QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([this] { return bar().isVisible() && field().hasFocus(); }));
    EXPECT_EQ(field().text(), u"needle"_s);
    EXPECT_EQ(field().selectedText(), u"needle"_s);
    EXPECT_TRUE(reads(u"12 of 12"_s));

    // The close button does the same as Esc.
    QTest::mouseClick(&bar().closeButton(), Qt::LeftButton);
    EXPECT_TRUE(test::turnedUntil([this] { return !bar().isVisible() && text()->hasFocus(); }));
}

TEST_F(FindInThePreview, TheEditedTextIsSearchedAsItIsTyped)
{
    QCoro::waitFor(tab().left().preview().beginEditing());
    ASSERT_TRUE(tab().left().preview().editor());
    PreviewTextView& edit = pane().editView();
    ASSERT_TRUE(test::turnedUntil([&] { return pane().content() == &pane().rawView() && edit.isEditable(); }));
    edit.setFocus();
    ASSERT_TRUE(test::turnedUntil([&] { return edit.hasFocus(); }));
    QTest::keyClick(&edit, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([this] { return bar().isVisible() && field().hasFocus(); }));
    QTest::keyClicks(&field(), u"needle"_s);
    EXPECT_TRUE(reads(u"1 of 12"_s));
    QTest::keyClick(&field(), Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return edit.hasFocus(); }));

    search().open();
    ASSERT_TRUE(test::turnedUntil([this] { return field().hasFocus(); }));
    edit.setFocus();
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClicks(&edit, u"needle "_s);
    EXPECT_TRUE(reads(u"13 matches"_s));
    tab().left().preview().editor()->setStoredText(edit.text()); // nothing to ask about when the window goes
}

TEST_F(FindInThePreview, CtrlFInTheListFindsFiles)
{
    list()->setFocus();
    ASSERT_TRUE(test::turnedUntil([this] { return list()->hasFocus() && !tab().left().preview().focused(); }));
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(test::turnedUntil([this] { return tab().fileSearch().request().has_value(); }));
    EXPECT_FALSE(search().isVisible());
}

TEST_F(FindInThePreview, RunawayPatternsEndInAnErrorAndTheWindowAnswers)
{
    show(u"long.txt"_s, u"aaaa"_s);
    QTest::keyClick(text(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(test::turnedUntil([this] { return field().hasFocus(); }));
    QTest::mouseClick(&bar().regexToggle(), Qt::LeftButton);
    QTest::keyClicks(&field(), u"("_s);
    EXPECT_TRUE(reads(u"Invalid regular expression"_s));
    EXPECT_FALSE(bar().previousButton().isEnabled());

    QTest::keyClicks(&field(), u"a+)+$"_s);
    // The window keeps answering while the matcher gives up.
    const auto started = std::chrono::steady_clock::now();
    int turns = 0;
    while (status() != u"Regular expression too complex for this text"
        && std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
        QTest::qWait(10);
        ++turns;
    }
    EXPECT_EQ(status(), u"Regular expression too complex for this text"_s);
    EXPECT_GT(turns, 0);
    EXPECT_EQ(search().count(), 0);
    EXPECT_FALSE(bar().nextButton().isEnabled());
    EXPECT_EQ(bar().status().palette().color(QPalette::WindowText), QColor(Qt::red));
    QTest::keyClick(&field(), Qt::Key_Return); // no matches: a beep, nothing else
    EXPECT_TRUE(field().hasFocus());
}

} // namespace
} // namespace quon
