// The preview's find bar over a text view: the counter's texts, the field's keys
// and focus, the toggles and the key hints of its buttons.
#include "views/preview/PreviewSearchBar.h"
#include "TextPreviewHost.h"
#include "model/keys/KeyStroke.h"
#include "model/keys/Keymap.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "widgets/ElidedLabel.h"
#include "widgets/PreviewTextButton.h"
#include "widgets/SearchField.h"
#include "widgets/SymbolButton.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace quon;
using namespace Qt::StringLiterals;

namespace {

// The locale whose digit grouping the texts are written in, for one test.
struct EnglishNumbers {
    // A default-constructed QLocale copies the current default. Members are initialised before the
    // constructor's body runs, so this keeps the old locale for the destructor to put back, even
    // when a test ends early.
    QLocale before;
    EnglishNumbers() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    ~EnglishNumbers() { QLocale::setDefault(before); }
};

// One reported result and the status text it should give. The current match counts from 1 and is
// empty when no match is selected.
struct StatusCase {
    bool visible;
    QString query;
    int count;
    std::optional<int> current;
    bool capped;
    std::optional<QString> error;
    QString status;
};

TEST(PreviewSearchStatus, CountsCurrentMatchCapAndErrors)
{
    const EnglishNumbers english;
    const QString bad = u"Invalid regular expression"_s;
    // Several rows fit more than one rule and so fix the precedence: an error comes first, even
    // while hidden; then a hidden bar or an empty query gives no text; then the position is
    // preferred to the plain total. A capped count only gains a plus, as in "7 of 100,000+".
    const QList<StatusCase> cases {
        {false, u""_s, 0, {}, false, {}, u""_s}, // a fresh find state
        {false, u"total"_s, 12, 3, false, {}, u""_s}, // hidden: counted before, shown nothing
        {true, u""_s, 12, {}, false, {}, u""_s}, // no query
        {true, u"total"_s, 0, {}, false, {}, u"No results"_s},
        {true, u"total"_s, 1, {}, false, {}, u"1 match"_s},
        {true, u"total"_s, 12, {}, false, {}, u"12 matches"_s},
        {true, u"total"_s, 12, 3, false, {}, u"3 of 12"_s},
        {true, u"total"_s, 1, 1, false, {}, u"1 of 1"_s},
        {true, u"total"_s, 100'000, {}, true, {}, u"100,000+ matches"_s},
        {true, u"total"_s, 100'000, 7, true, {}, u"7 of 100,000+"_s},
        {true, u"total"_s, 4'321, 1'234, false, {}, u"1,234 of 4,321"_s},
        {true, u"("_s, 0, {}, false, bad, bad}, // the error wins over every count
        {false, u"("_s, 0, {}, false, bad, bad},
    };
    for (const StatusCase& c : cases) {
        // Each row gets a fresh find state, so nothing carries over from the row before.
        PreviewSearch search;
        search.setVisible(c.visible);
        search.setQuery(c.query);
        search.report(c.count, c.current, c.capped, c.error);
        EXPECT_EQ(search.status(), c.status) << c.query.toStdString() << " " << c.count;
    }
}

// The second open sends only the focus signal. Sending requestChanged again would announce a new
// request where nothing about the search has changed.
TEST(PreviewSearch, OpenShowsTheBarAndAsksForTheKeyboardEachTime)
{
    PreviewSearch search;
    int visibility = 0;
    int focus = 0;
    QObject::connect(&search, &PreviewSearch::requestChanged, [&] { ++visibility; });
    QObject::connect(&search, &PreviewSearch::focusRequested, [&] { ++focus; });
    search.open();
    search.open(); // already shown: only the keyboard again
    EXPECT_TRUE(search.isVisible());
    EXPECT_EQ(visibility, 1);
    EXPECT_EQ(focus, 2);
    EXPECT_EQ(search.focusRequest(), 2);
}

// A text preview with its find bar above it, as the preview pane lays them out.
struct BarHost : test::TextPreviewHost {
    QWidget window;
    PreviewSearchBar bar;
    int closed = 0;

    BarHost()
        : bar(search, [this] {
              // Closing changes only the find state. The requestChanged connection below then
              // hides the bar, the same way as for any other change of visibility.
              ++closed;
              search.setVisible(false);
          })
    {
        // Shown while the find state is, as the pane shows it.
        bar.hide();
        // A widget hidden explicitly stays hidden when its parent is shown; without the hide
        // above, window.show() would bring the bar up too. From here on this connection decides.
        QObject::connect(&search, &PreviewSearch::requestChanged, &bar, [this] { bar.setVisible(search.isVisible()); });
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        column->addWidget(&bar);
        column->addWidget(&view);
        window.resize(640, 300);
        window.show();
        window.activateWindow();
        // A widget reports hasFocus only in the active window, so the focus checks depend on this
        // wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    // The window lends the view and the bar their place but does not own them.
    ~BarHost()
    {
        // A QWidget deletes its children when it is destroyed. The view belongs to the base, which
        // outlives the window, so a view still parented here would be destroyed twice.
        bar.setParent(nullptr);
        view.setParent(nullptr);
    }
    SearchField& field() { return bar.field(); }
    // Opens the bar and waits for the field to take the keyboard.
    void open()
    {
        search.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return field().hasFocus(); }));
    }
};

TEST(PreviewSearchBar, TypingSearchesAndTheFieldsKeysStepAndClose)
{
    BarHost host;
    EXPECT_TRUE(host.bar.status().text().isEmpty());
    EXPECT_FALSE(host.bar.nextButton().isEnabled());
    EXPECT_FALSE(host.bar.previousButton().isEnabled());
    host.showText(u"total one total two total three"_s);
    host.open();

    QTest::keyClicks(&host.field(), u"total"_s);
    // The query is passed on while typing, but the count arrives only when the search is done.
    // That is why settle comes before each reading of the status.
    EXPECT_EQ(host.search.query(), u"total"_s);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"1 of 3"_s);
    EXPECT_TRUE(host.bar.nextButton().isEnabled());

