// The file and background context menus of a tab, and opening with what
// their Open With entries offer, over the fixture desktop of main.cpp.
#include "model/tab/OpenWith.h"
#include "core/fs/ArchiveFileSystem.h"
#include "core/fs/FileStart.h"
#include "model/panel/MenuItems.h"
#include "model/tab/FileOpener.h"
#include "model/tab/TabFixture.h"
#include "support/HostsOnLocalDisk.h"
#include "support/Screenshot.h"
#include "views/commands/ContextMenus.h"
#include "views/window/PanelMenus.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace quon::test {
namespace {

// Reads the variable anew on each call. main() must have installed the fixture desktop first: with
// the variable unset this is an empty string, and the paths built from it would start at the root
// of the file system.
QString desktop()
{
    return QString::fromLocal8Bit(qgetenv("QUON_TEST_DESKTOP"));
}

// Takes the id without its suffix and does not check that the file exists.
QString desktopFile(const QString& id)
{
    return desktop() + u"/data/applications/"_s + id + u".desktop"_s;
}

// The titles of entries, a submenu as "title>[...]" and a separator as "-",
// a disabled item in parentheses.
QString titles(const QList<ContextMenuEntry>& entries)
{
    QStringList out;
    for (const ContextMenuEntry& entry : entries) {
        switch (entry.kind) {
        case ContextMenuEntry::Kind::separator:
            out << u"-"_s;
            break;
        case ContextMenuEntry::Kind::submenu:
            // The recursion joins inner entries with the same "|", so splitting the result also
            // cuts inside a submenu: "Open With>[A|-|B]|C" has four parts, the first of them "Open
            // With>[A". The tests that compare section() ranges count their parts this way.
            out << entry.title + u">["_s + titles(entry.entries) + u"]"_s;
            break;
        case ContextMenuEntry::Kind::item:
            // Only an item's enabled field is looked at, so a disabled submenu would read like an
            // enabled one.
            out << (entry.enabled ? entry.title : u"("_s + entry.title + u")"_s);
            break;
        }
    }
    return out.join(u'|');
}

// Searches depth first, a submenu's own title before its entries, and returns the first match or
// null. The pointer leads into the given list, so a caller keeps that list in a variable or uses
// the result within the same expression.
const ContextMenuEntry* find(const QList<ContextMenuEntry>& entries, const QString& title)
{
    for (const ContextMenuEntry& entry : entries) {
        if (entry.title == title)
            return &entry;
        if (const ContextMenuEntry* inner = find(entry.entries, title))
            return inner;
    }
    return nullptr;
}

// A test usually sets the editors and type rules, fills the panels with tabWith, picks rows with
// select and then asks openEntries for the menu. Settings and selection are read when the entries
// are built, so a change to either needs a new call.
class OpenWithTest : public TabFixture {
protected:
    void SetUp() override
    {
        ArchiveFileSystem::install();
        // A RemoteHost location with a path in the temporary folder then lists the files that lie
        // there on the local disk.
        serveHostsFromLocalDisk();
        // The argument files lie in the shared fixture desktop and outlive a test. One left over
        // would end the wait in startedWith at once and hand back an earlier path.
        for (const QString& id : {u"record-editor"_s, u"other-editor"_s, u"browser-one"_s, u"browser-two"_s})
            QFile::remove(argsFile(id));
    }

    static QString argsFile(const QString& id) { return desktop() + u'/' + id + u".args"_s; }

    // What the fixture application `id` was started with.
    static QList<QByteArray> startedWith(const QString& id)
    {
        // The program runs as a process of its own, so its file appears some time after run()
        // returns. After five seconds the list stays empty, which no expected argument list
        // equals.
        if (!turnedUntil([&] { return QFile::exists(argsFile(id)); }, std::chrono::seconds(5)))
            return {};
        QByteArray bytes = contents(argsFile(id));
        // Every argument ends in a zero byte. Without dropping the last one, "path\0" would split
        // into the path and an extra empty argument.
        bytes.chop(1);
        return bytes.split('\0');
    }

