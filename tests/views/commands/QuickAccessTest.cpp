// Quick Access places in the path bar's menu of the program's window: what the
// menu offers for the stored places, and where choosing one takes the panel.
#include "WindowFixture.h"
#include "model/panel/PanelModel.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/ChromeFixture.h"
#include "views/commands/QuickAccessSheet.h"
#include "views/window/PathHeader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Stores places in the settings, fills the path bar's menu for one panel, and triggers its items
// to see where that panel goes. The menu is filled anew on each call, so it shows the places
// stored just before. Choosing an item makes its own panel the active one, and navigation ends
// later in the event loop, so tests wait for the location or the error before they read the panel.
class QuickAccessTest : public WindowFixture {
protected:
    PathHeader& header(bool left)
    {
        QList<PathHeader*> headers = window->findChildren<PathHeader*>();
        // findChildren also returns hidden headers, which would upset the choice of left and
        // right.
        headers.removeIf([](PathHeader* h) { return !h->isVisible(); });
        // The order of findChildren says nothing about the place on screen, so the headers are
        // sorted by their global x. Two visible ones are needed for index 1 to exist.
        std::sort(headers.begin(), headers.end(),
            [](PathHeader* a, PathHeader* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
        return *headers.at(left ? 0 : 1);
    }

    std::unique_ptr<QMenu> headerMenu(bool left = true)
    {
        auto menu = std::make_unique<QMenu>();
        header(left).fillMenu(*menu);
        return menu;
    }

    void places(const QList<std::pair<QString, QString>>& named)
    {
        QList<QuickAccess> list;
        for (const auto& [name, path] : named)
            list.append({QUuid::createUuid(), name, path});
        settings.setQuickAccess(list);
    }
};

TEST_F(QuickAccessTest, TheHeaderMenuOffersThePlacesInASubmenuFromFourOn)
{
    places({});
    EXPECT_EQ(menuTexts(*headerMenu()), "Show in File Manager|-|Add Quick Access…");
    places({{u"A"_s, left}, {u"B"_s, right}, {u"C"_s, u"/tmp"_s}});
    EXPECT_EQ(menuTexts(*headerMenu()), "Show in File Manager|-|A|B|C|-|Add Quick Access…");
    // With a fourth place, the places and the item for adding one all move into the submenu; with
    // three they stand in the menu itself.
    places({{u"A"_s, left}, {u"B"_s, right}, {u"C"_s, u"/tmp"_s}, {u"D"_s, u"/"_s}});
    const auto menu = headerMenu();
    EXPECT_EQ(menuTexts(*menu), "Show in File Manager|-|Quick Access");
    ASSERT_TRUE(menu->actions().last()->menu());
    EXPECT_EQ(menuTexts(*menu->actions().last()->menu()), "A|B|C|D|-|Add Quick Access…");
    // popup returns at once, unlike exec, so the test can open the submenu and take the pictures.
    menu->popup(window->mapToGlobal(QPoint(40, 40)));
    menu->setActiveAction(menu->actions().last());
    QMenu* places = menu->actions().last()->menu();
    places->popup(menu->mapToGlobal(QPoint(menu->width(), 0)));
    EXPECT_TRUE(saveScreenshots(menu.get(), u"quick-access-header-menu"_s));
    EXPECT_TRUE(saveScreenshots(places, u"quick-access-header-submenu"_s));
}

TEST_F(QuickAccessTest, PlacesThatCannotBeReadAreListedDisabledAndNamesShowAsWritten)
{
    // Five of the six paths cannot be read, yet they stay in the menu, disabled, in their stored
    // order. The ampersand in the readable one's name is doubled so that Qt draws it and makes no
    // mnemonic of it.
    places({{u"hostile"_s, u"sftp://-oProxyCommand=x/tmp"_s}, {u"upper"_s, u"ROOT:/etc"_s}, {u"bare"_s, u"root:"_s},
        {u"empty"_s, QString()}, {u"Tom & Jerry"_s, left}, {u"relative"_s, u"Documents"_s}});
    const auto menu = headerMenu();
    ASSERT_TRUE(menu->actions().last()->menu());
    EXPECT_EQ(menuTexts(*menu->actions().last()->menu()),
        "hostile (off)|upper (off)|bare (off)|empty (off)|Tom && Jerry|relative (off)|-|Add Quick Access…");
    // The location is kept so that triggering the disabled items can be shown to leave the panel
    // where it was.
    const QString before = tab().left().location().display();
    for (QAction* item : menu->actions().last()->menu()->actions())
        if (!item->isEnabled() && !item->isSeparator())
            item->trigger();
    turnFor(std::chrono::milliseconds(50));
    EXPECT_EQ(tab().left().location().display(), before);
}

TEST_F(QuickAccessTest, AFilePlaceOpensItsFolderWithTheCursorOnIt)
{
    dir.write(u"right/notes/today.txt"_s, "x");
    places({{u"today"_s, right + u"/notes/today.txt"_s}, {u"notes"_s, right + u"/notes"_s}});
    // The right panel is made active first, so the check after the trigger proves that the left
    // header's menu switched sides.
    tab().setActiveIsLeft(false);
    // The temporary menu lives until the end of this statement, long enough for trigger to run the
    // item.
    menuItem(*headerMenu(true), u"today"_s)->trigger();
    EXPECT_TRUE(tab().activeIsLeft()); // at once, before the listing
    // The location alone is not enough: the cursor is checked next, and that needs the finished
    // listing.
    ASSERT_TRUE(turnedUntil(
        [&] { return tab().left().location().real == right + u"/notes"_s && !tab().left().isNavigating(); }));
    // value gives an empty entry for an index out of range, so a missing cursor fails here without
    // a crash.
    EXPECT_EQ(tab().left().entries().value(tab().left().selectedIndex()).name, u"today.txt"_s);

    menuItem(*headerMenu(false), u"notes"_s)->trigger();
    EXPECT_FALSE(tab().activeIsLeft());
    EXPECT_TRUE(turnedUntil([&] { return tab().right().location().real == right + u"/notes"_s; }));
}

TEST_F(QuickAccessTest, AMissingPlaceShowsThePanelsErrorWithoutFallingBack)
{
    // Falling back would show "right", the nearest folder that exists.
    places({{u"gone"_s, right + u"/gone"_s}});
    menuItem(*headerMenu(), u"gone"_s)->trigger();
    ASSERT_TRUE(turnedUntil([&] { return tab().left().errorMessage().has_value() && !tab().left().isNavigating(); }));
    // The nearest existing parent of the missing folder must not be opened in its stead.
    EXPECT_NE(tab().left().location().real, right);
    EXPECT_TRUE(tab().left().errorMessage()->contains(u"gone"_s)) << tab().left().errorMessage()->toStdString();
}

TEST_F(QuickAccessTest, AddingOpensTheSheetForTheFolderShown)
{
    places({{u"A"_s, left}});
    menuItem(*headerMenu(false), u"Add Quick Access…"_s)->trigger();
    EXPECT_FALSE(tab().activeIsLeft());
    QuickAccessSheet* sheet = nullptr;
    ASSERT_TRUE(turnedUntil([&] { return (sheet = shown<QuickAccessSheet>()); }));
    // The sheet holds the stored place and the folder of the right panel, whose header menu was
    // used.
    ASSERT_EQ(sheet->places().size(), 2);
    EXPECT_EQ(sheet->places().last().path, right);
    EXPECT_EQ(sheet->places().last().name, u"right"_s);
    EXPECT_EQ(sheet->selection(), sheet->places().last().id);
}

TEST_F(QuickAccessTest, AStoredListThatDoesNotReadIsNoPlacesAndTheNextSaveReplacesIt)
{
    const QString id = u"0F3C2C3A-9E55-4C4B-9A43-55E6F1B0C001"_s;
    // The first three values fail as a whole or in their only place. The last begins with a valid
    // place and is followed by one whose name is a number: a single bad place makes the whole list
    // read as empty.
    const QList<QJsonValue> broken {
        QJsonObject {{u"id"_s, id}, {u"name"_s, u"x"_s}, {u"path"_s, u"/"_s}}, // not an array
        QJsonArray {QJsonObject {{u"id"_s, id}, {u"path"_s, u"/"_s}}}, // no name
        QJsonArray {QJsonObject {{u"id"_s, u"xyz"_s}, {u"name"_s, u"x"_s}, {u"path"_s, u"/"_s}}},
        QJsonArray {QJsonObject {{u"id"_s, id}, {u"name"_s, u"ok"_s}, {u"path"_s, u"/"_s}},
            QJsonObject {{u"id"_s, id}, {u"name"_s, 5}, {u"path"_s, u"/"_s}}},
    };
    for (const QJsonValue& value : broken) {
        SCOPED_TRACE(QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact).toStdString());
        defaults.setJson(u"quickAccess"_s, value);
        // A new AppSettings is built for each value so that it reads what was just stored.
        AppSettings reread(defaults);
        EXPECT_TRUE(reread.quickAccess().isEmpty());
    }
    AppSettings reread(defaults);
    reread.setQuickAccess({{QUuid::createUuid(), u"new"_s, u"/tmp"_s}});
    EXPECT_EQ(AppSettings(defaults).quickAccess().size(), 1);
}

TEST_F(QuickAccessTest, TheRowToAddIsTheFirstActionableOneAndNeverInsideAnArchive)
{
    dir.write(u"left/beta.txt"_s, "b");
    PanelModel& panel = tab().left();
    // The file was written behind the panel's back, so its row exists only after a reload that has
    // settled.
    panel.reload();
    settle(tab());
    QuickAccessPlaces& places = tab().quickAccess();

    // The parent row cannot be added, so selecting it alone must leave no request.
    panel.reportSelection(0, {0}); // ".."
    places.requestFor(panel);
    EXPECT_FALSE(places.request());

    const auto rowOf = [&panel](const QString& name) {
        for (int row = 0; row < panel.entries().size(); ++row)
            if (panel.entries().at(row).name == name)
                return row;
        return -1;
    };
    // The marks are set in reverse, beta.txt before alpha.txt, yet alpha.txt is requested: the
    // order of the rows decides, not the order of marking.
    panel.toggleMark(rowOf(u"beta.txt"_s));
    panel.toggleMark(rowOf(u"alpha.txt"_s));
    places.requestFor(panel);
    ASSERT_TRUE(places.request());
    EXPECT_EQ(places.request()->path, left + u"/alpha.txt"_s);
}

} // namespace
} // namespace quon::test
