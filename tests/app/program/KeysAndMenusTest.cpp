// Every default key of a files tab and every menu item, in the real program
// window: pressed and chosen as a user would, each one shows what it did.
#include "WindowOnFolders.h"
#include "app/QuondeckApp.h"
#include "core/tools/ToolRun.h"
#include "model/chrome/ShortcutFor.h"
#include "model/commands/AppCommand.h"
#include "model/filelist/FileTableModel.h"
#include "model/keys/CommandKey.h"
#include "model/keys/KeyAction.h"
#include "model/keys/Keymap.h"
#include "model/keys/QtKeyTable.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/preview/PreviewEditor.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "model/tab/CommandTable.h"
#include "model/tab/FileSearchEntry.h"
#include "model/tab/RemotePlaces.h"
#include "model/tab/TabGit.h"
#include "support/ArchiveFixtures.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableHeader.h"
#include "views/filelist/FootBarView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/filelist/PanelThumbnailGrid.h"
#include "views/filelist/ThumbnailGridView.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/NewFolderSheet.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"
#include "widgets/BarField.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QJsonArray>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <qcoro/qcorotask.h>

using namespace Qt::StringLiterals;

namespace quon {
namespace {

using test::cursorOn;
using test::shows;

// Keys of commands whose part of the program does not exist yet: they do
// nothing, and no menu offers them.
const QSet<QString> notYet {u"preview.findNext"_s, u"preview.findPrevious"_s};

// Hidden entries are listed too, and the order is fixed by name, so two listings of an unchanged
// folder join to the same text. state() depends on that when it compares before and after.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The program over a left folder with three files and a folder, and an empty
// right folder; each step gets a fresh pair.
class ProgramKeysTest : public ::testing::Test {
public:
    // Settings and the saved tab are written first, then the program is built over them, then the
    // window is shown and waited for. The folders must exist before the tab is saved, because
    // makeFolders() is what sets `left` and `right`.
    void SetUp() override
    {
        // The key map is shared by the whole process. A test that rebinds a key and stops at a
        // failed assertion does not reach its own resetAll(), so the defaults are restored here
        // too.
        Keymap::shared().resetAll();
        makeFolders();
        TabState saved;
        saved.leftHome = left;
        saved.rightHome = right;
        // Must be stored before QuondeckApp is built: the wait below expects the first tab to list
        // alpha.txt, which exists only in this fresh left folder.
        UserDefaults::standard().setJson(u"tabs"_s, QJsonArray {saved.toJson()});
        // The copy, move and delete cases press one key and then look at the disk. With a
        // confirmation in between, the files would stay where they are and those cases would time
        // out.
        AppSettings::shared().setConfirmOperations(false);
        // Only the menu's check runs: a launch check at the same moment would make it do nothing.
        AppSettings::shared().setCheckForUpdatesAtLaunch(false);
        app = std::make_unique<QuondeckApp>();
        settings().setShortSizes(false);
        // The size at the start of a test. The zoom cases expect exactly one more or one less than
        // this, and reset() puts it back between cases.
        fontSize = settings().fontSize();
        window().resize(1300, 760);
        window().show();
        window().activateWindow();
        // Qt has no focus widget while none of its windows is active, and the key tests find their
        // target through QApplication::focusWidget().
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        // The right folder is empty, so there is no file to wait for on that side: the end of its
        // navigation has to do.
        ASSERT_TRUE(
            test::turnedUntil([this] { return shows(tab().left(), u"alpha.txt"_s) && !tab().right().isNavigating(); }));
        // The first tab, kept by pointer for the whole test. reset() closes tabs from the end
        // until one is left and then selects this one by its id, so a case must leave this tab
        // open.
        home = &tab();
        // Puts the paths on record where a real opener would start a program. The editor.open case
        // compares `opened` with the expected path, and state() counts its entries. A new tab does
        // not have this opener until it is assigned one.
        home->opener = [this](const QStringList& paths, const QString&) {
            opened += paths;
            return std::optional<QString>();
        };
    }

    void TearDown() override
    {
        // A run that outlived its test would resume on a freed tab.
        waitForRunsToEnd();
        finishRunning();
        // Has to come before app.reset(): closeWindows() asks the program for its main window in
        // order to spare it.
        closeWindows();
        app.reset();
    }

    AppSettings& settings() { return AppSettings::shared(); }
    MainWindow& window() { return app->window(); }
    TabsModel& tabs() { return app->tabs(); }
    AppModel& tab() { return tabs().selected(); }

    // Gives `left` and `right` new paths as well as creating them, so whatever reads them must run
    // afterwards. The contents are counted on: inverting marks from none gives 3 with the files
    // alone and 4 with Sub included, and the goUp case needs Sub/inner.txt.
    void makeFolders()
    {
        // `step` is static and goes up on each call, so the first pair lies in keys/1, the next in
        // keys/2, also across tests. A late write from an earlier case lands in its own old folder
        // and cannot disturb the present one.
        const QString base = QString::fromLocal8Bit(qgetenv("HOME")) + u"/keys/"_s + QString::number(++step);
        left = base + u"/left"_s;
        right = base + u"/right"_s;
        // mkpath makes the missing parents too, so this creates `left` itself along with Sub. It
        // must precede the loop, since opening Sub/inner.txt for writing does not create its
        // folder.
        QDir().mkpath(left + u"/Sub"_s);
        QDir().mkpath(right);
        for (const QString& name : {u"alpha.txt"_s, u"beta.txt"_s, u"gamma.txt"_s, u"Sub/inner.txt"_s}) {
            QFile file(left + u'/' + name);
            if (file.open(QIODevice::WriteOnly))
                file.write("some text\n");
        }
    }