    QTest::keyClick(&host.field(), Qt::Key_Return);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"2 of 3"_s);
    QTest::keyClick(&host.field(), Qt::Key_Enter, Qt::KeypadModifier);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"3 of 3"_s);
    QTest::keyClick(&host.field(), Qt::Key_Return, Qt::ShiftModifier);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"2 of 3"_s);
    // The count adds up steps in both directions and the flag gives the direction of the last one:
    // two forward and one back make {3, false}.
    EXPECT_EQ(host.search.step(), (PreviewSearch::Step {3, false}));

    // Clicking the buttons steps too, and the typing stays in the field.
    QTest::mouseClick(&host.bar.nextButton(), Qt::LeftButton);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"3 of 3"_s);
    EXPECT_TRUE(host.field().hasFocus());

    // Tab and arrows behave as in any field: no step.
    QTest::keyClick(&host.field(), Qt::Key_Left);
    // Typing "total" left the cursor at 5, so Left moves it to 4. The step count also reads 4,
    // from three keys and one click, and the arrow adds nothing to it.
    EXPECT_EQ(host.field().cursorPosition(), 4);
    EXPECT_EQ(host.search.step().count, 4);

    QTest::keyClick(&host.field(), Qt::Key_Escape);
    EXPECT_EQ(host.closed, 1);
    EXPECT_FALSE(host.search.isVisible());
}

TEST(PreviewSearchBar, TogglesFlipTheirOptionAndLeaveTheTypingInTheField)
{
    BarHost host;
    host.showText(u"Word word wordy"_s);
    host.open();
    QTest::keyClicks(&host.field(), u"word"_s);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"1 of 3"_s);

    // The options stay on from row to row, so the counts build on each other. "word" is found
    // three times in "Word word wordy"; matching case drops "Word", whole words drop "wordy", and
    // as a pattern "word" still finds the one that is left.
    const struct {
        PreviewTextButton* toggle;
        bool (PreviewSearch::*option)() const;
        QString status;
    } toggles[] {
        {&host.bar.caseToggle(), &PreviewSearch::caseSensitive, u"1 of 2"_s},
        {&host.bar.wordToggle(), &PreviewSearch::wholeWord, u"1 of 1"_s},
        {&host.bar.regexToggle(), &PreviewSearch::regex, u"1 of 1"_s},
    };
    for (const auto& t : toggles) {
        // Without a focus policy a click can't take the keyboard from the field.
        EXPECT_EQ(t.toggle->focusPolicy(), Qt::NoFocus);
        QTest::mouseClick(t.toggle, Qt::LeftButton);
        host.settle();
        EXPECT_TRUE((host.search.*t.option)());
        EXPECT_TRUE(t.toggle->isOn()) << t.toggle->text().toStdString();
        EXPECT_TRUE(host.field().hasFocus()) << t.toggle->text().toStdString();
        EXPECT_EQ(host.bar.status().text(), t.status) << t.toggle->text().toStdString();
    }
    EXPECT_TRUE(test::saveScreenshots(&host.window, u"find-bar-toggles"_s));
    QTest::mouseClick(&host.bar.caseToggle(), Qt::LeftButton);
    EXPECT_FALSE(host.search.caseSensitive());
    EXPECT_FALSE(host.bar.caseToggle().isOn());
}

