// The program's own start-up, offscreen, driven by the keys a user presses.
#include "WindowOnFolders.h"
#include "app/QuondeckApp.h"
#include "model/ops/OperationCenter.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/settings/AppSettings.h"
#include "model/settings/UserDefaults.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/Screenshot.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/NewFolderSheet.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>

namespace quon {
namespace {

using test::cursorOn;
using test::shows;

// Seeds a left folder with a subfolder and one text file, leaves the right one empty, and stores a
// tab naming both before the program is built, so that start-up restores that tab. One long test
// then copies, trashes, makes a folder and tries to close the window, in an order that matters:
// the copy made by the first step is what the second one trashes. Outcomes arrive through the
// event loop, so each step waits for the panel or a sheet to change before it checks the disk. The
// folders hang from HOME and the Trash from XDG_DATA_HOME.
QString home()
{
    return QString::fromLocal8Bit(qgetenv("HOME"));
}

// Searches the whole widget tree below the window and skips hidden matches. It gives null while
// nothing suitable shows, so callers poll it inside a wait.
template<typename T> T* shownChild(const QWidget& window)
{
    for (T* child : window.findChildren<T*>())
        if (child->isVisible())
            return child;
    return nullptr;
}

TEST(EndToEnd, CopyTrashAndNewFolderFromTheKeyboard)
{
    const QString left = home() + QStringLiteral("/left");
    const QString right = home() + QStringLiteral("/right");
    QDir().mkpath(left + QStringLiteral("/Projects"));
    QDir().mkpath(right);
    QFile report(left + QStringLiteral("/report.txt"));
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.write("quarterly figures\n");
    // Writes are buffered and the object lives until the end of the test, so closing puts the text
    // on disk before the program lists and copies the file.
    report.close();
    TabState saved;
    saved.leftHome = left;
    saved.rightHome = right;
    UserDefaults::standard().setJson(QStringLiteral("tabs"), QJsonArray {saved.toJson()});
    // The test has no step that answers a question, so F5 and F8 have to act at once.
    AppSettings::shared().setConfirmOperations(false);

    QuondeckApp quondeck;
    MainWindow& window = quondeck.window();
    AppModel& tab = quondeck.tabs().selected();
    // The right folder is empty and offers no name to wait for; the end of its navigation stands
    // in for one.
    ASSERT_TRUE(test::turnedUntil(
        [&] { return shows(tab.left(), QStringLiteral("report.txt")) && !tab.right().isNavigating(); }));
    DualPanelView* content = window.container().host(tab.id());
    ASSERT_TRUE(content);
    window.resize(1200, 720);
    EXPECT_TRUE(test::saveScreenshots(&window, QStringLiteral("main-window")));
    QWidget* leftList = content->panel(true).table().view();
    QWidget* rightList = content->panel(false).table().view();

    // F5 copies the file under the cursor to the other panel.
    leftList->setFocus();
    // Projects is listed before the file, so End lands on report.txt.
    QTest::keyClick(leftList, Qt::Key_End);
    ASSERT_TRUE(test::turnedUntil([&] { return cursorOn(tab.left(), QStringLiteral("report.txt")); }));
    QTest::keyClick(leftList, Qt::Key_F5);
    ASSERT_TRUE(test::turnedUntil([&] { return shows(tab.right(), QStringLiteral("report.txt")); }));
    EXPECT_TRUE(QFileInfo::exists(right + QStringLiteral("/report.txt")));
    EXPECT_TRUE(QFileInfo::exists(left + QStringLiteral("/report.txt")));

    // F8 in the right panel moves the copy to the Trash.
    rightList->setFocus();
    // The focus change has to reach the tab before the next keys, which are meant for the right
    // panel.
    ASSERT_TRUE(test::turnedUntil([&] { return !tab.activeIsLeft(); }));
    QTest::keyClick(rightList, Qt::Key_End);
    ASSERT_TRUE(test::turnedUntil([&] { return cursorOn(tab.right(), QStringLiteral("report.txt")); }));
    QTest::keyClick(rightList, Qt::Key_F8);
    ASSERT_TRUE(test::turnedUntil([&] { return !shows(tab.right(), QStringLiteral("report.txt")); }));
    EXPECT_FALSE(QFileInfo::exists(right + QStringLiteral("/report.txt")));
    const QString trash = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME")) + QStringLiteral("/Trash/files/report.txt");
    EXPECT_TRUE(QFileInfo::exists(trash));

    // F7 asks for a name in its sheet and makes the folder.
    QTest::keyClick(rightList, Qt::Key_F7);
    NewFolderSheet* sheet = nullptr;
    // The assignment inside the condition keeps the sheet that ended the wait for the two lines
    // that type into it.
    ASSERT_TRUE(test::turnedUntil([&] { return (sheet = shownChild<NewFolderSheet>(window)) != nullptr; }));
    QTest::keyClicks(sheet->nameField(), QStringLiteral("Minutes"));
    QTest::keyClick(sheet->nameField(), Qt::Key_Return);
    ASSERT_TRUE(test::turnedUntil([&] { return shows(tab.right(), QStringLiteral("Minutes")); }));
    EXPECT_TRUE(QFileInfo(right + QStringLiteral("/Minutes")).isDir());
    EXPECT_TRUE(test::saveScreenshots(&window, QStringLiteral("main-window-after")));

    // While a copy runs the window does not close, and says why.
    const auto running = OperationCenter::shared().start(QStringLiteral("Copying"), right);
    window.close();
    EXPECT_TRUE(window.isVisible());
    QMessageBox* refusal = nullptr;
    ASSERT_TRUE(test::turnedUntil([&] { return (refusal = shownChild<QMessageBox>(window)) != nullptr; }));
    EXPECT_EQ(refusal->text(), QStringLiteral("Quondeck can't close yet"));
    EXPECT_EQ(refusal->informativeText(), QStringLiteral("A copy, move or delete is still running."));
    refusal->accept();
    OperationCenter::shared().finish(running);
}

} // namespace
} // namespace quon
