/*
 * Fills one table with a mix of entries and states and saves pictures of it; the one thing checked
 * is that saving works. The entries come first, then lambdas that answer by file name with marks,
 * git marks and folder sizes, then the cursor request. A single update() hands all of it to the
 * table, and settle() lets the layout finish before the picture is taken.
 */
#include "TableFixture.h"

#include "support/Screenshot.h"

#include <gtest/gtest.h>

using namespace quon;

// Pictures of a panel's table for a person to judge: kinds, marks, git marks,
// folder sizes, the selection of the active panel.
TEST(FileTableScreenshot, TableInLightAndDark)
{
    using Kind = FileEntry::Kind;
    QList<FileEntry> entries {test::fileEntry(QStringLiteral(".."), Kind::directory),
        test::fileEntry(QStringLiteral("Documents"), Kind::directory),
        test::fileEntry(QStringLiteral("photos.2024"), Kind::directory),
        test::fileEntry(QStringLiteral("src"), Kind::directory),
        test::fileEntry(QStringLiteral(".bashrc"), Kind::file, 3771),
        test::fileEntry(QStringLiteral("archive.tar.gz"), Kind::file, 48213377),
        test::fileEntry(QStringLiteral("latest-notes"), Kind::file, 12),
        test::fileEntry(QStringLiteral("notes.txt"), Kind::file, 1536),
        test::fileEntry(QStringLiteral("a rather long file name that will not fit into the name column at all.pdf"),
            Kind::file, 734003200),
        test::fileEntry(QStringLiteral("report.md"), Kind::file, 912)};
    // These flags go by position: 4 is .bashrc and 6 is latest-notes. A new entry placed before
    // them shifts both.
    entries[4].isHidden = true;
    entries[6].isSymlink = true;
    test::TableWindow w(entries);
    w.value.hiddenColumns = FileTableColumns::defaultHiddenColumns();
    // notes.txt is marked here, has a git mark below and is also under the cursor, so one row
    // shows how these states look on top of each other.
    w.value.isMarked = [](const QString& name) { return name == u"notes.txt" || name == u"src"; };
    w.value.gitMark = [](const QString& name) -> std::optional<GitMark> {
        if (name == u"report.md")
            return GitMark::change(u'?');
        if (name == u"notes.txt")
            return GitMark::change(u'M');
        if (name == u"src")
            return GitMark::containsChanges();
        return std::nullopt;
    };
    // Documents shows a finished size and photos.2024 one still being computed; src gets no
    // answer, so the three folders differ.
    w.value.directorySize = [](const QString& name) -> std::optional<DirectorySizeState> {
        if (name == u"Documents")
            return DirectorySizeState::known(88231424, true);
        if (name == u"photos.2024")
            return DirectorySizeState::computing();
        return std::nullopt;
    };
    for (int i = 0; i < 12; ++i) // enough rows for a scroll bar
        w.value.entries.append(test::fileEntry(QStringLiteral("log-%1.txt").arg(i), Kind::file, 100 * i));
    // The entries have changed since the window was built, so the revision goes up with them.
    w.value.revision = 2;
    // Cursor on notes.txt (7), with archive.tar.gz (5) selected as well. The log files were
    // appended at the end, so these positions still hold.
    w.value.cursor = {7, {5, 7}, 1, false};
    w.window.resize(900, 300);
    w.update();
    w.settle();
    EXPECT_TRUE(test::saveScreenshots(&w.window, QStringLiteral("filetable")));
}