    // Back to one tab on a fresh pair of folders, nothing open, nothing changed.
    void reset()
    {
        // Runs end first, then the operation a test holds open, then the extra windows, and tabs
        // are closed after that, so nothing is still at work in a tab when it goes.
        waitForRunsToEnd();
        finishRunning();
        closeWindows();
        while (tabs().tabs().size() > 1)
            tabs().close(tabs().tabs().last()->id(), true);
        tabs().select(home->id());
        // Taken after the selection above, so it refers to the first tab and not to one that was
        // just closed.
        AppModel& t = tab();
        // Clears what a key may have asked of the tab: a pending operation, a transfer, a new
        // folder, the palette, a search. Anything left here would make the next case's "before"
        // state differ, or let its check pass without the key.
        t.setPendingOperation(std::nullopt);
        t.setTransferRequest(std::nullopt);
        t.setFailure(std::nullopt);
        t.setNewFolder(std::nullopt);
        t.setLaunchRequest(std::nullopt);
        t.setPaletteVisible(false);
        t.fileSearch().setRequest(std::nullopt);
        // Both panels are cleaned, not just the active one, since keys such as list.otherPanel
        // change which side is active.
        for (PanelModel* panel : {&t.left(), &t.right()}) {
            panel->closeFootBar();
            panel->preview().setDocked(false);
            panel->preview().setRaw(false);
            panel->preview().setHex(false);
            panel->preview().setVisible(false);
            panel->setShowsThumbnails(false);
        }
        // Settings belong to the process and not to the tab, so closing tabs does not undo them. A
        // new command that changes a setting needs its restoring line here.
        settings().setShortSizes(false);
        settings().setFontSize(fontSize);
        for (AppSettings::PaneKind kind : {AppSettings::PaneKind::filesLeft, AppSettings::PaneKind::filesRight})
            settings().setPaneBackground(kind, std::nullopt);
        makeFolders();
        // Started before cursorTo(), which waits for both panels to stop navigating and so covers
        // this one too.
        t.right().navigate(VirtualPath(right));
        cursorTo(u"alpha.txt"_s);
        // Most cases look at the left panel, and focusedList() follows the active side, so a case
        // that switched sides must not pass that on to the next.
        t.setActiveIsLeft(true);
        // Emptied at the end, so that a path recorded while the previous case was being wound up
        // does not count for the next one.
        opened.clear();
    }

    // An operation's last step lists its panels again: let it end first. A git run
    // counts as done once it starts and outlives its folder: a panel runs one at a
    // time, so the next case's git key would find it still running.
    void waitForRunsToEnd()
    {
        // Looks at every open tab, because an operation may belong to one that is no longer
        // selected. The result is not asserted: running out of time here does not fail the test by
        // itself.
        test::turnedUntil([this] {
            return std::all_of(tabs().tabs().begin(), tabs().tabs().end(), [](const AppModel* each) {
                return each->runningOperations() == 0 && !each->left().gitRunning() && !each->right().gitRunning();
            });
        });
    }

    // An empty `folder` means the left one; a default argument cannot name a member, hence the
    // empty string. The ASSERT inside ends this function alone, so on a failure the caller carries
    // on with the test already marked as failed.
    void cursorTo(const QString& name, const QString& folder = {})
    {
        tab().left().navigate(VirtualPath(folder.isEmpty() ? left : folder), name);
        // The list shows the cursor a turn after the panel has it.
        ASSERT_TRUE(test::turnedUntil([&] {
            const DualPanelView* content = window().container().host(tab().id());
            // Model and view are both checked. A key sent while the table still shows the old row
            // would act on a different file from the one the case names.
            return cursorOn(tab().left(), name) && !tab().left().isNavigating() && !tab().right().isNavigating()
                && content && content->panel(true).table().view()->cursorRow() == tab().left().selectedIndex();
        }));
    }

    // The list of the selected tab's active panel, with the keyboard.
    QWidget* focusedList()
    {
        QWidget* list = nullptr;
        // The operations window of a copy takes the activation when it shows.
        window().activateWindow();
        test::turnedUntil(
            [&] {
                DualPanelView* content = window().container().host(tab().id());
                if (!content || !content->isVisible())
                    return false;
                PanelView& panel = content->panel(tab().activeIsLeft());
                const PanelModel& model = tab().activePanel();
                // The two views have different types, and the conditional needs one common type,
                // hence the cast to QWidget.
                list = model.showsThumbnails() ? static_cast<QWidget*>(panel.grid().view()) : panel.table().view();
                if (!list->isVisible() || model.isNavigating())
                    return false;
                // Asked again on every turn until it holds, because a window that opens late can
                // take the focus away after a first successful call.
                list->setFocus();
                return QApplication::focusWidget() == list;
            },
            std::chrono::seconds(3));
        return list;
    }

    void finishRunning()
    {
        // The exchange empties the member before finish() is called, so a second call, as from
        // reset() and then TearDown(), finds nothing to do.
        if (running)
            OperationCenter::shared().finish(std::exchange(running, nullptr));
    }

    void closeWindows()
    {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // upset the iteration. Menus are passed over; hidden windows need no closing.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != &window() && shown->isVisible() && !qobject_cast<QMenu*>(shown))
                shown->close();
        // Closing a window can leave events posted for later. Handling them now keeps them out of
        // the next case.
        QApplication::processEvents();
    }

    // Visible windows besides the main one: sheets, alerts, panels.
    QStringList windowsShown() const
    {
        QStringList titles;
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (shown != &app->window() && shown->isVisible() && !qobject_cast<QMenu*>(shown))
                titles.append(QString::fromLatin1(shown->metaObject()->className()));
        // Qt promises no order for its top-level widgets, so without sorting the same windows
        // could read as a change.
        titles.sort();
        return titles;
    }

    // The whole text must match, and the box must be visible: an alert that was closed but not yet
    // deleted does not count.
    bool alertSays(const QString& text) const
    {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible() && box->text() == text)
                return true;
        return false;
    }