    // Opens a tab with folder a on the left and the empty folder b on the right. Files a test has
    // put into a beforehand are listed too, so a test with special files writes them first and may
    // pass no names here.
    AppModel& tabWith(const QStringList& files, const QStringList& selected)
    {
        // Written before the tab opens, so that the listing holds them when select looks up their
        // rows. Each file is 11 bytes long, which the test of Copy File Size relies on.
        for (const QString& name : files)
            dir.write(u"a/"_s + name, "plain text\n");
        dir.mkdir(u"b"_s);
        AppModel& tab = tabOn(dir.file(u"a"_s), dir.file(u"b"_s));
        select(tab.left(), selected);
        return tab;
    }

    // The names must already be listed in the panel, since each is turned into its row number
    // here.
    static void select(PanelModel& panel, const QStringList& names)
    {
        PanelModel::RowSet rows;
        for (const QString& name : names)
            rows.insert(rowOf(panel, name));
        // The cursor goes to the first row of the set, or to row 0, the ".." row, when nothing is
        // selected.
        panel.reportSelection(rows.empty() ? 0 : *rows.begin(), rows);
    }

    QList<ContextMenuEntry> openEntries()
    {
        return OpenWith::entries(tab(), tab().left(), MenuItems::of(tab().left()));
    }

    // One usable editor and one whose path is only white space, which the menu shows disabled. The
    // type rules are cleared, so that only the default application and these editors can appear.
    void twoEditors()
    {
        settings.setEditors({
            ExternalEditor {QUuid::createUuid(), u"Other"_s, ExternalEditor::Kind::app, desktopFile(u"other-editor"_s)},
            ExternalEditor {QUuid::createUuid(), u"Blank"_s, ExternalEditor::Kind::app, u" \t "_s},
        });
        settings.setFileTypeApps({});
    }
};

TEST_F(OpenWithTest, ATextFileOffersItsDefaultTheEditorsAndTheBrowsers)
{
    twoEditors();
    tabWith({u"notes.txt"_s}, {u"notes.txt"_s});
    // The default, the editors and the edit entry form three groups with a separator between each
    // two. The blank editor keeps its place in the list, and the browsers have a submenu of their
    // own.
    EXPECT_EQ(titles(openEntries()),
        u"Open With>[Record Editor (Default)|-|Other|(Blank)|-|Edit This List…]|Open in Browser>[Browser Two|Browser "
        u"One]"_s);
}

TEST_F(OpenWithTest, EachChoiceStartsItsProgramWithThePathByteForByte)
{
    twoEditors();
    // Spaces, quotes and a byte that is not UTF-8.
    const QString odd = QFile::decodeName("it's a \"file\" \xff.txt");
    AppModel& tab = tabWith({odd}, {odd});
    // The proof is the file that the started application writes, so this test needs a real launch.
    tab.opener = &FileOpener::open;
    // Compared as bytes, because two different file names can look alike once they are decoded to
    // text.
    const QByteArray expected = QFile::encodeName(dir.file(u"a/"_s + odd));

    for (const auto& [title, id] : {std::pair(u"Other"_s, u"other-editor"_s),
             std::pair(u"Browser One"_s, u"browser-one"_s), std::pair(u"Browser Two"_s, u"browser-two"_s)}) {
        SCOPED_TRACE(title.toStdString());
        // Held in a variable because item points into it until after run().
        const QList<ContextMenuEntry> entries = openEntries();
        const ContextMenuEntry* item = find(entries, title);
        ASSERT_TRUE(item);
        item->run();
        // The list must hold exactly one argument, so this also fails if a space or a quote split
        // the path.
        EXPECT_EQ(startedWith(id), QList<QByteArray> {expected});
        EXPECT_FALSE(tab.failure());
    }
}

TEST_F(OpenWithTest, RulesOfferTheApplicationsAllNamesShare)
{
    const QString a = desktopFile(u"record-editor"_s);
    const QString b = desktopFile(u"other-editor"_s);
    settings.setEditors({});
    // Three suffixes with different lists: md has both editors, txt only the second, and log names
    // a desktop file that does not exist.
    settings.setFileTypeApps(
        {FileTypeApps {QUuid::createUuid(), {u"md"_s}, {a, b}}, FileTypeApps {QUuid::createUuid(), {u"txt"_s}, {b}},
            FileTypeApps {QUuid::createUuid(), {u"log"_s}, {desktop() + u"/gone.desktop"_s}}});
    tabWith({u"a.md"_s, u"b.txt"_s, u"c.log"_s}, {u"a.md"_s});
    // The default is not offered again among the rule's applications.
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 4),
        u"Open With>[Record Editor (Default)|-|Other Editor|-|Edit This List…]"_s);

    // The rules for md and txt share only the second editor: {a, b} and {b} leave {b}. The default
    // stays on top although the txt rule does not name it.
    select(tab().left(), {u"a.md"_s, u"b.txt"_s});
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 4),
        u"Open With>[Record Editor (Default)|-|Other Editor|-|Edit This List…]"_s);

    // An application whose desktop file is missing stays in the list under its file name,
    // disabled.
    select(tab().left(), {u"c.log"_s});
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 4),
        u"Open With>[Record Editor (Default)|-|(gone.desktop)|-|Edit This List…]"_s);
}

