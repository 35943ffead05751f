/*
 * Runs the tab strip over the real tabs model, with an adapter list between them, and checks the
 * model's order and selection, the files on disk and the dialog shown. The fixture opens one saved
 * tab and two new ones on temporary folders and waits until each has loaded. Tests then send drags
 * and clicks to the buttons; these go through the adapter to the model, and file transfers run on
 * after the drop, so settle() has to come before the disk is read.
 */
#include "model/program/TabsModelList.h"
#include "core/fs/ArchiveFileSystem.h"
#include "model/chrome/TabDrop.h"
#include "model/keys/Keymap.h"
#include "model/program/TabsFixture.h"
#include "support/ArchiveFixtures.h"
#include "support/PrintQString.h"
#include "views/chrome/RootToggle.h"
#include "views/chrome/TabButton.h"
#include "views/chrome/TabDialogs.h"
#include "views/chrome/TabModals.h"
#include "views/chrome/TabStrip.h"

#include <QDragEnterEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>

using namespace quon;

namespace {

// The strip over the real tabs model: three files tabs on real folders.
class TabsModelListTest : public quon::test::TabsFixture {
protected:
    TabsModelListTest()
    {
        // The saved tab has to be stored before open(), which starts the model from it. The two
        // new tabs then make three.
        store({savedTab(dir.mkdir(QStringLiteral("a")), dir.mkdir(QStringLiteral("b")))});
        TabsModel& model = open();
        model.newTab(AppMode::files);
        model.newTab(AppMode::files);
        // The tests start from the first tab, so it is selected again after the new ones were
        // opened.
        model.select(model.tabs().first()->id());
        for (AppModel* tab : model.tabs()) {
            tab->start();
            // Waiting here keeps the first loading of the folders from running into the tests.
            settle(*tab);
        }
        list = std::make_unique<TabsModelList>(model);
        strip = std::make_unique<TabStrip>(*list, keymap, settings);
        strip->resize(900, TabStrip::stripHeight);
        strip->show();
    }

    ~TabsModelListTest() override
    {
        // Taken down against the order of building: the strip uses the list and the list uses the
        // model, which the base fixture still holds at this point.
        strip.reset();
        list.reset();
    }

    static void enter(QWidget& button, QMimeData& data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Both actions are offered, so the choice between moving and copying is left to the
        // receiver and the modifiers.
        QDragEnterEvent event(QPoint(20, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&button, &event);
    }

    // A drop always follows the drag's entry, which makes the button the drop's target.
    static void drop(QWidget& button, QMimeData& data, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        enter(button, data, modifiers);
        QDropEvent event(QPointF(20, 10), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, modifiers);
        QCoreApplication::sendEvent(&button, &event);
    }

    Keymap keymap {defaults};
    std::unique_ptr<TabsModelList> list;
    std::unique_ptr<TabStrip> strip;
};

} // namespace

TEST_F(TabsModelListTest, TheStripShowsTheTabsAndReordersThemByDrag)
{
    // Ids stay with their tabs while positions change, so this first order serves as the reference
    // for the rest of the test.
    const QList<QUuid> before = order();
    ASSERT_EQ(strip->buttons().size(), 3);
    EXPECT_EQ(strip->buttons()[0]->tab().title, QStringLiteral("~/a"));
    EXPECT_TRUE(strip->buttons()[0]->isSelected());
    EXPECT_FALSE(strip->rootToggle()->isHidden());

    // The first tab dragged onto the third: it goes after it.
    std::unique_ptr<QMimeData> dragged(TabDrop::dragData(before[0]));
    enter(*strip->buttons()[2], *dragged);
    // With the tabs a, b, c, dragging a onto c gives b, c, a. The selection stays with the dragged
    // tab.
    EXPECT_EQ(order(), (QList<QUuid>({before[1], before[2], before[0]})));
    EXPECT_EQ(strip->buttons()[2]->tab().id, before[0]);
    EXPECT_EQ(tabs->selectedID(), before[0]);

    // Text that is no tab identifier, and the identifier of no tab, change nothing.
    for (const QString& text : {QStringLiteral("not a tab"), QUuid::createUuid().toString(QUuid::WithoutBraces)}) {
        QMimeData data;
        data.setText(text);
        enter(*strip->buttons()[0], data);
        drop(*strip->buttons()[0], data);
    }
    EXPECT_EQ(order(), (QList<QUuid>({before[1], before[2], before[0]})));

    // A click selects, a middle click closes.
    QTest::mouseClick(strip->buttons()[1], Qt::LeftButton, {}, QPoint(30, 16));
    EXPECT_EQ(tabs->selectedID(), before[2]);
    // The order is now b, c, a, so this closes b and leaves c, a.
    QTest::mouseClick(strip->buttons()[0], Qt::MiddleButton, {}, QPoint(30, 16));
    EXPECT_EQ(order(), (QList<QUuid>({before[2], before[0]})));
    // Pending events run before the buttons are counted, as the model has already dropped the tab
    // by then.
    QCoreApplication::processEvents();
    EXPECT_EQ(strip->buttons().size(), 2);
}

TEST_F(TabsModelListTest, FilesDroppedOnATabGoToItsActivePanel)
{
    const QString source = dir.write(QStringLiteral("elsewhere/moved.txt"), "x");
    const QString copied = dir.write(QStringLiteral("elsewhere/copied.txt"), "y");
    AppModel& target = *tabs->tabs()[1];
    // The left panel's folder is where the files will land, so the navigation has to be finished
    // before the drop.
    target.left().navigate(VirtualPath(dir.mkdir(QStringLiteral("into"))));
    settle(target);

    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(source)});
    enter(*strip->buttons()[1], files);
    EXPECT_EQ(tabs->selectedID(), target.id()); // while the drag is still on its way
    drop(*strip->buttons()[1], files);
    // The transfer goes on after the drop event returns; without this wait the checks could look
    // at the disk too early.
    settle(target);
    EXPECT_FALSE(QFile::exists(source)); // one device: moved
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("into/moved.txt"))));

    QMimeData more;
    more.setUrls({QUrl::fromLocalFile(copied)});
    // The same drop with Control held copies, so the source is still there afterwards.
    drop(*strip->buttons()[1], more, Qt::ControlModifier);
    settle(target);
    EXPECT_TRUE(QFile::exists(copied));
    EXPECT_TRUE(QFile::exists(dir.file(QStringLiteral("into/copied.txt"))));
}