    // Everything a menu item or a key could change, in words.
    QStringList state()
    {
        AppModel& t = tab();
        QStringList out;
        // The ids show a tab opened or closed, and the line after the loop shows a change of
        // selection among the same tabs.
        for (const AppModel* each : tabs().tabs())
            out << each->id().toString();
        out << u"selected "_s + tabs().selectedID().toString();
        for (const PanelModel* panel : {&t.left(), &t.right()}) {
            // Marks enter as a count, so swapping one marked file for another would read as no
            // change.
            out << panel->location().display() << QString::number(panel->marked().size())
                << (panel->footBar() ? u"bar"_s : u"-"_s)
                << QStringLiteral("%1%2%3%4")
                       .arg(panel->preview().visible())
                       .arg(panel->preview().docked())
                       .arg(panel->showsThumbnails())
                       .arg(panel->preview().scale());
        }
        // Read from the disk and not from the panels, so a finished copy or delete shows before
        // any list is read again.
        out << namesIn(left).join(u',') << namesIn(right).join(u',');
        out << u"active "_s + QString::number(t.activeIsLeft());
        // Four yes-or-no values in a row: with only a new folder asked for, this reads "requests
        // 0100".
        out << QStringLiteral("requests %1%2%3%4")
                   .arg(bool(t.pendingOperation()))
                   .arg(bool(t.newFolder()))
                   .arg(bool(t.transferRequest()))
                   .arg(t.paletteVisible());
        out << QStringLiteral("settings %1 %2 %3")
                   .arg(settings().shortSizes())
                   .arg(settings().fontSize())
                   .arg(settings().thumbnailSize());
        for (AppSettings::PaneKind kind : {AppSettings::PaneKind::filesLeft, AppSettings::PaneKind::filesRight}) {
            // Black is #000000 too: no colour must read differently.
            const std::optional<QColor> background = settings().paneBackground(kind);
            out << (background ? background->name() : u"none"_s);
        }
        out << windowsShown().join(u',');
        // windowsShown() gives two different alerts the same class name, so their texts are added
        // to tell them apart.
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(shown); box && box->isVisible())
                out << box->text() << box->informativeText();
        // A web page fails to open on the test machines, which have no web browser: its alert shows above.
        out << QString::number(opened.size());
        out << QGuiApplication::clipboard()->text();
        const DualPanelView* content = window().container().host(t.id());
        // Without content this reads 0, the same as not renaming. The left table alone is asked.
        out << QString::number(content && content->panel(true).table().view()->isRenaming());
        return out;
    }

    std::unique_ptr<QuondeckApp> app;
    AppModel* home = nullptr;
    QStringList opened;
    // An operation held open so that quitting meets a running copy. The test that starts it stores
    // it here; finishRunning() ends it.
    std::shared_ptr<RunningOperation> running;
    QString left, right;
    qint64 fontSize = 12;
    int beeps = 0; // of disabled commands, once a test counts them
    static inline int step = 0; // a fresh pair of folders for every test the program runs
};

// Presses a key-map stroke on `target` as the keyboard sends it: the Qt key
// of the physical key, its text, and the modifiers of a files tab.
void press(QWidget* target, const KeyStroke& stroke)
{
    Qt::KeyboardModifiers modifiers = CommandKey::toQt(stroke.modifiers, AppMode::files);
    Qt::Key key = Qt::Key_unknown;
    if (const quint16* code = stroke.keyCode()) {
        const QtKeyTable::Key* physical = QtKeyTable::byCode(*code);
        ASSERT_TRUE(physical) << stroke.text().toStdString();
        key = physical->qtKey;
        // The modifier is what tells the keypad's plus from the main one, and the two do different
        // things in a list: the first opens the mask bar, the other, with Meta, zooms the preview.
        if (physical->keypad)
            modifiers |= Qt::KeypadModifier;
    } else {
        // A sign typed with Shift on a US keyboard comes with Shift held.
        key = Qt::Key(stroke.keyCharacter()->toUpper().at(0).unicode());
        const QtKeyTable::Key* physical = QtKeyTable::byQtKey(key, false);
        // On a US keyboard "+" is Shift with "=": the shifted sign matches and "=" differs from
        // "+", so Shift is added. For "A" the base is "a", equal to the shifted sign in lower
        // case, so a letter gets no Shift from its capital alone.
        if (physical && physical->shifted == *stroke.keyCharacter() && physical->base != physical->shifted.toLower())
            modifiers |= Qt::ShiftModifier;
    }
    QString text;
    // With Control, Alt or Meta held the event carries no text, so that a widget does not take the
    // shortcut for typing. Shift is left out of this test, as shifted signs are still typed.
    const bool bent = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The range from space to tilde holds the printable ASCII keys. A function key or an arrow
    // lies outside it and gets no text.
    if (!bent && key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde)
        text = stroke.keyCharacter() ? *stroke.keyCharacter() : QString(QChar(key)).toLower();
    QTest::sendKeyEvent(QTest::Click, target, key, text, modifiers);
}

// What a command's key must show, after an optional preparation.
struct KeyCase {
    // May be empty: the case then starts from what reset() leaves, with the cursor on alpha.txt
    // and the left panel active.
    std::function<void(ProgramKeysTest&)> prepare;
    // Asked again and again until it is true or time runs out, so it should look at the program
    // without changing it.
    std::function<bool(ProgramKeysTest&)> done;
};