// The default, a rule and an editor may all name one application: it is offered once, first as the default.
TEST_F(OpenWithTest, EachApplicationIsOfferedOnce)
{
    const QString record = desktopFile(u"record-editor"_s);
    const QString other = desktopFile(u"other-editor"_s);
    // The third path has the file name of the default application but another folder, and it is
    // still taken for the same application. Only the second path is left to offer.
    settings.setFileTypeApps({FileTypeApps {
        QUuid::createUuid(), {u"txt"_s}, {record, other, desktop() + u"/elsewhere/record-editor.desktop"_s}}});
    // The space before the first path must not hide that it is the default again. The second
    // editor is already offered by the rule, under the application's own name and not as "Other".
    // Only Vi adds something new.
    settings.setEditors({
        ExternalEditor {QUuid::createUuid(), u"Record"_s, ExternalEditor::Kind::app, u" "_s + record},
        ExternalEditor {QUuid::createUuid(), u"Other"_s, ExternalEditor::Kind::app, other},
        ExternalEditor {QUuid::createUuid(), u"Vi"_s, ExternalEditor::Kind::terminal, u"vi"_s},
    });
    tabWith({u"notes.txt"_s}, {u"notes.txt"_s});
    // Parts 0 to 6 are the whole submenu: the default, a separator, the rule's application, a
    // separator, Vi, a separator and the edit entry. The browser submenu that may follow is cut
    // off.
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 6),
        u"Open With>[Record Editor (Default)|-|Other Editor|-|Vi|-|Edit This List…]"_s);

    // Without anything the default does not already offer, no group and its separator is left.
    settings.setFileTypeApps({FileTypeApps {QUuid::createUuid(), {u"txt"_s}, {record}}});
    settings.setEditors({ExternalEditor {QUuid::createUuid(), u"Record"_s, ExternalEditor::Kind::app, record}});
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 2), u"Open With>[Record Editor (Default)|-|Edit This List…]"_s);
}

