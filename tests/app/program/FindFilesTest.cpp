// Find Files in the real program window: the key and the menu item open the
// sheet, the search fills the active panel, and the tab's commands work on hits.
#include "app/QuondeckApp.h"
#include "model/keys/Keymap.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/TabState.h"
#include "support/ArchiveFixtures.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/search/FileSearchSheet.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/PathHeader.h"
#include "views/window/TabContainer.h"
#include "widgets/SegmentSwitch.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Gives every test a fresh program whose left panel shows a small tree to search and whose right
// panel shows an empty folder. Searches start from the sheet, the menu or the tab's model, and
// their hits replace the left panel's rows, named by their path below the searched root. Tests
// compare these names in order, with ".." first and folders before files. Sheets, results and file
// operations arrive through the event loop, so each is awaited before it is read, and an operation
// has to end before the next one starts.
QStringList rowNames(const PanelModel& panel)
{
    QStringList names;
    for (const FileEntry& entry : panel.entries())
        names.append(entry.name);
    return names;
}

class FindFilesTest : public ::testing::Test {
public:
    void SetUp() override
    {
        // The keymap is shared by the whole process; the tests press Ctrl+F and Ctrl+R and need
        // the default bindings.
        Keymap::shared().resetAll();
        root = QString::fromLocal8Bit(qgetenv("HOME")) + u"/find/x"_s;
        other = QString::fromLocal8Bit(qgetenv("HOME")) + u"/find/other"_s;
        // The folders have the same names for each test, and the row lists are compared exactly,
        // so copies, renames and archives from an earlier test have to go first.
        QDir(root).removeRecursively();
        QDir(other).removeRecursively();
        QDir().mkpath(other);
        for (const QString& name : {u"a.txt"_s, u"d.txt"_s, u"sub/b.txt"_s, u"sub/c.md"_s}) {
            // Makes the folder that holds the file: the root itself for a.txt, and root/sub for
            // sub/b.txt.
            QDir().mkpath(QFileInfo(root + u'/' + name).path());
            QFile file(root + u'/' + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("some text\n");
        }
        TabState saved;
        saved.leftHome = root;
        saved.rightHome = other;
        // Has to be stored before the program is built below, which opens its panels from it.
        UserDefaults::standard().setJson(u"tabs"_s, QJsonArray {saved.toJson()});
        AppSettings::shared().setConfirmOperations(false);
        app = std::make_unique<QuondeckApp>();
        window().resize(1200, 700);
        window().show();
        window().activateWindow();
        // Without an active window QApplication::focusWidget() is null, and the focus checks could
        // not succeed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        ASSERT_TRUE(test::turnedUntil([this] { return rowNames(tab().left()).contains(u"a.txt"_s); }));
    }

    void TearDown() override
    {
        // A test that stops early can leave a sheet or message box open. These are closed while
        // the program still exists, since window() reaches through app.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != &window() && shown->isVisible())
                shown->close();
        app.reset();
    }

    MainWindow& window() { return app->window(); }
    AppModel& tab() { return app->tabs().selected(); }
    PanelView& leftView() { return window().container().host(tab().id())->panel(true); }

    // Asks for the focus on every turn, not once, until the list has it and the panel has finished
    // navigating. The result of the wait is dropped: after a timeout the list is returned all the
    // same, and the caller's next check fails instead.
    QWidget* focusedList()
    {
        QWidget* list = leftView().table().view();
        window().activateWindow();
        test::turnedUntil([&] {
            list->setFocus();
            return QApplication::focusWidget() == list && !tab().left().isNavigating();
        });
        return list;
    }

    // Earlier sheets may still be children of the window after they were hidden, so only a visible
    // one counts. Null means that none appeared in time.
    FileSearchSheet* sheet()
    {
        FileSearchSheet* found = nullptr;
        test::turnedUntil([&] {
            for (FileSearchSheet* each : window().findChildren<FileSearchSheet*>())
                if (each->isVisible())
                    found = each;
            return found != nullptr;
        });
        return found;
    }

    // False while there is no search at all, so a wait does not end before the search has begun.
    // Results of an earlier search also satisfy it, so a repeated search needs a second condition
    // beside it.
    bool searchDone() const
    {
        const auto& results = app->tabs().selected().left().search();
        return results && !results->running;
    }

    std::unique_ptr<QuondeckApp> app;
    QString root;
    QString other;
};

TEST_F(FindFilesTest, TheKeyOpensTheSheetAndTheResultsFillThePanel)
{
    QTest::keyClick(focusedList(), Qt::Key_F, Qt::ControlModifier);
    FileSearchSheet* form = sheet();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->rootField()->text(), root);
    // No results are in the panel yet, so the sheet starts from the query kept in the settings.
    EXPECT_EQ(form->query(), AppSettings::shared().lastFileSearch());
    EXPECT_EQ(QApplication::focusWidget(), form->nameField());

