// Where the cursor stands after a rename and after the quick filter closes, in
// the real program window, with the keys a user presses.
#include "WindowOnFolders.h"
#include "app/QuondeckApp.h"
#include "model/filelist/FileTableModel.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "support/PrintQString.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/TabContainer.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace quon {
namespace {

class CursorInWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(base + u"/left/folder"_s);
        QDir().mkpath(base + u"/right"_s);
        for (const QString& name : {u"alpha.txt"_s, u"beta.txt"_s, u"delta.txt"_s, u"gamma.txt"_s}) {
            QFile file(base + u"/left/"_s + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        app = test::windowOnFolders(base + u"/left"_s, base + u"/right"_s);
        ASSERT_TRUE(app);
        ASSERT_TRUE(
            test::turnedUntil([this] { return panel().entries().size() == 6 && table() && table()->isVisible(); }));
    }

    void TearDown() override { app.reset(); }

    PanelModel& panel() { return app->tabs().selected().left(); }
    FileListTableView* table()
    {
        const DualPanelView* content = app->window().container().host(app->tabs().selected().id());
        return content ? content->panel(true).table().view() : nullptr;
    }

    QString modelCursor() { return panel().entries().value(panel().selectedIndex()).name; }
    QString viewCursor()
    {
        const FileEntry* entry = table()->fileModel()->entry(table()->cursorRow());
        return entry ? entry->name : QString();
    }

    // The list shows the cursor on `name`, with the keyboard.
    void cursorOn(const QString& name)
    {
        panel().navigate(panel().location(), name);
        ASSERT_TRUE(test::turnedUntil([&] {
            table()->setFocus();
            return !panel().isNavigating() && viewCursor() == name && QApplication::focusWidget() == table();
        }));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(app->window().windowHandle(), key, modifiers);
    }

    // The cursor stays on `name` in the panel and in the list, also a while later.
    void expectCursorStaysOn(const QString& name)
    {
        EXPECT_TRUE(test::turnedUntil([&] { return modelCursor() == name && viewCursor() == name; }))
            << modelCursor().toStdString() << " / " << viewCursor().toStdString();
        test::turnFor(1s);
        EXPECT_EQ(modelCursor(), name);
        EXPECT_EQ(viewCursor(), name);
    }

    const QString base = QDir::homePath() + u"/cursor-"_s + QString::number(++step);
    std::unique_ptr<QuondeckApp> app;
    static inline int step = 0;
};

TEST_F(CursorInWindowTest, ARenamedItemKeepsTheCursor)
{
    // In place, and moving up and down the sorted list; the Return that ends a folder's rename
    // once entered the folder by its old name.
    const struct {
        QString from, to;
    } cases[] = {{u"gamma.txt"_s, u"gamma2.txt"_s}, {u"alpha.txt"_s, u"omega.txt"_s}, {u"delta.txt"_s, u"aaa.txt"_s},
        {u"folder"_s, u"renamed folder"_s}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to.toStdString());
        cursorOn(c.from);
        press(Qt::Key_Return, Qt::ControlModifier);
        ASSERT_TRUE(test::turnedUntil([&] { return table()->renameEditor() != nullptr; }));
        QLineEdit* editor = table()->renameEditor();
        editor->selectAll();
        QTest::keyClicks(editor, c.to);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(test::turnedUntil([&] { return QFile::exists(base + u"/left/"_s + c.to); }));
        expectCursorStaysOn(c.to);
        EXPECT_EQ(panel().location().real, base + u"/left"_s);
    }
}

TEST_F(CursorInWindowTest, ClosingTheQuickFilterKeepsTheRowTheCursorWasOn)
{
    cursorOn(u"alpha.txt"_s);
    QTest::keyClicks(QApplication::focusWidget(), u"ta"_s);
    ASSERT_TRUE(test::turnedUntil([&] { return panel().quickFilter() && panel().entries().size() == 3; }));
    // The typing goes on in the filter's field.
    ASSERT_TRUE(test::turnedUntil([&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    press(Qt::Key_Down); // from the filter's field to the list
    ASSERT_TRUE(test::turnedUntil([&] { return QApplication::focusWidget() == table(); }));
    press(Qt::Key_Down);
    ASSERT_TRUE(test::turnedUntil([&] { return modelCursor() == u"delta.txt"_s; })) << modelCursor().toStdString();
    press(Qt::Key_Escape);
    ASSERT_TRUE(test::turnedUntil([&] { return !panel().quickFilter() && panel().entries().size() == 6; }));
    expectCursorStaysOn(u"delta.txt"_s);
}

} // namespace
} // namespace quon