TEST_F(OpenWithTest, ProgramFilesGetNoBrowser)
{
    settings.setEditors({});
    // The folder is filled by hand before tabWith opens the tab, as these files need contents
    // other than its plain text.
    dir.mkdir(u"a"_s);
    QFile::copy(u"/bin/true"_s, dir.file(u"a/true"_s));
    // The length is given because the bytes contain zeros, at which a byte array made from the
    // bare literal would end.
    dir.write(u"a/fat"_s, QByteArray("\xCA\xFE\xBA\xBE\0\0\0\2", 8));
    dir.write(u"a/setup.dat"_s, QByteArray("MZ\x90\0\3\0\0\0", 8));
    dir.write(u"a/page.dat"_s, "<html></html>");
    tabWith({}, {});
    for (const QString& name : {u"true"_s, u"fat"_s, u"setup.dat"_s}) {
        SCOPED_TRACE(name.toStdString());
        select(tab().left(), {name});
        // The whole menu is compared: neither an Open With submenu nor a browser may appear.
        EXPECT_EQ(titles(openEntries()), u"Open with the Default App"_s);
    }
    // This file has the same suffix as setup.dat and yet gets the browser, so the contents make
    // the difference and not the name.
    select(tab().left(), {u"page.dat"_s});
    EXPECT_TRUE(titles(openEntries()).contains(u"Open in Browser"_s));
}

TEST_F(OpenWithTest, BeyondThirtyTwoItemsNamesAloneDecide)
{
    settings.setEditors({});
    QStringList names;
    for (int i = 1; i <= 33; ++i)
        names << u"a%1.txt"_s.arg(i);
    AppModel& tab = tabWith(names, {});
    // Marks every file, which gives 33 items, one more than the menu still looks into.
    for (const QString& name : names)
        tab.left().toggleMark(rowOf(tab.left(), name));
    // The counter keeps running across calls, so only its growth since this point tells what
    // building the menu has read.
    int before = fileStartsOpened();
    EXPECT_TRUE(titles(openEntries()).startsWith(u"Open With>"_s));
    EXPECT_EQ(fileStartsOpened(), before);

    // A second toggle takes the mark off again. That leaves 32 items, the largest number whose
    // contents are still read.
    tab.left().toggleMark(rowOf(tab.left(), u"a33.txt"_s));
    before = fileStartsOpened();
    EXPECT_TRUE(titles(openEntries()).startsWith(u"Open With>"_s));
    // At least one file start for each of the 32 items; further reads would pass as well.
    EXPECT_GE(fileStartsOpened(), before + 32);
}

TEST_F(OpenWithTest, AFifoOrADeviceNamedLikeTextIsNeitherReadNorText)
{
    settings.setEditors({});
    dir.mkdir(u"a"_s);
    // Opening a FIFO for reading waits until something writes to it, so a menu that read this file
    // would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.file(u"a/pipe.txt"_s)).constData(), 0644), 0);
    // The link has a text file's name but leads to a device that never comes to an end.
    ASSERT_EQ(::symlink("/dev/zero", QFile::encodeName(dir.file(u"a/zero.txt"_s)).constData()), 0);
    tabWith({}, {u"pipe.txt"_s});
    EXPECT_FALSE(readFileStart(dir.file(u"a/pipe.txt"_s), 4).has_value());
    EXPECT_FALSE(readFileStart(u"/dev/zero"_s, 4).has_value());
    // Judged by its name, without reading it.
    const int before = fileStartsOpened();
    // Only the first part is compared: the menu opens with the submenu and the default application
    // for text.
    EXPECT_EQ(titles(openEntries()).section(u'|', 0, 0), u"Open With>[Record Editor (Default)"_s);
    EXPECT_EQ(fileStartsOpened(), before);
}

TEST_F(OpenWithTest, FoldersAndMixedSelectionsOfferTheDefaultAppAlone)
{
    dir.mkdir(u"a/sub"_s);
    tabWith({u"x.txt"_s}, {u"sub"_s});
    EXPECT_EQ(titles(openEntries()), u"Open with the Default App"_s);
    // One folder among the files is enough to take the submenu and the browsers away for the whole
    // selection.
    select(tab().left(), {u"sub"_s, u"x.txt"_s});
    EXPECT_EQ(titles(openEntries()), u"Open with the Default App"_s);
}