    // Problems follow the modes: a bad pattern in the regular-expression mode only.
    form->nameField()->setText(u"("_s);
    // The unclosed "(" is an error only as a regular expression. The third segment reports it and
    // disables the search button; the second accepts the same text and enables the button again.
    QTest::mouseClick(form->nameModes(), Qt::LeftButton, {}, form->nameModes()->segmentRect(2).center());
    EXPECT_TRUE(form->message().startsWith(u"Invalid regular expression: "_s)) << form->message().toStdString();
    EXPECT_FALSE(form->searchButton()->isEnabled());
    EXPECT_EQ(form->nameField()->placeholderText(), u"^IMG_\\d+\\.(jpe?g|heic)$"_s);
    QTest::mouseClick(form->nameModes(), Qt::LeftButton, {}, form->nameModes()->segmentRect(1).center());
    EXPECT_TRUE(form->searchButton()->isEnabled());
    QTest::mouseClick(form->contentModes(), Qt::LeftButton, {}, form->contentModes()->segmentRect(1).center());
    // Three digits make one pair, 41, and a lone 4, so the text is refused. Letter case means
    // nothing for bytes, hence the disabled box.
    form->contentField()->setText(u"414"_s);
    EXPECT_EQ(form->message(), u"Hex bytes are pairs of digits 0–9 and A–F, spaces allowed."_s);
    EXPECT_FALSE(form->contentCase()->isEnabled());
    form->contentField()->clear();
    QTest::mouseClick(form->contentModes(), Qt::LeftButton, {}, form->contentModes()->segmentRect(0).center());
    // Blanks alone count as no root. Return then starts nothing and leaves the sheet open.
    form->rootField()->setText(u"   "_s);
    EXPECT_EQ(form->message(), u"Say where to search."_s);
    QTest::keyClick(form->nameField(), Qt::Key_Return);
    EXPECT_TRUE(form->isVisible());

    // The blanks around the root are dropped: the header's path is compared with the bare root
    // below.
    form->rootField()->setText(u"  "_s + root + u" "_s);
    form->nameField()->setText(u"*.txt"_s);
    EXPECT_TRUE(test::saveScreenshots(form, u"find-files-sheet"_s));
    QTest::keyClick(form->nameField(), Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([this] { return searchDone(); }));
    EXPECT_EQ(AppSettings::shared().lastFileSearch().name, u"*.txt"_s);
    PanelModel& left = tab().left();
    EXPECT_EQ(rowNames(left), (QStringList {u".."_s, u"a.txt"_s, u"d.txt"_s, u"sub/b.txt"_s}));
    PathHeader* header = leftView().findChild<PathHeader*>();
    ASSERT_TRUE(header);
    // The count leaves out the ".." row: four rows give "3 found".
    EXPECT_TRUE(test::turnedUntil([&] { return header->title() == u"“*.txt” in "_s + root + u" — 3 found"_s; }))
        << header->title().toStdString();
    EXPECT_EQ(header->path(), root);
    EXPECT_TRUE(test::saveScreenshots(&window(), u"find-files-results"_s));

