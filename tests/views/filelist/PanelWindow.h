#pragma once

#include "core/fs/BulkLister.h"
#include "core/search/FileSearch.h"
#include "model/filelist/FileTableModel.h"
#include "model/panel/PanelModel.h"
#include "support/GuiApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QItemSelectionModel>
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

    // Search-results mode with no hits yet.
    void startEmptySearch()
    {
        FileSearchQuery nothing;
        nothing.name = QStringLiteral("nothing at all");
        panel.startSearch(nothing, VirtualPath(dir.path()));
        while (panel.search()->running)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
    }

    // Hands the panel `count` hits named by `name`, as a search delivers a
    // batch, and turns the event loop until they are rows.
    void addHits(int count, const std::function<QString(int)>& name)
    {
        FileSearchHits batch;
        for (int i = 0; i < count; ++i)
            batch.append({VirtualPath(dir.file(name(i))),
                FileEntry(name(i), i, 0, FileEntry::Kind::file, 0644, 0, 0, false, false)});
        panel.addFound(batch);
        while (panel.allEntries().size() < panel.search()->items.size() + 1)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        settle();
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

// A batch of search hits: how many, and the name of each.
struct HitBatch {
    int count;
    std::function<QString(int)> name;
};

// 300 hits "m/00000", "m/00002" … to stand in the list, then batches that go
// in above them, below them, between them, and one so large that it is merged
// in the background.
inline HitBatch firstHits()
{
    return {300, [](int i) { return QStringLiteral("m/%1").arg(i * 2, 5, 10, QLatin1Char('0')); }};
}
inline std::vector<HitBatch> laterHits()
{
    return {
        {40, [](int i) { return QStringLiteral("a/%1").arg(i); }},
        {40, [](int i) { return QStringLiteral("z/%1").arg(i); }},
        {299, [](int i) { return QStringLiteral("m/%1").arg(i * 2 + 1, 5, 10, QLatin1Char('0')); }},
        {6000, [](int i) { return QStringLiteral("k%1/%2").arg(i % 40).arg(i); }},
    };
}

// The names of the rows a view has selected, sorted.
inline QStringList selectedNames(const QAbstractItemView& view, const FileTableModel& model)
{
    QStringList names;
    for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
        if (index.column() == 0) // the table selects every column of a row, the grid the first
            names.append(model.entry(index.row())->name);
    names.sort();
    return names;
}

inline QStringList namesOf(const QList<FileEntry>& rows)
{
    QStringList names;
    for (const FileEntry& row : rows)
        names.append(row.name);
    return names;
}

} // namespace quon::test