TEST_F(OpenWithTest, FilesInsideAZipOpenFromACopyAfterTheQuestion)
{
    settings.setEditors({});
    // A script that is also made executable, under a text file's name. The end of the test checks
    // what becomes of those permissions in the copy.
    dir.write(u"src/run.txt"_s, "#!/bin/sh\n");
    ::chmod(QFile::encodeName(dir.file(u"src/run.txt"_s)).constData(), 0755);
    // With -a, bsdtar picks the archive format from the suffix, here zip. execute() returns a
    // negative number if the program cannot be started, so a machine without bsdtar fails at this
    // line.
    ASSERT_EQ(QProcess::execute(
                  u"bsdtar"_s, {u"-a"_s, u"-cf"_s, dir.file(u"pack.zip"_s), u"-C"_s, dir.file(u"src"_s), u"run.txt"_s}),
        0);
    AppModel& tab = tabOn(dir.path(), dir.path());
    // The empty inner path stands for the top folder of the archive.
    tab.left().navigate(VirtualPath(dir.file(u"pack.zip"_s), QString()));
    // The result is not checked here, as the assertion below fails with the listed names and the
    // panel's error in its message.
    turnedUntil([&] { return rowOf(tab.left(), u"run.txt"_s) >= 0; }, std::chrono::seconds(3));
    settle();
    select(tab.left(), {u"run.txt"_s});
    ASSERT_TRUE(tab.left().location().isInsideArchive())
        << names(tab.left()).join(u',').toStdString() << tab.left().errorMessage().value_or(QString()).toStdString();
    ASSERT_EQ(cursorName(tab.left()), u"run.txt"_s);
    const QList<ContextMenuEntry> entries = openEntries();
    const ContextMenuEntry* item = find(entries, u"Record Editor (Default, on a Copy)"_s);
    ASSERT_TRUE(item) << titles(entries).toStdString();
    item->run();
    // Choosing the entry only raises the question. The copy is made and opened after
    // confirmLocalCopies.
    ASSERT_TRUE(tab.localCopyRequest());
    tab.confirmLocalCopies();
    ASSERT_TRUE(turnedUntil([&] { return opened.size() == 1; }));
    // The original is an executable script, yet opening its copy in an editor must not raise a
    // question about launching it.
    EXPECT_FALSE(tab.launchRequest());
    // The file in the archive had mode 0755; its copy must have no execute bit for owner, group or
    // others.
    EXPECT_FALSE(QFileInfo(opened.first()).permissions() & (QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));
}

TEST_F(OpenWithTest, ALaunchGioRefusesGoesToTheFailureAlert)
{
    AppModel& tab = tabWith({u"x.txt"_s}, {u"x.txt"_s});
    // The fixture's own opener would not reach the desktop files, so the real one is used.
    tab.opener = &FileOpener::open;
    for (const QString& id : {u"missing-program"_s, u"no-exec"_s}) {
        SCOPED_TRACE(id.toStdString());
        // Clears what the round before left, so that each application has to raise its own
        // failure.
        tab.setFailure(std::nullopt);
        OpenWith::open(
            tab, tab.left(), ExternalEditor {QUuid::createUuid(), u"x"_s, ExternalEditor::Kind::app, desktopFile(id)});
        // Checked without turning the event loop, so the failure must be set by the time open
        // returns.
        EXPECT_TRUE(tab.failure());
    }
}