    // Opening again shows the results' own root and query.
    AppSettings::shared().setLastFileSearch(FileSearchQuery());
    QTest::keyClick(focusedList(), Qt::Key_F, Qt::ControlModifier);
    form = sheet();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->query().name, u"*.txt"_s);
    EXPECT_EQ(form->rootField()->text(), root);
    QTest::keyClick(form->nameField(), Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return !form->isVisible() && !tab().fileSearch().request(); }));

    // An outside removal shows after Ctrl+R, which searches again.
    QFile::remove(root + u"/d.txt"_s);
    QTest::keyClick(focusedList(), Qt::Key_R, Qt::ControlModifier);
    // The first search already satisfies searchDone(), so the row count tells the new results from
    // the old: four rows before, three once d.txt is gone.
    ASSERT_TRUE(test::turnedUntil([&] { return searchDone() && rowNames(left).size() == 3; }));
    EXPECT_EQ(rowNames(left), (QStringList {u".."_s, u"a.txt"_s, u"sub/b.txt"_s}));

    // ".." goes back to the folder searched.
    left.activateSelection(); // the cursor is on ".."
    // The folder "sub" does not match "*.txt", so its row shows that the plain listing is back.
    ASSERT_TRUE(test::turnedUntil([&] { return !left.search() && rowNames(left).contains(u"sub"_s); }));
    EXPECT_EQ(left.location().real, root);
}

TEST_F(FindFilesTest, TheMenuItemOpensTheSheetAndTheTabWorksOnHits)
{
    QAction* find = nullptr;
    for (QAction* top : window().menuBar()->actions())
        for (QAction* action : top->menu()->actions())
            if (action->text() == u"Find…"_s)
                find = action;
    ASSERT_TRUE(find && find->isVisible());
    EXPECT_EQ(find->shortcut(), QKeySequence(u"Ctrl+F"_s));
    find->trigger();
    FileSearchSheet* form = sheet();
    ASSERT_TRUE(form);
    // An empty name matches everything, so the folder "sub" is a hit of its own beside the files
    // in it.
    form->nameField()->setText(QString());
    QTest::mouseClick(form->searchButton(), Qt::LeftButton);
    ASSERT_TRUE(test::turnedUntil([this] { return searchDone(); }));
    PanelModel& left = tab().left();
    EXPECT_EQ(rowNames(left), (QStringList {u".."_s, u"sub"_s, u"a.txt"_s, u"d.txt"_s, u"sub/b.txt"_s, u"sub/c.md"_s}));

    // Copy marked hits: they land under their plain names.
    left.toggleMark(int(rowNames(left).indexOf(u"sub/b.txt"_s)));
    left.toggleMark(int(rowNames(left).indexOf(u"a.txt"_s)));
    tab().perform(FileAction::copy);
    ASSERT_TRUE(
        test::turnedUntil([&] { return QFile::exists(other + u"/b.txt"_s) && QFile::exists(other + u"/a.txt"_s); }));

    // Renaming a hit keeps its folder, whatever folder the typed name holds.
    ASSERT_TRUE(test::turnedUntil([&] { return tab().runningOperations() == 0; }));
    // Only the last part of the typed name is used: sub/c.md becomes sub/e.md, and no folder
    // "elsewhere" comes into it.
    tab().rename(int(rowNames(left).indexOf(u"sub/c.md"_s)), u"elsewhere/e.md"_s, left);
    ASSERT_TRUE(test::turnedUntil([&] { return rowNames(left).contains(u"sub/e.md"_s); }));
    EXPECT_TRUE(QFile::exists(root + u"/sub/e.md"_s));
    EXPECT_EQ(left.itemLocation(u"sub/e.md"_s), VirtualPath(root + u"/sub/e.md"_s));

    // Deleting a hit folder takes the hits below it along.
    ASSERT_TRUE(test::turnedUntil([&] { return tab().runningOperations() == 0; }));
    // Narrows the selection to the folder's row, so the files marked for the copy are not trashed
    // with it.
    left.reportSelection(int(rowNames(left).indexOf(u"sub"_s)), {int(rowNames(left).indexOf(u"sub"_s))});
    tab().perform(FileAction::trash);
    ASSERT_TRUE(test::turnedUntil([&] { return !rowNames(left).contains(u"sub"_s); }));
    EXPECT_EQ(rowNames(left), (QStringList {u".."_s, u"a.txt"_s, u"d.txt"_s}));
    EXPECT_FALSE(QFile::exists(root + u"/sub"_s));
    // The panel still shows search results, not a folder listing.
    EXPECT_TRUE(left.search().has_value());
}