// Goes through the key map and not through the table of cases, so an action newly given to files
// tabs fails until it gets a case or a place in notYet. Every default stroke is tried from a fresh
// reset(): two keys for one action mean two full runs.
TEST_F(ProgramKeysTest, EveryDefaultKeyOfAFilesTabDoesItsJobOrIsKnowinglyInactive)
{
    using T = ProgramKeysTest;
    const auto onFile = [](const char* name) { return [name](T& t) { t.cursorTo(QString::fromLatin1(name)); }; };
    // Leaves the new tab selected. With just two tabs, both the next and the previous one are the
    // first tab, so tab.next and tab.previous share the same expected result.
    const auto twoTabs = [](T& t) {
        t.tabs().newTab();
        test::turnedUntil([&t] { return !t.tab().left().isNavigating() && !t.tab().right().isNavigating(); });
    };
    // The bar must be of the right kind and hold the keyboard with its whole text selected, so
    // that typing replaces the proposed mask. hasSelectedText() is needed besides the comparison:
    // in an empty field, the selection and the text are equal as well.
    const auto barTakesTheKeys = [](T& t, bool adding, bool folders) {
        const auto& bar = t.tab().left().footBar();
        if (!bar || bar->mode.adding != adding || bar->includeFolders != folders)
            return false;
        auto* field = qobject_cast<BarField*>(QApplication::focusWidget());
        return field && field->hasSelectedText() && field->selectedText() == field->text();
    };
    // The left folder becomes a trusted repository with one change.
    const auto repository = [](T& t) {
        // Name and address are passed for this one command, so the commit works on a machine
        // without any git configuration.
        const QStringList identity {u"-c"_s, u"user.name=T"_s, u"-c"_s, u"user.email=t@example.invalid"_s};
        for (const QStringList& arguments : {QStringList {u"init"_s, u"-q"_s, u"-b"_s, u"main"_s},
                 QStringList {u"add"_s, u"-A"_s}, identity + QStringList {u"commit"_s, u"-qm"_s, u"start"_s}})
            ASSERT_TRUE(
                ToolRun::runBlocking({u"/usr/bin/git"_s, arguments, t.left, std::nullopt}, 1 << 20).succeeded());
        // Opening for writing creates the file, and the temporary closes it at once. It has to
        // come after the commit, or it would be committed too and leave no change.
        ASSERT_TRUE(QFile(t.left + u"/fresh.txt"_s).open(QIODevice::WriteOnly));
        t.cursorTo(u"alpha.txt"_s);
        t.tab().git().setRepositoryTrusted(true, t.tab().left());
        // The key is pressed once the panel has a git status; until then the panel does not yet
        // know the repository.
        ASSERT_TRUE(test::turnedUntil([&t] { return t.tab().left().gitStatus().has_value(); }));
    };
    // Asks which run was started and not how it ended. The repository has no remote, so a pull or
    // a push has nowhere to go, but the key has done its part.
    const auto ran = [](GitAction action) {
        return [action](T& t) { return t.tab().left().gitRun() && t.tab().left().gitRun()->action == action; };
    };
    // Equality instead of contains(): the diff window must be the one extra window, with no alert
    // beside it.
    const auto showsDiff = [](T& t) { return t.windowsShown() == QStringList {u"quon::DiffWindow"_s}; };
    // Keyed by action id. Looking up an unknown id in a const hash yields an empty KeyCase, and
    // calling its empty `done` would throw, so the loop below asserts contains() before it uses an
    // entry.
    const QHash<QString, KeyCase> cases {
        {u"git.pull"_s, {repository, ran(GitAction::pull)}},
        {u"git.push"_s, {repository, ran(GitAction::push)}},
        {u"git.commit"_s,
            {repository, [](T& t) { return t.windowsShown() == QStringList {u"quon::GitCommitSheet"_s}; }}},
        {u"diff.file"_s, {onFile("alpha.txt"), showsDiff}},
        {u"diff.dirsRec"_s, {{}, showsDiff}},
        {u"diff.dirs"_s, {{}, showsDiff}},
        {u"ui.preview"_s, {{}, [](T& t) { return t.tab().left().preview().visible(); }}},
        {u"ui.preview.docked"_s, {{}, [](T& t) { return t.tab().left().preview().docked(); }}},
        {u"ui.preview.raw"_s, {{}, [](T& t) { return t.tab().left().preview().raw(); }}},
        {u"editor.open"_s,
            {onFile("alpha.txt"), [](T& t) { return t.opened == QStringList {t.left + u"/alpha.txt"_s}; }}},
        {u"ui.copy"_s, {onFile("alpha.txt"), [](T& t) { return QFileInfo::exists(t.right + u"/alpha.txt"_s); }}},
        {u"ui.move"_s,
            {onFile("beta.txt"),
                [](T& t) {
                    // Both halves matter: the new file alone would also be there after a plain
                    // copy.
                    return QFileInfo::exists(t.right + u"/beta.txt"_s) && !QFileInfo::exists(t.left + u"/beta.txt"_s);
                }}},
        {u"ui.mkdir"_s, {{}, [](T& t) { return t.windowsShown() == QStringList {u"quon::NewFolderSheet"_s}; }}},
        {u"ui.delete"_s, {onFile("gamma.txt"), [](T& t) { return !QFileInfo::exists(t.left + u"/gamma.txt"_s); }}},
        {u"ui.deletePermanently"_s,
            {onFile("gamma.txt"),
                [](T& t) { return t.tab().pendingOperation() && t.tab().pendingOperation()->permanent; }}},
        {u"ui.size"_s, {onFile("Sub"), [](T& t) { return t.tab().left().directorySizes().contains(u"Sub"_s); }}},
        {u"ui.size.again"_s, {onFile("Sub"), [](T& t) { return t.tab().left().directorySizes().contains(u"Sub"_s); }}},
        {u"ui.reread"_s,
            {[](T& t) { ASSERT_TRUE(QFile(t.left + u"/fresh.txt"_s).open(QIODevice::WriteOnly)); },
                [](T& t) { return shows(t.tab().left(), u"fresh.txt"_s); }}},
        {u"ui.syncOther"_s, {{}, [](T& t) { return t.tab().right().location().real == t.left; }}},
        {u"ui.copyPaths"_s,
            {[](T& t) {
                 t.cursorTo(u"alpha.txt"_s);
                 // A path copied by an earlier stroke could otherwise still be there and pass for
                 // the work of this one.
                 QGuiApplication::clipboard()->clear();
             },
                [](T& t) { return QGuiApplication::clipboard()->text() == t.left + u"/alpha.txt"_s; }}},
        {u"ui.shortSizes"_s, {{}, [](T& t) { return t.settings().shortSizes(); }}},
        {u"ui.viewList"_s,
            {[](T& t) { t.tab().left().setShowsThumbnails(true); },
                [](T& t) { return !t.tab().left().showsThumbnails(); }}},
        {u"ui.viewThumbnails"_s, {{}, [](T& t) { return t.tab().left().showsThumbnails(); }}},
        {u"ui.zoomIn"_s, {{}, [](T& t) { return t.settings().fontSize() == t.fontSize + 1; }}},
        {u"ui.zoomOut"_s, {{}, [](T& t) { return t.settings().fontSize() == t.fontSize - 1; }}},
        {u"list.activate"_s,
            {onFile("Sub"), [](T& t) { return t.tab().left().location().real == t.left + u"/Sub"_s; }}},
        {u"list.rename"_s,
            {{},
                [](T& t) {
                    // host() is used unchecked here: focusedList() has already found this tab's
                    // content before the key is sent.
                    return t.window().container().host(t.tab().id())->panel(true).table().view()->isRenaming();
                }}},
        {u"list.goUp"_s,
            {[](T& t) { t.cursorTo(u"inner.txt"_s, t.left + u"/Sub"_s); },
                [](T& t) { return t.tab().left().location().real == t.left; }}},
        {u"list.otherPanel"_s, {{}, [](T& t) { return !t.tab().activeIsLeft(); }}},
        {u"list.mark"_s, {{}, [](T& t) { return t.tab().left().marked() == PanelModel::Names {u"alpha.txt"_s}; }}},
        {u"list.markByMask"_s, {{}, [=](T& t) { return barTakesTheKeys(t, true, false); }}},
        {u"list.markByMask.folders"_s, {{}, [=](T& t) { return barTakesTheKeys(t, true, true); }}},
        {u"list.unmarkByMask"_s, {{}, [=](T& t) { return barTakesTheKeys(t, false, false); }}},
        {u"list.unmarkByMask.folders"_s, {{}, [=](T& t) { return barTakesTheKeys(t, false, true); }}},
        {u"list.invertMarks"_s, {{}, [](T& t) { return t.tab().left().marked().size() == 3; }}},
        {u"list.invertMarks.folders"_s, {{}, [](T& t) { return t.tab().left().marked().size() == 4; }}},
        {u"ui.menu"_s, {{}, [](T& t) { return t.tab().paletteVisible(); }}},
        {u"net.connect"_s, {{}, [](T& t) { return t.windowsShown() == QStringList {u"quon::ConnectSheet"_s}; }}},
        // As root, sudo asks nothing.
        {u"ui.root"_s, {{}, [](T& t) { return t.tab().left().location() == VirtualPath(RemoteHost::root(), t.left); }}},
        {u"net.disconnect"_s,
            {[](T& t) {
                 // The panel must really be at the root location before the key is pressed,
                 // otherwise it would already stand at the expected local path and the case would
                 // pass without any disconnecting.
                 t.tab().remotePlaces().toggleRoot();
                 test::turnedUntil([&t] { return t.tab().left().location().isRoot(); });
             },
                [](T& t) { return t.tab().left().location() == VirtualPath(t.left); }}},
        {u"terminal.open"_s,
            {[](T& t) {
                 // A small script stands in for the terminal. It writes its working folder to a
                 // file named after itself with ".ran" added, and the case waits for that file to
                 // have contents.
                 const QString terminal = t.right + u"/terminal"_s;
                 QFile script(terminal);
                 ASSERT_TRUE(script.open(QIODevice::WriteOnly));
                 script.write("#!/bin/sh\npwd > \"$0.ran\"\n");
                 // Closing writes out the buffered text, and Linux refuses to execute a file that
                 // is still open for writing.
                 script.close();
                 script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                 t.settings().setTerminalApp(terminal);
             },
                [](T& t) { return QFileInfo(t.right + u"/terminal.ran"_s).size() > 0; }}},
        {u"files.find"_s, {{}, [](T& t) { return t.windowsShown().contains(u"quon::FileSearchSheet"_s); }}},
        {u"preview.save"_s,
            {[](T& t) {
                 PanelModel& panel = t.tab().left();
                 panel.preview().setVisible(true);
                 // Editing begins on the file the preview holds, so alpha.txt must have arrived
                 // there first.
                 ASSERT_TRUE(test::turnedUntil([&] { return panel.preview().path() == t.left + u"/alpha.txt"_s; }));
                 QCoro::waitFor(panel.preview().beginEditing());
                 ASSERT_TRUE(panel.preview().editor());
                 // Makes the editor's text differ from the file, so there is something for the key
                 // to save.
                 panel.preview().editor()->setStoredText(u"saved by its key\n"_s);
             },
                [](T& t) {
                    // Saved means the editor knows it too: hiding the preview before then asks about the edit.
                    const PreviewEditor* editor = t.tab().left().preview().editor();
                    QFile file(t.left + u"/alpha.txt"_s);
                    return editor && !editor->isDirty() && !editor->isSaving() && file.open(QIODevice::ReadOnly)
                        && file.readAll() == "saved by its key\n";
                }}},
        {u"settings.open"_s, {{}, [](T& t) { return t.windowsShown().contains(u"quon::SettingsWindow"_s); }}},
        {u"tab.new"_s, {{}, [](T& t) { return t.tabs().tabs().size() == 2; }}},
        {u"tab.close"_s, {twoTabs, [](T& t) { return t.tabs().tabs().size() == 1; }}},
        {u"tab.files"_s,
            {[=](T& t) {
                 // Two files tabs with the first one selected: the key has to move on to the
                 // other, so staying put cannot pass.
                 twoTabs(t);
                 t.tabs().select(t.home->id());
             },
                [](T& t) { return t.tabs().selectedID() != t.home->id(); }}},
        {u"tab.sql"_s, {{}, [](T& t) { return t.tabs().selected().mode() == AppMode::sql; }}},
        {u"tab.terminal"_s, {{}, [](T& t) { return t.tabs().selected().mode() == AppMode::terminal; }}},
        {u"tab.next"_s, {twoTabs, [](T& t) { return t.tabs().selectedID() == t.home->id(); }}},
        {u"tab.previous"_s, {twoTabs, [](T& t) { return t.tabs().selectedID() == t.home->id(); }}},
        {u"ui.quit"_s,
            {[](T& t) { t.running = OperationCenter::shared().start(u"Copying"_s, t.right); },
                [](T& t) { return t.alertSays(u"Quondeck can't close yet"_s); }}},
    };

    // For each stroke: reset, prepare, focus the list, press, then wait for the result. Preparing
    // comes before focusing because it may open a tab or switch the view, and the list fetched
    // earlier would be the wrong one.
    for (const KeyAction& action : KeyAction::all()) {
        if (!action.modes.contains(AppMode::files))
            continue;
        const bool inactive = notYet.contains(action.id);
        ASSERT_TRUE(inactive || cases.contains(action.id)) << "no case for " << action.id.toStdString();
        for (const KeyStroke& stroke : action.defaults) {
            SCOPED_TRACE(action.id.toStdString() + " " + stroke.text().toStdString());
            reset();
            if (!inactive && cases[action.id].prepare)
                cases[action.id].prepare(*this);
            QWidget* list = focusedList();
            ASSERT_TRUE(list);
            const QStringList before = state();
            press(list, stroke);
            if (!inactive) {
                // A working command is awaited, up to five seconds, since copies, git and new
                // windows need several turns of the event loop. On failure the whole state is
                // printed.
                EXPECT_TRUE(test::turnedUntil([&] { return cases[action.id].done(*this); }, std::chrono::seconds(5)))
                    << state().join(u'\n').toStdString();
                continue;
            }
            // There is no event to wait for when nothing should happen, so a fixed time passes
            // before the comparison. An effect that took longer than this would go unseen.
            test::turnFor(std::chrono::milliseconds(150));
            EXPECT_EQ(state(), before);
            // Nor does any menu offer it: the Commands menu shows it disabled.
            for (QAction* item : window().findChildren<QAction*>())
                for (const ShortcutFor* shortcut : item->findChildren<ShortcutFor*>())
                    EXPECT_FALSE(shortcut->command() == action.id && item->isVisible() && item->isEnabled())
                        << item->text().toStdString();
        }
    }
}

