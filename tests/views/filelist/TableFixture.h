/*
 * This fixture shows a single file table without a panel model behind it. A test fills or changes
 * a FileTable value, the bridge passes it to the view, and whatever the view asks of its owner
 * ends up in a Recorder as text or as a selection report. Tests then compare that record with what
 * they expect. Nothing acts on the requests, so a recorded sort or rename leaves the entries as
 * they were.
 */
#pragma once

#include "model/filelist/FileTableModel.h"
#include "model/keys/Keymap.h"
#include "model/settings/UserDefaults.h"
#include "support/GuiApplication.h"
#include "support/PrintQString.h"
#include "support/TempDir.h"
#include "views/filelist/FileListTableView.h"
#include "views/filelist/FileTableBridge.h"

#include <QCoreApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace quon::test {

// What a list told its owner, in order.
struct Recorder {
    QStringList calls;
    // Selection reports are kept apart from the calls, so cursor moves do not disturb comparisons
    // of the call list. Each one holds the cursor row and the selected rows.
    QList<std::pair<int, FileTableActions::Rows>> reports;

    // The callbacks capture this Recorder's address, so it must stay in place and outlive every
    // table that uses them.
    FileTableActions actions()
    {
        FileTableActions a;
        a.activate = [this] { calls << QStringLiteral("activate"); };
        a.copy = [this] { calls << QStringLiteral("copy"); };
        a.goUp = [this] { calls << QStringLiteral("goUp"); };
        a.toggleMark = [this](int row) { calls << QStringLiteral("mark %1").arg(row); };
        a.typed = [this](const QString& text) { calls << QStringLiteral("typed ") + text; };
        a.selectByMask
            = [this](bool adding, bool folders) { calls << QStringLiteral("mask %1 %2").arg(adding).arg(folders); };
        a.rename = [this](int row, const QString& name) { calls << QStringLiteral("rename %1 ").arg(row) + name; };
        // Flags are written as 1 or 0 and the key as its enum number, so an ascending sort by key
        // 0 reads "sort 0 1".
        a.sort = [this](EntrySort sort, bool ascending) {
            calls << QStringLiteral("sort %1 %2").arg(int(sort.key)).arg(ascending);
        };
        a.selectionChanged = [this](int cursor, const FileTableActions::Rows& rows) { reports.append({cursor, rows}); };
        a.drop = [this](const QStringList& paths, bool copy) {
            calls << QStringLiteral("drop %1 ").arg(QLatin1String(copy ? "copy" : "move")) + paths.join(u',');
        };
        a.dropIntoRow = [this](const QStringList& paths, int row, bool copy) {
            calls << QStringLiteral("dropIntoRow %1 %2 ").arg(row).arg(QLatin1String(copy ? "copy" : "move"))
                    + paths.join(u',');
        };
        a.focusGained = [this] { calls << QStringLiteral("focus"); };
        return a;
    }
};

inline FileEntry fileEntry(const QString& name, FileEntry::Kind kind = FileEntry::Kind::file, qint64 size = 0)
{
    FileEntry entry;
    entry.name = name;
    entry.kind = kind;
    entry.size = size;
    // The octal mode carries the file type as well as the permissions: 040000 marks a directory
    // and 0100000 a regular file.
    entry.mode = kind == FileEntry::Kind::directory ? 040755 : 0100644;
    entry.modified = 1700000000;
    entry.ownerID = 0;
    entry.groupID = 0;
    return entry;
}

// Rows "..", "file00000" ... in order.
inline QList<FileEntry> numberedEntries(int count, const QString& prefix = QStringLiteral("file"))
{
    QList<FileEntry> entries {fileEntry(QStringLiteral(".."), FileEntry::Kind::directory)};
    // Each file's size equals its number, so ordering by size matches ordering by name. The result
    // has count + 1 entries because of the parent row.
    for (int i = 0; i < count; ++i)
        entries.append(fileEntry(prefix + QString::number(i).rightJustified(5, u'0'), FileEntry::Kind::file, i));
    return entries;
}

// A shown window holding one file table with recording actions and a key map of
// its own.
struct TableWindow {
    explicit TableWindow(QList<FileEntry> entries)
    {
        value.entries = std::move(entries);
        value.revision = 1;
        value.isActive = true;
        value.actions = recorder.actions();
        value.font = QFont(QStringLiteral("monospace"), 12);
        // The value must be complete before this line, since the bridge is constructed from it.
        bridge = new FileTableBridge(value, &window);
        table()->setKeymap(&keymap);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(table());
        window.resize(700, 400);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The value is handed over once more now that the window is exposed, and the reports this
        // causes go out before the test begins.
        bridge->update(value);
        settle();
    }

    FileListTableView* table() const { return bridge->view(); }
    // Tests edit the value first and then call this. The revision is passed as it stands, so a
    // test that wants a new one has to set it.
    void update() { bridge->update(value); }
    // Lets the coalesced reports go out.
    void settle() { QCoreApplication::processEvents(); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(table(), key, modifiers);
        settle();
    }
    int cursor() const { return table()->cursorRow(); }

    // Members are built in this order: the application must exist before any widget, and the key
    // map needs the defaults, which need the folder. Destruction runs backwards, so the window
    // goes before the value and the recorder its callbacks point to.
    QApplication& app = guiApplication();
    TempDir home;
    UserDefaults defaults {home.file(QStringLiteral("defaults.json"))};
    Keymap keymap {defaults};
    Recorder recorder;
    FileTable value;
    QWidget window;
    FileTableBridge* bridge = nullptr;
};

} // namespace quon::test