TEST_F(TabsModelListTest, ADropIntoAnArchiveShowsTheRefusal)
{
    // Archive support must be installed before the panel is sent into the archive.
    ArchiveFileSystem::install();
    AppModel& target = *tabs->tabs()[2];
    const QString archive
        = quon::test::sampleArchive(dir.mkdir(QStringLiteral("arch")), quon::test::writtenFormats().front());
    target.left().navigate(VirtualPath(archive, QString()));
    settle(target);
    // Without this check a failed navigation would leave the panel in a plain folder, and the drop
    // would just succeed there.
    ASSERT_TRUE(target.left().location().isInsideArchive());

    QMainWindow window;
    window.show();
    TabModals modals(window);
    // The dialogs are connected to the tab and made active before the drop, so that its failure
    // has somewhere to show.
    TabDialogs::install(modals, target);
    modals.setActive(true);
    const QString source = dir.write(QStringLiteral("elsewhere/in.txt"), "x");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(source)});
    drop(*strip->buttons()[2], files);
    // The failure is set by the time the drop returns, while the message box may come later, hence
    // the retrying check that follows.
    EXPECT_EQ(target.failure(), QStringLiteral("Cannot drop into an archive."));
    QTRY_VERIFY(qobject_cast<QMessageBox*>(modals.shown()) != nullptr);
    EXPECT_EQ(
        qobject_cast<QMessageBox*>(modals.shown())->informativeText(), QStringLiteral("Cannot drop into an archive."));
    EXPECT_TRUE(QFile::exists(source));
    EXPECT_TRUE(strip->buttons()[2]->tab().needsAttention);
}

TEST_F(TabsModelListTest, TheOnlyTabCannotBeClosed)
{
    // Closing from the end leaves the first tab.
    while (tabs->tabs().size() > 1)
        tabs->close(tabs->tabs().last()->id(), true);
    ASSERT_EQ(strip->buttons().size(), 1);
    TabButton& only = *strip->buttons()[0];
    std::unique_ptr<QMenu> menu(only.makeContextMenu());
    for (QAction* item : menu->actions()) {
        if (item->text().startsWith(QStringLiteral("Close"))) {
            EXPECT_FALSE(item->isEnabled());
        }
    }
    // The close mark takes clicks only while hovered. Without this event the click below would
    // merely select the tab and prove nothing about closing.
    QEnterEvent hover(
        only.closeRect().center(), only.closeRect().center(), only.mapToGlobal(only.closeRect().center()));
    QCoreApplication::sendEvent(&only, &hover);
    QTest::mouseClick(&only, Qt::LeftButton, {}, only.closeRect().center());
    EXPECT_EQ(tabs->tabs().size(), 1);
    EXPECT_EQ(strip->buttons().size(), 1);
}