// The key can reach the command by two ways, the focused list and the shortcut of the menu item.
// The test asks that exactly one of them acts.
TEST_F(ProgramKeysTest, ATabCommandReboundToAFunctionKeyWorksFromAList)
{
    Keymap::shared().set({*KeyStroke::fromText(u"#101"_s)}, u"tab.new"_s); // F9
    QWidget* list = focusedList();
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_F9);
    EXPECT_TRUE(test::turnedUntil([this] { return tabs().tabs().size() == 2; }));
    // The wait above ends as soon as there are two tabs. This extra time lets a second, unwanted
    // run of the command show itself as a third.
    test::turnFor(std::chrono::milliseconds(100));
    EXPECT_EQ(tabs().tabs().size(), 2); // once, not by the menu item as well
    Keymap::shared().resetAll();
}

// The same key is pressed with the preview hidden and then shown: the scale stays at 1, goes to
// 1.25, and the minus key takes it back to 1. Both values are exact in binary, so comparing them
// with == is sound.
TEST_F(ProgramKeysTest, PreviewZoomKeysZoomOnlyAShownPreview)
{
    reset();
    QWidget* list = focusedList();
    ASSERT_TRUE(list);
    QTest::keyClick(list, Qt::Key_Plus, Qt::MetaModifier); // ⌃+
    test::turnFor(std::chrono::milliseconds(50));
    EXPECT_DOUBLE_EQ(tab().left().preview().scale(), 1);
    tab().left().preview().setVisible(true);
    QTest::keyClick(list, Qt::Key_Plus, Qt::MetaModifier);
    EXPECT_TRUE(test::turnedUntil([this] { return tab().left().preview().scale() == 1.25; }));
    // Zooming out is pressed with Control and Alt where zooming in used Meta, so both sets of
    // modifiers are shown to work.
    QTest::keyClick(list, Qt::Key_Minus, Qt::ControlModifier | Qt::AltModifier); // where the desktop keeps Super
    EXPECT_TRUE(test::turnedUntil([this] { return tab().left().preview().scale() == 1; }));
}