TEST_F(FindFilesTest, ARootThatNamesNoPlaceIsRefused)
{
    tab().fileSearch().runFileSearch(FileSearchQuery(), u"sftp://bad host/"_s);
    // Checked without turning the event loop: the refusal is in place when the call returns, and
    // no search has begun.
    EXPECT_EQ(tab().failure(), u"Not a folder to search in: sftp://bad host/"_s);
    EXPECT_FALSE(tab().left().search());
    // A relative text names a folder under the panel's place.
    tab().fileSearch().runFileSearch(FileSearchQuery(), u"sub"_s);
    ASSERT_TRUE(test::turnedUntil([this] { return searchDone(); }));
    EXPECT_EQ(tab().left().search()->root, VirtualPath(root + u"/sub"_s));
    // Hits are named from the folder searched, so the row is b.txt and not sub/b.txt as in a
    // search from the root.
    EXPECT_EQ(rowNames(tab().left()), (QStringList {u".."_s, u"b.txt"_s, u"c.md"_s}));
}

TEST_F(FindFilesTest, TheSheetOpenedInsideAnArchiveSearchesThereAgain)
{
    for (const QString& name : {u"a/b.txt"_s, u"a/c.md"_s, u"a/sub/d.txt"_s}) {
        QDir().mkpath(QFileInfo(other + u"/tree/"_s + name).path());
        QFile file(other + u"/tree/"_s + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Packs the folder by its relative name, so the entries begin with "a/" and the path inside
    // the archive is simply "a".
    test::bsdtar({u"-cf"_s, root + u"/docs.zip"_s, u"a"_s}, other + u"/tree"_s);
    PanelModel& left = tab().left();
    const VirtualPath inside(root + u"/docs.zip"_s, u"a"_s);
    left.navigate(inside);
    ASSERT_TRUE(test::turnedUntil([&] { return left.location() == inside && rowNames(left).contains(u"b.txt"_s); }));

    // The sheet shows the archive's folder as text; searching it stays inside.
    const auto searchFromTheSheet = [&] {
        QTest::keyClick(focusedList(), Qt::Key_F, Qt::ControlModifier);
        // The sheet may be deleted once it closes. The guarded pointer then turns null, and the
        // wait below accepts a sheet that is gone as well as a hidden one.
        const QPointer<FileSearchSheet> form = sheet();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->rootField()->text(), root + u"/docs.zip/a"_s);
        form->nameField()->setText(u"*.txt"_s);
        QTest::keyClick(form->nameField(), Qt::Key_Return);
        // On the second run the earlier results already satisfy searchDone(), so the closing of
        // the sheet is what shows that Return was taken.
        ASSERT_TRUE(test::turnedUntil([&] { return searchDone() && (!form || !form->isVisible()); }));
        EXPECT_EQ(left.search()->root, inside);
        EXPECT_EQ(rowNames(left), (QStringList {u".."_s, u"b.txt"_s, u"sub/d.txt"_s}));
        EXPECT_FALSE(tab().failure());
    };
    searchFromTheSheet();
    searchFromTheSheet(); // reopened on the results
}

} // namespace
} // namespace quon