TEST(PreviewSearchBar, BadPatternsShowTheirTextInRedWithTheButtonsOff)
{
    BarHost host;
    // The final b keeps "(a+)+$" from matching, so the engine tries one split of the a's after
    // another between the nested repeats until it gives up.
    host.showText(QString(30'000, u'a') + u'b');
    // Set before any typing, so that each query is read as a pattern.
    host.search.setRegex(true);
    host.open();
    const struct {
        QString query;
        QString error;
    } cases[] {
        {u"("_s, u"Invalid regular expression"_s},
        {u"(a+)+$"_s, u"Regular expression too complex for this text"_s},
    };
    for (const auto& c : cases) {
        // With everything selected, the first key replaces the previous query.
        host.field().selectAll();
        QTest::keyClicks(&host.field(), c.query);
        // Waits for the final text because typing "(a+)+$" passes through unfinished patterns such
        // as "(", which show the other error for a moment. The long timeout leaves room for the
        // costly search.
        ASSERT_TRUE(QTest::qWaitFor([&] { return host.bar.status().text() == c.error; }, 20'000))
            << host.bar.status().text().toStdString();
        EXPECT_EQ(host.search.count(), 0);
        EXPECT_EQ(host.bar.status().palette().color(QPalette::WindowText), QColor(Qt::red));
        EXPECT_FALSE(host.bar.nextButton().isEnabled());
        EXPECT_FALSE(host.bar.previousButton().isEnabled());
        if (c.query == u"(") {
            EXPECT_TRUE(test::saveScreenshots(&host.window, u"find-bar-error"_s));
        }
    }
    // The next good search clears the error and its colour.
    host.field().selectAll();
    // Matches once, since a+ takes in the whole run of 30,000 a's before the b.
    QTest::keyClicks(&host.field(), u"a+b"_s);
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"1 of 1"_s);
    EXPECT_NE(host.bar.status().palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_TRUE(host.bar.nextButton().isEnabled());
}

TEST(PreviewSearchBar, ReopeningSelectsTheOldQueryAndTypingIsNotOverwritten)
{
    BarHost host;
    host.showText(u"alpha beta alpha"_s);
    // A query set while the bar is hidden shows when it opens, all of it selected.
    host.search.setQuery(u"alpha"_s);
    // The focus request is what selects the text, so typing right away replaces the old query.
    host.open();
    EXPECT_EQ(host.field().text(), u"alpha"_s);
    EXPECT_EQ(host.field().selectedText(), u"alpha"_s);

    // While the user types, a query set from elsewhere does not replace the text.
    QTest::keyClick(&host.field(), Qt::Key_End);
    // End has dropped the selection, so this adds to "alpha" instead of replacing it.
    QTest::keyClicks(&host.field(), u" b"_s);
    host.search.setQuery(u"elsewhere"_s);
    EXPECT_EQ(host.field().text(), u"alpha b"_s);

    // Focus decides whose text wins: once the field has lost the keyboard, a query set from
    // outside goes into it.
    host.view.textView()->setFocus();
    host.search.setQuery(u"beta"_s);
    EXPECT_EQ(host.field().text(), u"beta"_s);
    host.open(); // already shown: the keyboard comes back with all selected
    EXPECT_EQ(host.field().selectedText(), u"beta"_s);
}

TEST(PreviewSearchBar, ButtonsNameTheirKeysAsBoundNow)
{
    BarHost host;
    EXPECT_EQ(host.bar.nextButton().toolTip(), u"Next match (Ctrl+G, Return)"_s);
    EXPECT_EQ(host.bar.previousButton().toolTip(), u"Previous match (Ctrl+Shift+G, Shift+Return)"_s);
    EXPECT_EQ(host.bar.closeButton().toolTip(), u"Close the find bar (Esc)"_s);
    for (SymbolButton* button : {&host.bar.nextButton(), &host.bar.previousButton(), &host.bar.closeButton()})
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);

    // The keymap is shared by the whole process, so the reset at the end matters to tests that run
    // later. The tooltip has to follow each change without the bar being reopened.
    Keymap::shared().set({*KeyStroke::fromText(u"⌘j"_s)}, u"preview.findNext"_s);
    EXPECT_EQ(host.bar.nextButton().toolTip(), u"Next match (Ctrl+J, Return)"_s);
    // An empty list removes the binding. Return stays in the hint, since it does not come from
    // this keymap entry.
    Keymap::shared().set({}, u"preview.findNext"_s);
    EXPECT_EQ(host.bar.nextButton().toolTip(), u"Next match (Return)"_s);
    Keymap::shared().reset(u"preview.findNext"_s);
    EXPECT_EQ(host.bar.nextButton().toolTip(), u"Next match (Ctrl+G, Return)"_s);
}

TEST(PreviewSearchBar, Screenshot)
{
    const EnglishNumbers english;
    BarHost host;
    host.showText(u"total one total two total three\n"_s.repeated(4));
    host.open();
    QTest::keyClicks(&host.field(), u"total"_s);
    // The first search has to end before the steps, because steps asked for during a search move
    // only once. Four lines of three matches give 12, and two steps from the first reach the
    // third.
    host.settle();
    host.search.next();
    host.search.next();
    host.settle();
    EXPECT_EQ(host.bar.status().text(), u"3 of 12"_s);
    EXPECT_TRUE(test::saveScreenshots(&host.window, u"find-bar"_s));
}

} // namespace
