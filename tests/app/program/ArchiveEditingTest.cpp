// Archive editing in the real program window: F8 inside archives that bsdtar
// makes, and a RAR archive made from the list's context menu through its sheet,
// driven by real key events and menu choices.
#include "app/QuondeckApp.h"
#include "core/ops/OperationControl.h"
#include "model/ops/OperationCenter.h"
#include "model/ops/RunningOperation.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/ArchiveFixtures.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/RarFixtures.h"
#include "support/Shell.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/ops/PathField.h"
#include "views/ops/PermanentDeleteSheet.h"
#include "views/rar/RarSheet.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

// Names in the archive as bsdtar reports them, independent of what the panel shows. Folders lose
// their closing slash, so "docs/" becomes "docs", and sorting makes the result independent of the
// order of entries.
QStringList listing(const QString& archive)
{
    QStringList names
        = test::shell(u"bsdtar -tf "_s + test::shellQuote(archive)).output.split(u'\n', Qt::SkipEmptyParts);
    for (QString& name : names) {
        if (name.endsWith(u'/'))
            name.chop(1);
    }
    names.sort();
    return names;
}

// The first visible top-level widget of type T, or null. Hidden ones are passed over, so callers
// can poll until a sheet is really on screen.
template<typename T> T* shown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Gives each test a new program window on its own pair of folders. SetUp saves the tab before
// making the app, and TearDown closes what is left open and lets operations end before destroying
// it.
class ArchiveEditingTest : public ::testing::Test {
public:
    void SetUp() override
    {
        base = QString::fromLocal8Bit(qgetenv("HOME")) + u"/editing/"_s + QString::number(++step);
        QDir().mkpath(base + u"/right"_s);
        // Has to be stored before the app is made, as the app takes its first tab's folders from
        // here.
        TabState saved;
        saved.leftHome = base;
        saved.rightHome = base + u"/right"_s;
        UserDefaults::standard().setJson(u"tabs"_s, QJsonArray {saved.toJson()});
        // The settings outlive this program: the tests after it copy without a question.
        AppSettings::shared().setConfirmOperations(false);
        app = std::make_unique<QuondeckApp>();
        AppSettings::shared().setRarBinary(rar.path());
        window().resize(1200, 700);
        window().show();
        window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    }

    void TearDown() override
    {
        // A test that failed halfway may leave a sheet or menu open; the main window stays, since
        // it is activated again further down.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget != &window() && widget->isVisible())
                widget->close();
        test::turnedUntil([this] { return tab().runningOperations() == 0; });
        AppSettings::shared().setRarBinary(QString());
        // The operations window took the activation: give it back, so the next
        // program's window is the active one again.
        window().activateWindow();
        (void)QTest::qWaitForWindowActive(&window());
        app.reset();
    }

    MainWindow& window() { return app->window(); }
    AppModel& tab() { return app->tabs().selected(); }
    // Null until the window has built the tab's content, which is why showIn polls for it. Tests
    // use the result directly only after showIn.
    FileListTableView* list(bool leftSide = true)
    {
        DualPanelView* content = window().container().host(tab().id());
        return content ? content->panel(leftSide).table().view() : nullptr;
    }

    // Gives -1 for a name that is not listed, which the deletion test also uses to see that an
    // entry is gone.
    int rowOf(const QString& name)
    {
        const QList<FileEntry>& entries = tab().left().entries();
        for (int row = 0; row < entries.size(); ++row)
            if (entries.at(row).name == name)
                return row;
        return -1;
    }

    // The left panel inside `folder`, the cursor on `name`, its list focused.
    void showIn(const VirtualPath& folder, const QString& name)
    {
        // Navigation finishes later, so the wait covers the model and the view: the panel has
        // arrived, the list has taken over its cursor row, and the list has the focus. Keys sent
        // earlier could reach another widget or act on another row.
        tab().left().navigate(folder, name);
        ASSERT_TRUE(test::turnedUntil([&] {
            FileListTableView* view = list();
            const PanelModel& panel = tab().left();
            if (!view || panel.isNavigating() || panel.location() != folder)
                return false;
            view->setFocus();
            return view->cursorRow() == panel.selectedIndex() && QApplication::focusWidget() == view;
        }));
    }

    std::unique_ptr<QuondeckApp> app;
    test::RarStandIn rar;
    QString base;
    static inline int step = 0; // a fresh folder for every test the program runs
};

class ArchiveDeletionInTheWindow : public ArchiveEditingTest,
                                   public testing::WithParamInterface<test::ArchiveFormat> { };