TEST_F(OpenWithTest, TheRowMenuOffersWhatThePlaceAllows)
{
    settings.setEditors({});
    AppModel& tab = tabWith({u"x.txt"_s, u"y.txt"_s, u"z.txt"_s}, {u"x.txt"_s});
    // Row 1 is the first one below "..", here x.txt. The menu is built anew on each call and so
    // follows the current selection.
    const auto rowMenu = [&] { return titles(PanelMenus::rowMenu(tab, tab.left(), 1, [] {})); };
    const QString one = rowMenu();
    for (const QString& title :
        {u"Copy Item to the Other Panel"_s, u"Move Item to Trash"_s, u"Delete Item Permanently"_s, u"Rename"_s,
            u"Show in File Manager"_s, u"Properties"_s, u"Add to Quick Access…"_s})
        EXPECT_TRUE(one.split(u'|').contains(title)) << title.toStdString() << " in " << one.toStdString();
    EXPECT_TRUE(PanelMenus::rowMenu(tab, tab.left(), 0, [] {}).isEmpty()) << "the .. row";
    // A row beyond the end of the list gives an empty menu and not a crash.
    EXPECT_TRUE(PanelMenus::rowMenu(tab, tab.left(), 99, [] {}).isEmpty());

    select(tab.left(), {u"x.txt"_s, u"y.txt"_s, u"z.txt"_s});
    // With several items Rename and Add to Quick Access stay in the menu but are disabled, hence
    // the parentheses.
    const QStringList three = rowMenu().split(u'|');
    for (const QString& title :
        {u"Copy 3 Items to the Other Panel"_s, u"Move 3 Items to Trash"_s, u"(Rename)"_s, u"(Add to Quick Access…)"_s})
        EXPECT_TRUE(three.contains(title)) << title.toStdString();

    // Marks are what the operations act on: their titles count them.
    select(tab.left(), {u"x.txt"_s});
    // The cursor and the clicked row are on x.txt, while the marks are on the other two. The
    // titles must say 2 and not 3: an unmarked row is left out even if the menu was opened on it.
    mark(tab.left(), {u"y.txt"_s, u"z.txt"_s});
    const QList<ContextMenuEntry> marked = PanelMenus::rowMenu(tab, tab.left(), 1, [] {});
    // find compares titles alone, so this does not tell whether Rename is enabled.
    for (const QString& title : {u"Copy 2 Items to the Other Panel"_s, u"Move 2 Items to the Other Panel"_s,
             u"Move 2 Items to Trash"_s, u"Delete 2 Items Permanently"_s, u"Rename"_s})
        EXPECT_TRUE(find(marked, title)) << title.toStdString() << " in " << titles(marked).toStdString();
    find(marked, u"Copy File Name"_s)->run();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"y.txt\nz.txt"_s);
    find(marked, u"Copy Path"_s)->run();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), dir.file(u"a/y.txt"_s) + u'\n' + dir.file(u"a/z.txt"_s));
    // One size per marked file in bytes, each the 11 bytes that tabWith wrote.
    find(marked, u"Copy File Size"_s)->run();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"11\n11"_s);
}

