// The Quick Access sheet, typed into and clicked as a user would.
#include "views/commands/QuickAccessSheet.h"
#include "model/settings/Appearance.h"
#include "support/Contrast.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/chrome/ChromeFixture.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Opens the sheet on two stored places plus one requested path, edits it through its fields and
// buttons, and compares what it shows with what reaches the settings. A test calls open first,
// which puts the stored places in rows 0 and 1 and the requested one in row 2. Saving runs the
// callback given there, which counts the save and writes the settings, so a test can tell a sheet
// that never saved from one that saved the same list.
class QuickAccessSheetTest : public ChromeFixture {
protected:
    QuickAccessSheetTest()
    {
        stored = {{QUuid::createUuid(), u"Home"_s, u"~"_s}, {QUuid::createUuid(), u"Logs"_s, u"/var/log"_s}};
        settings.setQuickAccess(stored);
    }

    // The chooser is static and shared by all sheets, and a test's replacement may capture a local
    // variable. It is cleared here so that no later test calls it.
    ~QuickAccessSheetTest() override { QuickAccessSheet::chooser = {}; }

    QuickAccessSheet& open(const QString& path = u"/srv/www/"_s)
    {
        // The callback uses the fixture's counter and inherited settings, so the sheet must not
        // outlive the fixture.
        sheet = std::make_unique<QuickAccessSheet>(QuickAccessRequest {QUuid::createUuid(), path},
            settings.quickAccess(), [this](const QList<QuickAccess>& places) {
                ++saves;
                settings.setQuickAccess(places);
            });
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        // Tests send keys to QApplication::focusWidget(), which is null until the active window
        // has given a field the focus.
        turnedUntil([] { return QApplication::focusWidget() != nullptr; });
        return *sheet;
    }

    // The name and path fields of row `row`.
    QLineEdit& field(int row, int which) const
    {
        // The row's widget is looked up on each call, so after a move or a removal the same number
        // may give another place's fields. Field 0 is the name and field 1 the path.
        QWidget* widget = sheet->list().itemWidget(sheet->list().item(row));
        return *widget->findChildren<QLineEdit*>().at(which);
    }

    void retype(QLineEdit& edit, const QString& text)
    {
        edit.setFocus();
        edit.selectAll();
        // Clearing by key keeps this a user's edit, and with an empty text it leaves the field
        // empty. The text after it arrives one character at a time, so the sheet also sees each
        // unfinished path.
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClicks(&edit, text);
    }

    QList<QuickAccess> stored;
    std::unique_ptr<QuickAccessSheet> sheet;
    int saves = 0;
};

TEST_F(QuickAccessSheetTest, ReturnAtOnceAddsTheRequestedPathUnderItsDefaultName)
{
    QuickAccessSheet& s = open();
    // The new row's name has the focus, so a user can rename the place by typing or accept it with
    // Return.
    EXPECT_EQ(QApplication::focusWidget(), &field(2, 0));
    EXPECT_EQ(field(2, 0).text(), u"www"_s);
    EXPECT_TRUE(saveScreenshots(&s, u"quick-access-sheet"_s));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(s.isVisible());
    ASSERT_EQ(settings.quickAccess().size(), 3);
    EXPECT_EQ(settings.quickAccess().mid(0, 2), stored);
    EXPECT_EQ(settings.quickAccess().last().name, u"www"_s);
    // The trailing slash is left out of the default name but kept in the stored path.
    EXPECT_EQ(settings.quickAccess().last().path, u"/srv/www/"_s);

    // Stored as three keys per place, the ids in upper case.
    const QJsonArray array = defaults.json(u"quickAccess"_s)->toArray();
    ASSERT_EQ(array.size(), 3);
    for (const QJsonValue& place : array) {
        EXPECT_EQ(place.toObject().keys(), QStringList({u"id"_s, u"name"_s, u"path"_s}));
        const QString id = place.toObject().value(u"id"_s).toString();
        // QUuid writes its digits in lower case, so they have to be raised when the place is
        // stored.
        EXPECT_EQ(id, id.toUpper());
        // 32 hex digits and 4 hyphens; the braces that QUuid adds by default would make it 38.
        EXPECT_EQ(id.size(), 36);
    }
}

TEST_F(QuickAccessSheetTest, EscapeStoresNothing)
{
    QuickAccessSheet& s = open();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
    // Comparing the lists alone would miss a save that wrote the same places again.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(settings.quickAccess(), stored);
}