TEST_P(ArchiveDeletionInTheWindow, F8DeletesAFolderAndTwoFilesAfterNamingTheArchive)
{
    const QString archive = test::sampleArchive(base, GetParam());
    showIn(VirtualPath(archive, QString()), u"docs"_s);
    for (const QString& name : {u"docs"_s, u"readme.txt"_s})
        tab().left().toggleMark(rowOf(name));
    QTest::keyClick(list(), Qt::Key_F8);
    // Checked without turning the event loop: the key press itself has to leave an operation
    // waiting for an answer.
    ASSERT_TRUE(tab().pendingOperation()) << tab().failure().value_or(u"no failure"_s).toStdString();
    // Entries leave an archive for good: the red sheet asks, naming the archive.
    PermanentDeleteSheet* sheet = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] { return (sheet = shown<PermanentDeleteSheet>()) != nullptr; }));
    QString said;
    // All labels are joined, so the check does not depend on which of them names the archive.
    for (const QLabel* label : sheet->findChildren<QLabel*>())
        said += label->text() + u'\n';
    EXPECT_TRUE(said.contains(QFileInfo(archive).fileName())) << said.toStdString();
    QTest::keyClick(sheet, Qt::Key_Return);
    // The end of the operation is not enough, as the panel reads the archive again on its own
    // time; the row of "docs" has to be gone too.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return tab().runningOperations() == 0 && !tab().left().isNavigating() && rowOf(u"docs"_s) < 0; }));
    EXPECT_EQ(tab().failure(), std::nullopt);
    // Only the unmarked file is left, so the contents of "docs" went with the folder.
    EXPECT_EQ(listing(archive), QStringList {u".profile"_s});
    EXPECT_EQ(rowOf(u"readme.txt"_s), -1);
}

std::vector<test::ArchiveFormat> formats()
{
    std::vector<test::ArchiveFormat> all = test::writtenFormats();
    // Two tar variants on top of the shared list: pax headers, and GNU headers compressed with
    // zstd.
    all.push_back({"t.tar", {u"--format"_s, u"pax"_s}});
    all.push_back({"t.tar.zst", {u"--format"_s, u"gnutar"_s, u"--zstd"_s}});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Formats, ArchiveDeletionInTheWindow, testing::ValuesIn(formats()), test::formatName);

TEST_F(ArchiveEditingTest, TheContextMenuMakesARarArchiveThroughItsSheet)
{
    // Short enough that the operations window never shows: a later test expects its window active.
    rar.setDelay(0.05);
    // On a command line a leading dash looks like a switch and a leading @ like a list file, so
    // these two names show whether they get through as plain names. The third file stays unmarked
    // and must not turn up in the arguments.
    for (const QString& name : {u"-dash.txt"_s, u"@list"_s, u"plain.txt"_s}) {
        // The file closes at the end of each round, so its data is written before the panel lists
        // the folder.
        QFile file(base + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("data");
    }
    showIn(VirtualPath(base), u"-dash.txt"_s);
    tab().left().toggleMark(rowOf(u"-dash.txt"_s));
    tab().left().toggleMark(rowOf(u"@list"_s));
    // The menu is opened on a single row, yet its action takes both marked files, as the arguments
    // at the end show.
    QMenu* menu = list()->contextMenu(tab().left().selectedIndex());
    ASSERT_TRUE(menu);
    QAction* entry = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == u"Add to RAR Archive…")
            entry = action;
    ASSERT_TRUE(entry);
    ASSERT_TRUE(entry->isEnabled());
    entry->trigger();
    RarSheet* sheet = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] { return (sheet = shown<RarSheet>()) != nullptr; }));
    EXPECT_EQ(sheet->folderField()->text(), base + u"/right"_s) << "the other panel's folder";
    // The field selects its proposal's stem once the sheet is laid out; typing before that would append.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return QApplication::focusWidget() == sheet->nameField() && sheet->nameField()->hasSelectedText(); }));
    // Typing replaces the selected stem and leaves the extension, which gives bundle.rar.
    QTest::keyClicks(sheet->nameField(), u"bundle"_s);
    EXPECT_EQ(sheet->problemText(), u""_s);
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    const QString archive = base + u"/right/bundle.rar"_s;

    std::shared_ptr<RunningOperation> operation;
    // Catches the operation while it is running and has made progress. The shared pointer keeps it
    // readable for the title check even if it ends and leaves the list meanwhile.
    ASSERT_TRUE(test::turnedUntil([&] {
        const auto& running = OperationCenter::shared().running();
        operation = running.isEmpty() ? nullptr : running.last();
        return operation && operation->control()->snapshot().bytesDone > 0;
    }));
    EXPECT_EQ(operation->title(), u"Compressing to bundle.rar"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return tab().runningOperations() == 0; }));
    EXPECT_EQ(tab().failure(), std::nullopt);
    ASSERT_EQ(rar.runs().size(), 1);
    // "--" ends the switches, so "-dash.txt" is taken as a file, and "-@" turns off list files for
    // the sake of "@list". The archive has its full path because it goes to the other panel's
    // folder, while the sources are bare names.
    EXPECT_EQ(rar.runs().first().arguments,
        (QStringList {
            u"-ma5"_s, u"-m5"_s, u"-s"_s, u"-cfg-"_s, u"-@"_s, u"a"_s, u"--"_s, archive, u"-dash.txt"_s, u"@list"_s}));
    // The other panel picks up the new file after the operation has ended, so its cursor is waited
    // for.
    ASSERT_TRUE(test::turnedUntil([&] { return tab().right().selectedPath() == archive; }));
}

} // namespace
} // namespace quon
