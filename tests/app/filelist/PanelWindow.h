#pragma once

#include "app/panel/PanelModel.h"
#include "core/fs/BulkLister.h"
#include "support/GuiApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace quon::test {

// A panel listing a real temporary folder, and a shown window for its views.
struct PanelWindow {
    explicit PanelWindow(const QStringList& files)
    {
        for (const QString& file : files)
            file.endsWith(u'/') ? dir.mkdir(file.chopped(1)) : dir.write(file);
        panel.navigate(dir.path());
        settle();
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }

    void show()
    {
        window.resize(640, 360);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        settle();
    }

    // Turns the event loop until no listing is in flight and the changes are out.
    void settle()
    {
        while (panel.isNavigating())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }

    int rowOf(const QString& name) const
    {
        for (int row = 0; row < panel.entries().size(); ++row)
            if (panel.entries().at(row).name == name)
                return row;
        return -1;
    }

    QApplication& app = guiApplication();
    TempDir dir;
    PanelModel panel {QStringLiteral("/"), EntrySort::name, true, std::make_shared<BulkLister>()};
    QWidget window;
    QVBoxLayout* layout = new QVBoxLayout(&window);
};

} // namespace quon::test