// Two rounds in the same tab, because a bar opened for the second time must take the focus and
// select its text just as it did at first. Each round ends with no marks and the list focused,
// which is where the next one begins.
TEST_F(ProgramKeysTest, TheMaskBarTakesTheKeyboardAtEveryOpening)
{
    reset();
    QWidget* list = focusedList();
    ASSERT_TRUE(list);
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        QTest::keyClick(list, Qt::Key_Plus, Qt::KeypadModifier);
        BarField* field = nullptr;
        // The assignment inside the condition is meant: it keeps the field that finally has the
        // focus, and a null from the cast means waiting on.
        ASSERT_TRUE(test::turnedUntil([&] { return (field = qobject_cast<BarField*>(QApplication::focusWidget())); }));
        EXPECT_EQ(field->selectedText(), u"*.txt"_s);
        // Typed over the selected "*.txt". Of the names in the folder only alpha.txt begins with
        // "al", so the result shows that the typed mask was used and not the proposed one.
        QTest::keyClicks(field, u"al*"_s);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(test::turnedUntil([&] { return !tab().left().footBar() && QApplication::focusWidget() == list; }));
        EXPECT_EQ(tab().left().marked(), PanelModel::Names {u"alpha.txt"_s});
        // Return must end in the field. Had the list received it as well, it could have opened
        // what is under the cursor.
        EXPECT_EQ(tab().left().location().real, left);
        QTest::keyClick(list, Qt::Key_Minus, Qt::KeypadModifier);
        ASSERT_TRUE(test::turnedUntil([&] { return (field = qobject_cast<BarField*>(QApplication::focusWidget())); }));
        // The proposed mask is accepted as it stands, and it has to cover alpha.txt for the marks
        // to become empty.
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(
            test::turnedUntil([&] { return tab().left().marked().isEmpty() && QApplication::focusWidget() == list; }));
    }
}