// Which row items each place enables, one item per column.
TEST_F(OpenWithTest, TheRowMenuByPlace)
{
    settings.setEditors({});
    dir.write(u"src/x.txt"_s, "x");
    ASSERT_EQ(
        QProcess::execute(u"bsdtar"_s, {u"-cf"_s, dir.file(u"pack.tar"_s), u"-C"_s, dir.file(u"src"_s), u"x.txt"_s}),
        0);
    // Each place shows the same x.txt, so the differences come from the place alone. Parentheses
    // mark a disabled item; inside the archive the three ways to remove or move a file shrink to a
    // single Delete Item and a disabled move.
    const QList<std::pair<VirtualPath, QString>> places {
        {VirtualPath(dir.file(u"src"_s)),
            u"Open With|Open in Browser|Copy Item to the Other Panel|Move Item to the Other Panel|Move Item to Trash|"
            "Delete Item Permanently|Rename|Show in File Manager|Properties|Add to Quick Access…"_s},
        {VirtualPath(dir.file(u"pack.tar"_s), QString()),
            u"Open With|Open in Browser|Copy Item to the Other Panel|(Move Item to the Other Panel)|Delete "
            u"Item|(Rename)|"
            "Show in File Manager|(Properties)|(Add to Quick Access…)"_s},
        // The stand-in host deletes as the local disk does, to the trash.
        {VirtualPath(RemoteHost(u"me"_s, u"host"_s, std::nullopt), dir.file(u"src"_s)),
            u"Open With|Open in Browser|Copy Item to the Other Panel|Move Item to the Other Panel|Move Item to Trash|"
            "Delete Item Permanently|Rename|(Show in File Manager)|(Properties)|Add to Quick Access…"_s},
    };
    AppModel& tab = tabOn(dir.path(), dir.path());
    for (const auto& [place, expected] : places) {
        SCOPED_TRACE(place.display().toStdString());
        tab.left().navigate(place);
        ASSERT_TRUE(turnedUntil([&] { return rowOf(tab.left(), u"x.txt"_s) >= 0; }, std::chrono::seconds(5)));
        settle();
        select(tab.left(), {u"x.txt"_s});
        QStringList shown;
        // The first condition drops separators and every title that starts with Show, Copy or View
        // or mentions a preview. The second takes back the two kinds of these that do depend on
        // the place. A submenu adds its title alone, without its entries.
        for (const ContextMenuEntry& entry : PanelMenus::rowMenu(tab, tab.left(), rowOf(tab.left(), u"x.txt"_s), [] {}))
            if (entry.kind != ContextMenuEntry::Kind::separator && !entry.title.startsWith(u"Show ")
                && !entry.title.contains(u"Preview") && !entry.title.startsWith(u"Copy ")
                && !entry.title.startsWith(u"View"))
                shown << (entry.isEnabled() ? entry.title : u"("_s + entry.title + u")"_s);
            else if (entry.title.startsWith(u"Copy Item") || entry.title == u"Show in File Manager")
                shown << (entry.isEnabled() ? entry.title : u"("_s + entry.title + u")"_s);
        EXPECT_EQ(shown.join(u'|'), expected);
    }
}

TEST_F(OpenWithTest, TheBackgroundMenuNamesTheOtherPanelAndMovesEither)
{
    AppModel& tab = tabWith({u"x.txt"_s}, {});
    const auto background = [&](PanelModel& panel) { return PanelMenus::backgroundMenu(tab, panel); };
    EXPECT_TRUE(find(background(tab.left()), u"Go to the Right Panel's Location"_s));
    EXPECT_TRUE(find(background(tab.right()), u"Move the Left Panel Here"_s));

    // The menu is a temporary, but it lives until the end of the whole statement, so the found
    // entry is still valid while it runs.
    find(background(tab.right()), u"Move the Left Panel Here"_s)->run();
    settle();
    // The left panel started in a and the right one in b, so the left one has moved.
    EXPECT_EQ(tab.left().location().real, dir.file(u"b"_s));
    find(background(tab.right()), u"Connect to SFTP Host…"_s)->run();
    EXPECT_TRUE(tab.connectVisible());
    // Connecting from the right panel's menu also makes that panel the active one.
    EXPECT_FALSE(tab.activeIsLeft());
}

