/*
 * Works the text files pane with keys and clicks, and checks each result both in the settings and
 * in what the pane shows. Extensions go in through the field and out through a row's remove
 * button, while grammars are chosen from a menu opened at the row. The settings are the shared
 * ones, so the fixture writes the default lists before and after each test. Settings are compared
 * straight after an action, but the grammar button's new text and the menu are waited for.
 */
#include "views/settingswindow/TextFilesPane.h"
#include "model/settings/AppSettings.h"
#include "model/settings/PreviewChoice.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace quon {
namespace {

using namespace Qt::StringLiterals;

// Null when the extension has no row. The tests look the button up again after each change instead
// of keeping the pointer, so they do not depend on a row outliving a change of the settings.
QPushButton* grammarButton(const TextFilesPane& pane, const QString& ext)
{
    QWidget* row = pane.row(ext);
    return row ? row->findChild<QPushButton*>(u"grammar"_s) : nullptr;
}

// The grammar menu of an extension, opened by a click on its button.
QMenu* openGrammarMenu(TextFilesPane& pane, const QString& ext)
{
    QPushButton* button = grammarButton(pane, ext);
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    QMenu* menu = nullptr;
    // The menu is asked for again on each turn, as it may not exist right after the click. When
    // the wait runs out, the last pointer seen is returned, which may be null, so callers assert
    // it.
    test::turnedUntil([&] {
        menu = pane.grammarMenu();
        return menu && menu->isVisible();
    });
    return menu;
}

// A title that is not in the menu is recorded as a failure, but the test goes on, since this
// helper cannot stop its caller.
void pick(QMenu& menu, const QString& title)
{
    for (QAction* action : menu.actions())
        if (action->text() == title) {
            // Triggering an action from code does not dismiss the popup as a click would, so the
            // menu is closed by hand.
            action->trigger();
            menu.close();
            return;
        }
    ADD_FAILURE() << "no " << title.toStdString();
}

// GoogleTest makes a new fixture for each test, so the pane is always a fresh one, while the
// settings behind it carry over.
class TextFilesPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pane member already exists when this runs, so it has to follow these writes like any
        // other change of the settings.
        settings.setTextExtensions(AppSettings::defaultTextExtensions());
        settings.setTextGrammars(PreviewChoice::defaultGrammars());
        pane.resize(640, 520);
        pane.show();
    }
    void TearDown() override
    {
        // Whatever a test left in the shared settings is undone here, also after a failed
        // assertion.
        settings.setTextExtensions(AppSettings::defaultTextExtensions());
        settings.setTextGrammars(PreviewChoice::defaultGrammars());
    }

    // Declared before the pane, which is built from it: members are initialised in the order of
    // their declaration.
    AppSettings& settings = AppSettings::shared();
    TextFilesPane pane {settings};
};

TEST_F(TextFilesPaneTest, TypedExtensionsAreAddedAsTheSettingsSplitThemAndTheFieldEmpties)
{
    EXPECT_FALSE(pane.addButton().isEnabled());
    QTest::keyClicks(&pane.field(), u"  "_s);
    EXPECT_FALSE(pane.addButton().isEnabled());
    pane.field().clear();
    // Commas, semicolons and spaces all separate, a leading star and dot are dropped, and capitals
    // become small, which gives rst, adoc, tex and ini. Only three are added below, because ini is
    // expected among the defaults and must not appear twice.
    QTest::keyClicks(&pane.field(), u"*.RST, adoc; .tex  ini"_s);
    EXPECT_TRUE(pane.addButton().isEnabled());
    QTest::keyClick(&pane.field(), Qt::Key_Return);
    QStringList expected = AppSettings::defaultTextExtensions();
    expected << u"rst"_s << u"adoc"_s << u"tex"_s;
    // The settings keep the extensions sorted, whatever order they were typed in, and the rows
    // follow that order.
    expected.sort();
    EXPECT_EQ(settings.textExtensions(), expected);
    EXPECT_TRUE(pane.field().text().isEmpty());
    QStringList shown;
    for (QWidget* row : pane.rows())
        shown << row->objectName();
    EXPECT_EQ(shown, expected);
    // Rows alternate, the first tinted.
    EXPECT_TRUE(pane.rows().at(0)->autoFillBackground());
    EXPECT_FALSE(pane.rows().at(1)->autoFillBackground());

    // A slash cannot be part of an extension, so nothing is added, yet the field is emptied just
    // the same.
    QTest::keyClicks(&pane.field(), u"a/b"_s);
    QTest::mouseClick(&pane.addButton(), Qt::LeftButton);
    EXPECT_EQ(settings.textExtensions(), expected);
    EXPECT_TRUE(pane.field().text().isEmpty());
}