// Every item of the menu bar, the tab's Commands and the lists' context menus
// is either hidden or changes something a user can see.
TEST_F(ProgramKeysTest, EveryMenuItemShowsOnlyWhenItDoesSomething)
{
    // The quit items meet a running copy and say why they cannot quit.
    // Two tabs, the new one selected, so closing items leave the first.
    const auto prepare = [this] {
        // Comes first because it finishes the operation held by the previous step and closes that
        // step's tabs; the new tab and the new operation are then made on a clean start.
        reset();
        tabs().newTab();
        tab().opener = home->opener; // opening is recorded, never done
        running = OperationCenter::shared().start(u"Copying"_s, right);
        ASSERT_TRUE(focusedList());
    };
    // Opens the menu once to learn its size, then prepares afresh and reopens it for every item.
    // Items are found by index, since a chosen item may close the tab and its menu, which leaves
    // old pointers useless.
    const auto chooseEach = [&](const std::function<QMenu*()>& open, const QString& where) {
        prepare();
        QMenu* first = open();
        ASSERT_TRUE(first) << where.toStdString();
        QStringList titles;
        for (QAction* item : first->actions())
            titles << item->text();
        const QList<QAction*> items = first->actions();
        // Without this, a menu whose items were all hidden would pass, as the loop below would
        // skip every one of them.
        EXPECT_TRUE(
            std::any_of(items.begin(), items.end(), [](QAction* a) { return a->isVisible() && !a->isSeparator(); }))
            << where.toStdString() << " is empty";
        for (int index = 0; index < titles.size(); ++index) {
            prepare();
            QMenu* menu = open();
            // An index names the same item only while the menu has the same length, so a menu that
            // changed between openings stops the test here.
            ASSERT_TRUE(menu && menu->actions().size() == titles.size()) << where.toStdString() << " " << index;
            QAction* item = menu->actions().at(index);
            if (!item->isVisible() || item->isSeparator() || !item->isEnabled())
                continue;
            // Copied before triggering: the item may no longer exist when the message is printed.
            const std::string name = QString(where + u" > "_s + item->text()).toStdString();
            if (QMenu* sub = item->menu()) {
                // Each choice of a submenu but the one already chosen.
                const qsizetype choices = sub->actions().size(); // the menu goes with its tab
                for (int choice = 0; choice < choices; ++choice) {
                    prepare();
                    menu = open();
                    ASSERT_TRUE(menu && menu->actions().size() == titles.size()) << where.toStdString() << " " << index;
                    QAction* entry = menu->actions().at(index)->menu()->actions().at(choice);
                    // Choosing what is already chosen changes nothing, so waiting for a change
                    // would fail.
                    if (entry->isSeparator() || entry->isChecked())
                        continue;
                    // Taken after the menu is open and right before the trigger, so that preparing
                    // does not count as the item's effect.
                    const QStringList before = state();
                    entry->trigger();
                    EXPECT_TRUE(test::turnedUntil([&] { return state() != before; }, std::chrono::seconds(3)))
                        << name << " > " << entry->text().toStdString();
                }
                continue;
            }
            const QStringList before = state();
            item->trigger();
            EXPECT_TRUE(test::turnedUntil([&] { return state() != before; }, std::chrono::seconds(3))) << name;
        }
    };

    QMenuBar& bar = *window().menuBar();
    for (QAction* title : bar.actions()) {
        QMenu* menu = title->menu();
        ASSERT_TRUE(menu);
        // The menus are brought up to date by this signal, so it is sent by hand to get the
        // present items without showing the menu. Whether a title is visible is looked at after
        // it.
        emit menu->aboutToShow();
        if (!title->isVisible()) {
            EXPECT_TRUE(menu->isEmpty()) << title->text().toStdString() << " is hidden but has items";
            continue;
        }
        chooseEach(
            [menu] {
                emit menu->aboutToShow();
                return menu;
            },
            title->text());
    }
    // Returns a function rather than a menu, because chooseEach() calls it after each preparation,
    // and the list and the cursor's row are known only then. Row -1 stands for the empty
    // background.
    const auto listMenu = [this](int row) {
        return [this, row]() -> QMenu* {
            QWidget* list = focusedList();
            auto* table = qobject_cast<FileListTableView*>(list);
            // -2: the cursor's row.
            return table ? table->contextMenu(row == -2 ? tab().activePanel().selectedIndex() : row) : nullptr;
        };
    };
    chooseEach(listMenu(-2), u"row menu"_s);
    chooseEach(listMenu(-1), u"background menu"_s);

    // Pictures of the menus for a person to look at.
    reset();
    int shot = 0;
    for (QAction* title : bar.actions()) {
        if (!title->isVisible())
            continue;
        emit title->menu()->aboutToShow();
        // popup() returns at once, unlike exec(), so the picture can be taken while the menu is
        // open.
        title->menu()->popup(window().mapToGlobal(QPoint(0, 0)));
        EXPECT_TRUE(test::saveScreenshots(title->menu(), u"program-menu-%1"_s.arg(++shot)));
        title->menu()->hide();
    }
    for (int row : {-2, -1}) {
        QMenu* menu = listMenu(row)();
        menu->popup(window().mapToGlobal(QPoint(200, 200)));
        EXPECT_TRUE(test::saveScreenshots(menu, row == -1 ? u"program-menu-background"_s : u"program-menu-row"_s));
        menu->close();
    }
}

