#pragma once

#include "WindowOnFolders.h"
#include "app/QuondeckApp.h"
#include "model/panel/PanelModel.h"
#include "model/program/TabsModel.h"
#include "model/tab/AppModel.h"
#include "support/CoreApplication.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/PanelFileTable.h"
#include "views/window/DualPanelView.h"
#include "views/window/MainWindow.h"
#include "views/window/PanelView.h"
#include "views/window/PreviewPane.h"
#include "views/window/TabContainer.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace quon::test {

inline QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The alert shown in `window`, once there is one; null when none comes.
inline QMessageBox* shownAlert(const QWidget& window)
{
    QMessageBox* found = nullptr;
    turnedUntil([&] {
        for (QMessageBox* box : window.findChildren<QMessageBox*>())
            if (box->isVisible())
                found = box;
        return found != nullptr;
    });
    return found;
}

// The program on two fresh folders under the home folder, for tests of the
// left panel's preview as a user reaches it: cursor, F3, the pane.
class PreviewWindowTest : public ::testing::Test {
protected:
    // Empty folders `left` and `right` under $HOME/`name`, fresh for every test the program
    // runs: the preview remembers its options per file, so a test run before would leave its own.
    void makeFolders(const QString& name)
    {
        static int runs = 0;
        const QString base = QString::fromLocal8Bit(qgetenv("HOME")) + u'/' + name + u'/' + QString::number(++runs);
        left = base + QStringLiteral("/left");
        right = base + QStringLiteral("/right");
        QDir().mkpath(left);
        QDir().mkpath(right);
    }

    // The program on the two folders, once both lists are read.
    void openWindow()
    {
        app = windowOnFolders(left, right);
        ASSERT_TRUE(app);
        ASSERT_TRUE(turnedUntil([this] { return !tab().left().isNavigating() && !tab().right().isNavigating(); }));
    }

    void TearDown() override { app.reset(); }

    void write(const QString& name, const QByteArray& data) const
    {
        QFile file(left + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    // The left panel's cursor on `name` and its preview shown by F3 from the list, the keyboard in the list.
    void preview(const QString& name)
    {
        panel().navigate(VirtualPath(left), name);
        ASSERT_TRUE(turnedUntil([&] {
            const int row = panel().selectedIndex();
            return row >= 0 && row < panel().entries().size() && panel().entries().at(row).name == name;
        }));
        list()->setFocus();
        if (!panel().preview().visible())
            QTest::keyClick(list(), Qt::Key_F3);
        ASSERT_TRUE(turnedUntil([&] { return panel().preview().path() && panel().preview().path()->endsWith(name); }));
    }

    MainWindow& window() { return app->window(); }
    AppModel& tab() { return app->tabs().selected(); }
    PanelModel& panel() { return tab().left(); }
    DualPanelView& content() { return *window().container().host(tab().id()); }
    FileListTableView* list() { return content().panel(true).table().view(); }
    PreviewPane& pane() { return content().preview(true); }

    QString left;
    QString right;
    std::unique_ptr<QuondeckApp> app;
};

} // namespace quon::test