TEST_F(OpenWithTest, TheFileCopyEntryNamesWhatGoesOnTheClipboard)
{
    dir.mkdir(u"a/one"_s);
    dir.mkdir(u"a/two"_s);
    // The contents are no picture, so the title Copy Image must come from the name.
    dir.write(u"a/pic.png"_s, "not really a picture");
    AppModel& tab = tabWith({u"x.txt"_s, u"y.txt"_s}, {});
    // Selects the names and returns the title of the entry that copies the files themselves, in
    // parentheses if disabled. If there is none the string is empty, which matches no case.
    const auto fileCopy = [&](const QStringList& selected) {
        select(tab.left(), selected);
        const QList<ContextMenuEntry> menu = PanelMenus::rowMenu(tab, tab.left(), tab.left().selectedIndex(), [] {});
        // The space after "Copy File " matters: it rules out Copy File Name and Copy File Size but
        // lets Copy File through.
        const auto copies = [](const ContextMenuEntry& entry) {
            return entry.title.startsWith(u"Copy ") && !entry.title.contains(u"Other Panel")
                && !entry.title.startsWith(u"Copy Path") && !entry.title.startsWith(u"Copy File ");
        };
        const auto found = std::find_if(menu.begin(), menu.end(), copies);
        return found == menu.end() ? QString() : found->enabled ? found->title : u"("_s + found->title + u")"_s;
    };
    // One kind of item is counted by its own name, while files mixed with folders become Items.
    const std::vector<std::pair<QStringList, QString>> cases {
        {{u"x.txt"_s}, u"Copy File"_s},
        {{u"pic.png"_s}, u"Copy Image"_s},
        {{u"one"_s}, u"Copy Folder"_s},
        {{u"x.txt"_s, u"y.txt"_s}, u"Copy 2 Files"_s},
        {{u"one"_s, u"two"_s}, u"Copy 2 Folders"_s},
        {{u"one"_s, u"two"_s, u"x.txt"_s}, u"Copy 3 Items"_s},
    };
    for (const auto& [selected, title] : cases)
        EXPECT_EQ(fileCopy(selected), title) << selected.join(u',').toStdString();

    select(tab.left(), {u"x.txt"_s, u"one"_s});
    find(PanelMenus::rowMenu(tab, tab.left(), tab.left().selectedIndex(), [] {}), u"Copy 2 Items"_s)->run();
    ASSERT_TRUE(tab.left().activity()); // the list's busy banner carries the copy while it reads
    EXPECT_EQ(tab.left().activity()->text, u"Copying 2 items to the clipboard…"_s);
    // The folder comes first although x.txt was named first in the selection: the order is that of
    // the list.
    const QList<QUrl> both {QUrl::fromLocalFile(dir.file(u"a/one"_s)), QUrl::fromLocalFile(dir.file(u"a/x.txt"_s))};
    // The clipboard is filled only after run() has returned, so this waits. The lists must match
    // in order as well.
    EXPECT_TRUE(turnedUntil([&] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->urls() == both;
    }));
    EXPECT_TRUE(turnedUntil([&] { return !tab.left().activity(); }));

    // Items that are not on the local disk stay off the clipboard.
    tab.left().navigate(VirtualPath(RemoteHost(u"me"_s, u"host"_s, std::nullopt), dir.file(u"a"_s)));
    ASSERT_TRUE(turnedUntil([&] { return rowOf(tab.left(), u"x.txt"_s) >= 0; }, std::chrono::seconds(5)));
    settle();
    // On a remote host the entry is still shown, but disabled.
    EXPECT_EQ(fileCopy({u"x.txt"_s}), u"(Copy File)"_s);
}

// Pictures of the row menu with its Open With submenu, and of the background menu.
TEST_F(OpenWithTest, MenuScreenshots)
{
    twoEditors();
    AppModel& tab = tabWith({u"notes.txt"_s}, {u"notes.txt"_s});
    QWidget window;
    window.resize(400, 300);
    window.show();
    QMenu row(&window);
    // popup() returns at once, unlike exec(), so both menus stay open side by side while the
    // pictures are taken.
    PanelMenus::fill(row, tab, tab.left(), rowOf(tab.left(), u"notes.txt"_s), [] {});
    row.popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_FALSE(row.actions().isEmpty());
    // Relies on the Open With submenu being the first entry of the row menu.
    QMenu* openWith = row.actions().first()->menu();
    ASSERT_TRUE(openWith);
    openWith->popup(row.mapToGlobal(QPoint(row.width(), 0)));
    EXPECT_TRUE(saveScreenshots(&row, u"openwith-row-menu"_s));
    EXPECT_TRUE(saveScreenshots(openWith, u"openwith-open-with-submenu"_s));
    openWith->close();
    row.close();
    QMenu background(&window);
    // The row -1 stands for the background, where no item was clicked.
    PanelMenus::fill(background, tab, tab.right(), -1, [] {});
    background.popup(window.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(saveScreenshots(&background, u"openwith-background-menu"_s));
    background.close();
}

} // namespace
} // namespace quon::test