TEST_F(QuickAccessSheetTest, SaveTrimsBlanksAndDropsRowsWithoutAPath)
{
    QuickAccessSheet& s = open();
    retype(field(2, 0), u" Work "_s);
    retype(field(2, 1), u"\t/tmp "_s);
    // The first added row stays wholly empty, and the second gets a name but no path; both must be
    // dropped.
    QTest::mouseClick(&s.addButton(), Qt::LeftButton);
    QTest::mouseClick(&s.addButton(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), &field(4, 0)); // the second new row
    EXPECT_EQ(s.selection(), s.places().last().id);
    QTest::keyClicks(QApplication::focusWidget(), u"Named, no path"_s);
    retype(field(1, 0), u"  "_s); // a name left blank takes the path's
    QTest::mouseClick(&s.saveButton(), Qt::LeftButton);
    ASSERT_EQ(saves, 1);
    const QList<QuickAccess> saved = settings.quickAccess();
    // Two stored rows, the requested one and two added make five, and the two without a path go.
    ASSERT_EQ(saved.size(), 3);
    EXPECT_EQ(saved[1].name, u"log"_s);
    EXPECT_EQ(saved[2].name, u"Work"_s);
    EXPECT_EQ(saved[2].path, u"/tmp"_s);
}

TEST_F(QuickAccessSheetTest, APathThatCannotBeReadHoldsSaveBack)
{
    QuickAccessSheet& s = open();
    EXPECT_TRUE(s.message().isHidden());
    // A relative path is one the sheet cannot read.
    retype(field(2, 1), u"Documents"_s);
    EXPECT_TRUE(s.message().isVisible());
    EXPECT_EQ(s.message().text(), u"A path can't be read."_s);
    EXPECT_FALSE(s.saveButton().isEnabled());
    // Return must be held back just like the disabled Save button.
    QTest::keyClick(&field(2, 1), Qt::Key_Return);
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(saves, 0);
    retype(field(2, 1), QString()); // an empty path is simply dropped
    EXPECT_TRUE(s.saveButton().isEnabled());
    retype(field(2, 1), u"Documents"_s);
    // Remove acts on the selected row, so the unreadable one is selected first. Once it is gone,
    // nothing holds Save back.
    s.select(s.places().last().id);
    QTest::mouseClick(&s.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(s.saveButton().isEnabled());
}

TEST_F(QuickAccessSheetTest, MovingAndRemovingFollowTheSelection)
{
    QuickAccessSheet& s = open();
    const auto names = [&s] {
        QStringList out;
        for (const QuickAccess& place : s.places())
            out << place.name;
        return out;
    };
    const auto buttons = [&s] {
        return std::tuple(s.upButton().isEnabled(), s.downButton().isEnabled(), s.removeButton().isEnabled());
    };
    EXPECT_EQ(buttons(), std::tuple(true, false, true)); // the new, last row
    QTest::mouseClick(&s.upButton(), Qt::LeftButton);
    EXPECT_EQ(names(), QStringList({u"Home"_s, u"www"_s, u"Logs"_s}));
    QTest::mouseClick(&s.upButton(), Qt::LeftButton);
    // The second click moves "www" on without selecting it again, so the selection follows the
    // place and not the row number: it goes from index 2 to 1 to 0.
    EXPECT_EQ(names(), QStringList({u"www"_s, u"Home"_s, u"Logs"_s}));
    EXPECT_EQ(buttons(), std::tuple(false, true, true));
    s.select(std::nullopt);
    EXPECT_EQ(buttons(), std::tuple(false, false, false));

    s.select(s.places().last().id);
    QTest::mouseClick(&s.removeButton(), Qt::LeftButton);
    EXPECT_EQ(names(), QStringList({u"www"_s, u"Home"_s}));
    // Removing the last row selects the one that is now last, which is why two more clicks empty
    // the list.
    EXPECT_EQ(s.selection(), s.places().last().id);
    QTest::mouseClick(&s.removeButton(), Qt::LeftButton);
    QTest::mouseClick(&s.removeButton(), Qt::LeftButton);
    EXPECT_TRUE(s.places().isEmpty());
    EXPECT_EQ(buttons(), std::tuple(false, false, false));

    // Clicking into a row's field selects the row.
    QTest::mouseClick(&s.addButton(), Qt::LeftButton);
    QTest::mouseClick(&s.addButton(), Qt::LeftButton);
    // The row added last holds the selection, so only this click can move it to the first row.
    QTest::mouseClick(&field(0, 1), Qt::LeftButton);
    EXPECT_EQ(s.selection(), s.places().first().id);
}

// A button that cannot be used looks fainter than one that can, in either appearance.
TEST_F(QuickAccessSheetTest, ADisabledArrowIsFainterThanAnEnabledOneInBothPalettes)
{
    QuickAccessSheet& s = open(); // on the new, last row: up can move it, down cannot
    ASSERT_TRUE(s.upButton().isEnabled());
    ASSERT_FALSE(s.downButton().isEnabled());
    for (const QPalette& palette : {Appearance::lightPalette(), Appearance::darkPalette()}) {
        SCOPED_TRACE(palette.color(QPalette::Window).name().toStdString());
        s.setPalette(palette);
        const QColor background = palette.color(QPalette::Window);
        // The enabled arrow must stand out from the background more than one and a half times as
        // strongly, so a barely visible difference fails.
        EXPECT_LT(strongestContrast(s.downButton().grab().toImage(), background) * 1.5,
            strongestContrast(s.upButton().grab().toImage(), background));
    }
    s.setPalette(QPalette());
}

TEST_F(QuickAccessSheetTest, DraggingARowReordersThePlaces)
{
    QuickAccessSheet& s = open();
    QAbstractItemModel& model = *s.list().model();
    // The row is moved through the list's model, without a mouse drag: row 2 goes before row 0.
    // The places are waited for, as they may follow only later.
    ASSERT_TRUE(model.moveRows({}, 2, 1, {}, 0));
    ASSERT_TRUE(turnedUntil([&s] { return s.places().first().name == u"www"; }));
    EXPECT_EQ(s.places().at(1).name, u"Home"_s);
    EXPECT_EQ(field(0, 0).text(), u"www"_s); // each row still has its fields
}

TEST_F(QuickAccessSheetTest, ChoosingAPathNamesAnUnnamedRow)
{
    QString startedAt;
    QuickAccessSheet::chooser = [&startedAt](const QString& start, QWidget*) {
        startedAt = start;
        return std::optional<QString>(u"/srv/data"_s);
    };
    QuickAccessSheet& s = open();
    s.choose(s.places().at(1).id); // named Logs
    EXPECT_EQ(startedAt, u"/var/log"_s);
    // The row already has a name, so choosing a folder changes only its path.
    EXPECT_EQ(s.places().at(1).name, u"Logs"_s);
    EXPECT_EQ(s.places().at(1).path, u"/srv/data"_s);
    QTest::mouseClick(&s.addButton(), Qt::LeftButton);
    s.choose(s.places().last().id);
    // A row without a path gives the chooser no folder to start in.
    EXPECT_EQ(startedAt, QString());
    EXPECT_EQ(s.places().last().name, u"data"_s);
    EXPECT_EQ(field(3, 1).text(), u"/srv/data"_s);
    // An empty optional means that nothing was chosen, and the place must keep its path.
    QuickAccessSheet::chooser = [](const QString&, QWidget*) { return std::optional<QString>(); };
    s.choose(s.places().first().id);
    EXPECT_EQ(s.places().first().path, u"~"_s);
}

// A byte that is not UTF-8 lives in a name as a lone surrogate; the settings
// file keeps it as an escape, so such a place is saved and read back unchanged.
TEST_F(QuickAccessSheetTest, APathWithAByteThatIsNotUtf8RoundTripsUnchanged)
{
    // 0xDCE9 is a low surrogate with no high one before it, so the string is not valid UTF-16 and
    // a plain conversion to UTF-8 would lose the character.
    const QString odd = u"/tmp/caf"_s + QChar(0xDCE9);
    QuickAccessSheet& s = open(odd);
    EXPECT_TRUE(s.saveButton().isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(saves, 1);
    UserDefaults reread(defaults.filePath());
    // value(2) gives an empty place when the list is too short, so a lost place fails the
    // comparison without a crash.
    EXPECT_EQ(AppSettings(reread).quickAccess().value(2).path, odd);
}

TEST(QuickAccessNameTest, TheDefaultNameIsThePathsLastComponent)
{
    // The root has no last component and is named by itself, while an empty path gives an empty
    // name.
    EXPECT_EQ(QuickAccess::defaultName(u"/"_s), u"/"_s);
    EXPECT_EQ(QuickAccess::defaultName(u" ~/Projects/ "_s), u"Projects"_s);
    EXPECT_EQ(QuickAccess::defaultName(QString()), QString());
    EXPECT_EQ(QuickAccess::defaultName(u"sftp://host/srv/www"_s), u"www"_s);
}

} // namespace
} // namespace quon::test