// Every command of the table, in places that disable some: the palette, the
// Commands menu and the row menu agree on what is enabled, and the key of a
// disabled command in a list only beeps. Back on two local folders, the same
// copy key copies, without a beep.
TEST_F(ProgramKeysTest, ADisabledCommandsKeyOnlyBeepsAndEveryMenuAgrees)
{
    // Replaces the sound with a counter. The checks compare it with its value just before a key,
    // so earlier beeps do not matter.
    AppCommand::beep = [this] { ++beeps; };
    // A zip of the left folder's alpha.txt, in `folder`.
    const auto zipIn = [](ProgramKeysTest& t, const QString& folder) {
        // With -a, bsdtar picks the format from the .zip suffix. The file is named without a
        // folder, so it sits at the top of the archive, where the cursor can find it.
        test::bsdtar({u"-a"_s, u"-cf"_s, folder + u"/pack.zip"_s, u"alpha.txt"_s}, t.left);
        return VirtualPath(folder + u"/pack.zip"_s, QString());
    };
    // A place is a way to get there and not a fixed path, because the folders change with every
    // reset() and the archive has to be made anew in them.
    struct Place {
        const char* name;
        std::function<void(ProgramKeysTest&)> go;
    };
    const QList<Place> places {
        {"the other panel inside a zip",
            [&](ProgramKeysTest& t) {
                t.tab().right().navigate(zipIn(t, t.right));
                ASSERT_TRUE(test::turnedUntil([&t] { return t.tab().right().location().isInsideArchive(); }));
            }},
        {"the active panel inside a zip",
            [&](ProgramKeysTest& t) {
                // The archive lies in the active panel's own folder here, while the other panel
                // stays on an empty local folder.
                const VirtualPath zip = zipIn(t, t.left);
                t.tab().left().navigate(zip, u"alpha.txt"_s);
                ASSERT_TRUE(test::turnedUntil([&t] {
                    // Waiting for the cursor as well matters: the row menu and the keys below act
                    // on the item under it.
                    return t.tab().left().location().isInsideArchive() && cursorOn(t.tab().left(), u"alpha.txt"_s);
                }));
            }},
    };
    // The row menu's items that stand for a command of the table.
    const QHash<QString, QString> rowItems {{u"Copy Item to the Other Panel"_s, u"ui.copy"_s},
        {u"Move Item to the Other Panel"_s, u"ui.move"_s}, {u"Move Item to Trash"_s, u"ui.delete"_s},
        {u"Delete Item"_s, u"ui.delete"_s}};
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        reset();
        place.go(*this);
        QWidget* list = focusedList();
        ASSERT_TRUE(list);

        QHash<QString, bool> palette;
        for (const AppCommand& command : tab().commands())
            palette.insert(command.id, command.isEnabled);
        QMenu* commands = nullptr;
        for (QAction* title : window().menuBar()->actions())
            if (title->text() == u"&Commands"_s)
                commands = title->menu();
        ASSERT_TRUE(commands);
        emit commands->aboutToShow();
        QHash<QString, bool> menu;
        for (QAction* item : commands->actions())
            for (const ShortcutFor* shortcut : item->findChildren<ShortcutFor*>())
                menu.insert(shortcut->command(), item->isEnabled());
        // Compares whole maps, so a command that just one of the two offers fails as surely as one
        // enabled in one and disabled in the other.
        EXPECT_EQ(menu, palette);
        QMenu* row = qobject_cast<FileListTableView*>(list)->contextMenu(tab().activePanel().selectedIndex());
        ASSERT_TRUE(row);
        int matched = 0;
        // The increment sits in the condition so that it counts just the items found in the table;
        // its value is above zero by then and does not change the outcome.
        for (QAction* item : row->actions())
            if (const auto id = rowItems.constFind(item->text()); id != rowItems.cend() && ++matched)
                EXPECT_EQ(item->isEnabled(), palette.value(*id)) << item->text().toStdString();
        // Copy, move and one deletion. The table has four texts, but two of them stand for
        // ui.delete, and a row menu is expected to show one of those.
        EXPECT_EQ(matched, 3);
        delete row;

        int disabled = 0;
        for (const Command& command : CommandTable::all()) {
            // A command unknown to the palette counts as enabled through the default value and is
            // skipped, so the keys tried below belong to commands the palette lists as disabled.
            if (!command.key || !command.key->modes.contains(AppMode::files) || palette.value(command.id, true))
                continue;
            ++disabled;
            for (const KeyStroke& stroke : command.key->defaults) {
                SCOPED_TRACE(command.id.toStdString() + " " + stroke.text().toStdString());
                closeWindows(); // what a key wrongly opened must not hold the next one's focus
                QWidget* target = focusedList();
                ASSERT_TRUE(target);
                const QStringList before = state();
                const int beepsBefore = beeps;
                press(target, stroke);
                test::turnFor(std::chrono::milliseconds(100));
                // Exactly one more: silence would leave the user without an answer, and two would
                // mean that the list and the menu both handled the key.
                EXPECT_EQ(beeps, beepsBefore + 1);
                EXPECT_EQ(state().join(u'\n').toStdString(), before.join(u'\n').toStdString());
            }
        }
        // If the place disabled nothing, the loop above would have checked nothing and still
        // passed.
        EXPECT_GT(disabled, 0);
    }

    // The counterpart to the checks above: back on local folders the copy key must work again,
    // which shows that the beeps came from the place and not from the key.
    reset();
    const int beepsBefore = beeps;
    QWidget* list = focusedList();
    ASSERT_TRUE(list);
    press(list, *KeyStroke::fromText(u"#96"_s));
    EXPECT_TRUE(test::turnedUntil([this] { return QFileInfo::exists(right + u"/alpha.txt"_s); }));
    EXPECT_EQ(beeps, beepsBefore);
}

TEST_F(ProgramKeysTest, TheSortColumnShowsItsIndicatorInBothThemes)
{
    FileListTableView* list = window().container().host(tab().id())->panel(true).table().view();
    FileTableHeader* header = list->header();
    // Column and direction are read together, so a wait cannot end on the new column while the old
    // direction still shows.
    const auto indicator = [header] { return std::pair(header->sortIndicatorSection(), header->sortIndicatorOrder()); };
    // Columns are looked up by id, so the test does not depend on their order in the table.
    const int name = list->fileModel()->column(u"name"_s);
    const int size = list->fileModel()->column(u"size"_s);
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(indicator(), std::pair(name, Qt::AscendingOrder));

    // Sorted through the model, as a command would do it, so the header has to follow a change it
    // did not start itself.
    tab().left().setSort(EntrySort::size, false);
    ASSERT_TRUE(test::turnedUntil([&] { return indicator() == std::pair(size, Qt::DescendingOrder); }));
    EXPECT_TRUE(test::saveScreenshots(&window(), u"program-sort-indicator"_s));

    // A click on a heading sorts the panel by it, and the indicator follows.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
        QPoint(header->sectionViewportPosition(name) + 20, header->height() / 2));
    // The click lands 20 pixels inside the name column's left edge, clear of the border where a
    // drag would resize the column.
    ASSERT_TRUE(test::turnedUntil([&] { return tab().left().sortKey() == EntrySort::name; }));
    // The direction is taken from the panel, since the test does not fix which one a click gives,
    // only that the indicator agrees with it.
    EXPECT_EQ(indicator(), std::pair(name, tab().left().sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder));
}

} // namespace
} // namespace quon