TEST_F(TextFilesPaneTest, GrammarsAreChosenFromTheMenuRemovedWithTheirExtensionAndRestored)
{
    EXPECT_FALSE(pane.restoreButton().isEnabled());
    // A default that names a grammar is spelled out in the button's name, while an extension
    // without one reads only (default).
    EXPECT_TRUE(grammarButton(pane, u"json"_s)->accessibleName().startsWith(u"(default: json)"_s));
    EXPECT_TRUE(grammarButton(pane, u"nfo"_s)->accessibleName().startsWith(u"(default)"_s));
    EXPECT_EQ(grammarButton(pane, u"nfo"_s)->toolTip(), u"The grammar that colours .nfo"_s);

    QMenu* menu = openGrammarMenu(pane, u"nfo"_s);
    ASSERT_TRUE(menu);
    QStringList titles;
    QStringList checked;
    for (QAction* action : menu->actions()) {
        titles << action->text();
        if (action->isChecked())
            checked << action->text();
    }
    EXPECT_EQ(titles.first(), u"(default)"_s);
    EXPECT_EQ(checked, QStringList {u"(default)"_s});
    EXPECT_FALSE(titles.contains(u"markdown.inline"_s));
    EXPECT_FALSE(titles.contains(u"robots.txt"_s));
    pick(*menu, u"ini"_s);
    EXPECT_EQ(settings.textGrammars().value(u"nfo"_s), u"ini"_s);
    // The setting has changed by now, but the button's text may follow a turn of the event loop
    // later.
    ASSERT_TRUE(
        test::turnedUntil([&] { return grammarButton(pane, u"nfo"_s)->accessibleName().startsWith(u"ini"_s); }));
    EXPECT_TRUE(pane.restoreButton().isEnabled());
    // Opened a second time to see that the check mark has moved to the chosen grammar and left the
    // default.
    menu = openGrammarMenu(pane, u"nfo"_s);
    ASSERT_TRUE(menu);
    checked.clear();
    for (QAction* action : menu->actions())
        if (action->isChecked())
            checked << action->text();
    EXPECT_EQ(checked, QStringList {u"ini"_s});
    menu->close();

    // Removing the extension drops its grammar; added again, it has the default.
    QTest::mouseClick(pane.row(u"nfo"_s)->findChild<QToolButton*>(u"remove"_s), Qt::LeftButton);
    EXPECT_FALSE(settings.textExtensions().contains(u"nfo"_s));
    EXPECT_FALSE(settings.textGrammars().contains(u"nfo"_s));
    QTest::keyClicks(&pane.field(), u"nfo"_s);
    QTest::keyClick(&pane.field(), Qt::Key_Return);
    // Asserted, since the next line uses the button without a check of its own.
    ASSERT_TRUE(grammarButton(pane, u"nfo"_s));
    EXPECT_TRUE(grammarButton(pane, u"nfo"_s)->accessibleName().startsWith(u"(default)"_s));

    QTest::mouseClick(&pane.restoreButton(), Qt::LeftButton);
    EXPECT_EQ(settings.textExtensions(), AppSettings::defaultTextExtensions());
    EXPECT_EQ(settings.textGrammars(), PreviewChoice::defaultGrammars());
    EXPECT_FALSE(pane.restoreButton().isEnabled());
}

} // namespace
} // namespace quon
